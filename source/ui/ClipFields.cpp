/*
 * Converts between a region's stored sample values and the units shown in the sliders. show()
 * fills the sliders from settingsFor, while a user's change goes through editFor, whose closure is
 * passed to onEdit for the owner to apply. The field index ties names, settings, edits and
 * positions together, so reordering the fields means changing all of them.
 */
#include "ui/ClipFields.h"

#include "clips/ClipMedia.h"
#include "clips/RegionEdits.h"
#include "ui/ClipGeometry.h"

#include <algorithm>

namespace quarn
{
namespace clipFields
{
    Settings settingsFor (int field, const AudioRegion& region) noexcept
    {
        // Without media, the fallback rate and length keep the divisions and ranges below valid.
        const double rate = region.media != nullptr ? region.media->sampleRate : 48000.0;
        const double seconds = region.media != nullptr ? region.media->length() / rate : 1.0;
        // A fade can be as long as the window: 24000 samples at 48000 Hz allow 500 ms. The 0.1
        // minimum, one slider step, keeps the range from being empty.
        const double fadeTop = std::max ((region.end - region.first) * 1000.0 / rate, 0.1);
        switch (field)
        {
            // The region counts steps from zero and the field from one, so a stored 0 shows as 1.
            case 0: return { 1.0, 1024.0, 1.0, 0, region.at + 1.0 };
            // One step is one source sample, which at 48000 Hz is finer than the four decimals
            // displayed.
            case 1: return { 0.0, seconds, 1.0 / rate, 4, region.first / rate };
            case 2: return { 0.0, seconds, 1.0 / rate, 4, region.end / rate };
            case 3: return { 0.0, fadeTop, 0.1, 1, region.fadeIn * 1000.0 / rate };
            case 4: return { 0.0, fadeTop, 0.1, 1, region.fadeOut * 1000.0 / rate };
            default: return { gainFloorDb, gainTopDb, 0.1, 1, clipView::shownGainDb (region.gain) };
        }
    }

    RegionChange editFor (int field, double v)
    {
        switch (field)
        {
            case 0: return [v] (AudioRegion& r) { regionEdits::setStartStep (r, v); };
            case 1: return [v] (AudioRegion& r) { regionEdits::setSourceIn (r, v); };
            case 2: return [v] (AudioRegion& r) { regionEdits::setSourceOut (r, v); };
            case 3: return [v] (AudioRegion& r) { regionEdits::setFadeIn (r, v); };
            case 4: return [v] (AudioRegion& r) { regionEdits::setFadeOut (r, v); };
            // The floor is sent as -100 dB, far below what shownGainDb can show, so the field
            // still reads -60 after the edit.
            default: return [v] (AudioRegion& r) { regionEdits::setGainDb (r, v <= gainFloorDb ? -100.0 : v); };
        }
    }

    juce::Rectangle<int> bounds (int field, int panelWidth) noexcept
    {
        // Integer division gives the pitch: a width of 824 makes it 135, so field 1 starts at x
        // 144 and is 126 wide.
        const int b = (panelWidth - 14) / count;
        return { 9 + field * b, 466, b - 9, 28 };
    }

    juce::Rectangle<int> captionBounds (int field, int panelWidth) noexcept
    {
        return { bounds (field, panelWidth).getX() + 1, 437, 130, 24 };
    }
} // namespace clipFields

ClipFields::ClipFields (juce::Component& parent)
{
    for (int i = 0; i < clipFields::count; ++i)
    {
        auto& s = sliders[(size_t) i];
        s.setName (clipFields::names[i]);
        s.setTooltip (clipFields::names[i]);
        s.setSliderStyle (juce::Slider::IncDecButtons);
        s.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 76, 27);
        // onEdit is looked up at call time, so the owner may assign it after construction.
        s.onValueChange = [this, i] {
            if (onEdit)
                onEdit (clipFields::editFor (i, sliders[(size_t) i].getValue()));
        };
        parent.addChildComponent (s);
    }
}

void ClipFields::show (const AudioRegion& region)
{
    for (int i = 0; i < clipFields::count; ++i)
    {
        const auto set = clipFields::settingsFor (i, region);
        auto& s = sliders[(size_t) i];
        // The range goes first so that the value is not clipped to the old one.
        s.setRange (set.minimum, set.maximum, set.step);
        s.setNumDecimalPlacesToDisplay (set.decimals);
        // Notifying here would run onValueChange and send the displayed value back as an edit.
        s.setValue (set.value, juce::dontSendNotification);
    }
}

void ClipFields::setVisible (bool visible)
{
    for (auto& s : sliders)
        s.setVisible (visible);
}

void ClipFields::layout (int panelWidth)
{
    for (int i = 0; i < clipFields::count; ++i)
        sliders[(size_t) i].setBounds (clipFields::bounds (i, panelWidth));
}
} // namespace quarn
