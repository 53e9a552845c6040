#pragma once

#include "clips/AudioRegion.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace quarn
{
// The six numeric fields under the waveform. Each shows one value of the
// region and turns a typed or stepped value into a region edit.
namespace clipFields
{
    constexpr int count = 6;
    inline const char* const names[count] = { "Start step",   "Source in (s)", "Source out (s)",
                                              "Fade in (ms)", "Fade out (ms)", "Clip gain (dB)" };
    constexpr double gainFloorDb = -60.0, gainTopDb = 36.1;

    struct Settings
    {
        double minimum = 0.0, maximum = 1.0, step = 1.0;
        int decimals = 0;
        double value = 0.0;
    };
    // Range, step, decimals and value of field i for a region with media.
    Settings settingsFor (int field, const AudioRegion& region) noexcept;

    using RegionChange = std::function<void (AudioRegion&)>;
    // The region edit for value v of field i. The gain field's floor reads
    // as silence both ways: it shows -60 for gain 0, and -60 sets gain 0.
    RegionChange editFor (int field, double value);

    // Field i of a panel of the given width, and its caption above it.
    juce::Rectangle<int> bounds (int field, int panelWidth) noexcept;
    juce::Rectangle<int> captionBounds (int field, int panelWidth) noexcept;
} // namespace clipFields

// The six sliders (increment-decrement style, text box on the left).
class ClipFields
{
public:
    explicit ClipFields (juce::Component& parent);

    // Called with the region edit of a field the user changed.
    std::function<void (const clipFields::RegionChange&)> onEdit;

    // Shows a region's values without notifying anyone.
    void show (const AudioRegion& region);
    void setVisible (bool visible);
    void layout (int panelWidth);
    juce::Slider& field (int i) noexcept { return sliders[(size_t) i]; }

private:
    std::array<juce::Slider, clipFields::count> sliders;
};
} // namespace quarn
