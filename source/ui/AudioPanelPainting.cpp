/*
 * Paints the clip panel from a ClipScene alone, without touching the panel or changing the clip.
 * paintClipPanel() fixes the order, and later layers cover earlier ones: waveform, shading,
 * selection, handles, fades, play marker, time labels. Positions along the waveform come from the
 * scene's view and visible span, so the layers line up at each zoom level. The layers that read
 * the region do not test it for null; they rely on paintClipPanel() having checked for media
 * first.
 */
#include "ui/AudioPanelPainting.h"

#include "clips/ClipMedia.h"
#include "ui/ClipFields.h"
#include "ui/ClipPanelStyle.h"

namespace quarn
{
namespace
{
    float xAt (const ClipScene& s, double sample)
    {
        return clipView::xOfSample (s.view, s.span, sample);
    }
    bool hasMedia (const ClipScene& s)
    {
        return s.region != nullptr && s.region->media != nullptr;
    }
} // namespace

void paintClipPanel (juce::Graphics& g, const ClipScene& scene)
{
    ui::drawPanel (g, scene.view, 0);
    clipPaint::title (g, scene);
    if (! hasMedia (scene))
    {
        clipPaint::emptyHint (g, scene);
    }
    else
    {
        {
            // Handles, fades and the marker can lie far outside the visible span when zoomed in,
            // and most layers do not limit their own coordinates. The clip region cuts them off at
            // the view; the inner scope ends it before the captions and the status line, which lie
            // outside the waveform.
            juce::Graphics::ScopedSaveState clip (g);
            g.reduceClipRegion (scene.view.getSmallestIntegerContainer());
            if (scene.waveform != nullptr)
                g.drawImageAt (*scene.waveform, (int) scene.view.getX(), (int) scene.view.getY());
            clipPaint::outsideWindow (g, scene);
            clipPaint::selection (g, scene);
            clipPaint::handles (g, scene);
            clipPaint::fades (g, scene);
            clipPaint::marker (g, scene);
            clipPaint::timeLabels (g, scene);
        }
        clipPaint::fieldCaptions (g, scene);
    }
    clipPaint::status (g, scene);
}

namespace clipPaint
{
    void title (juce::Graphics& g, const ClipScene& scene)
    {
        const auto text = hasMedia (scene) ? scene.region->media->name : juce::String (clipText::emptyTitle);
        ui::drawFittedText (g, text, juce::Rectangle<int> (8, 49, 645, 36), 21.0f, ui::textBright, true);
    }

    void emptyHint (juce::Graphics& g, const ClipScene& scene)
    {
        g.setColour (ui::textDim);
        g.setFont (ui::uiFont (18.0f, false));
        g.drawText (clipText::dropHint, scene.view, juce::Justification::centred, true);
    }

    void outsideWindow (juce::Graphics& g, const ClipScene& scene)
    {
        const auto& v = scene.view;
        g.setColour (ui::backgroundDeep.withAlpha (0.65f));
        // Limited to the view, so an edge that is scrolled out gives an empty strip or a full one.
        // In a view from x = 10 to 810, a window from 210 to 610 shades 10 to 210 and 610 to 810;
        // if its start lies left of the view, the first strip has no width.
        const float left = juce::jlimit (v.getX(), v.getRight(), xAt (scene, scene.region->first));
        const float right = juce::jlimit (v.getX(), v.getRight(), xAt (scene, scene.region->end));
        g.fillRect (v.withRight (left));
        g.fillRect (v.withLeft (right));
    }

    void selection (juce::Graphics& g, const ClipScene& scene)
    {
        const auto& v = scene.view;
        if (scene.selectionStart != scene.selectionEnd)
        {
            // Accepts the two ends in either order, so the width b - a cannot be negative.
            const float a = xAt (scene, std::min (scene.selectionStart, scene.selectionEnd));
            const float b = xAt (scene, std::max (scene.selectionStart, scene.selectionEnd));
            g.setColour (ui::accentOrange.withAlpha (0.16f));
            g.fillRect (juce::Rectangle<float> (a, v.getY(), b - a, v.getHeight()));
        }
        else if (scene.cursor > 0)
        {
            // The cursor shows only without a selection and not at sample 0, its place in a
            // freshly shown clip. It starts 22 pixels down to stay clear of the IN and OUT labels,
            // which are 20 high.
            g.setColour (ui::textDim);
            g.fillRect (
                juce::Rectangle<float> (xAt (scene, scene.cursor), v.getY() + 22.0f, 1.0f, v.getHeight() - 22.0f));
        }
    }

    void handles (juce::Graphics& g, const ClipScene& scene)
    {
        const auto& v = scene.view;
        const float in = xAt (scene, scene.region->first);
        // Moved one pixel left so that the line lies inside the window. With the end at the right
        // edge of the view it would otherwise fall just outside the clip region and vanish.
        const float out = xAt (scene, scene.region->end) - 1.0f;
        g.setColour (ui::accentOrange);
        g.fillRect (juce::Rectangle<float> (in, v.getY(), 1.0f, v.getHeight()));
        g.fillRect (juce::Rectangle<float> (out, v.getY(), 1.0f, v.getHeight()));
        g.setFont (ui::uiFont (11.0f, true));
        g.drawText ("IN", juce::Rectangle<float> (in + 4.0f, v.getY(), 40.0f, 20.0f), juce::Justification::centredLeft);
        g.drawText ("OUT", juce::Rectangle<float> (out - 49.0f, v.getY(), 44.0f, 20.0f),
                    juce::Justification::centredRight);
    }

    // The waveform keeps its sample order when the clip is reversed, so playback then begins at
    // the right and the fades trade sides. With first 1000, end 9000, fade-in 500 and fade-out
    // 2000, the tops are at samples 1500 and 7000, or 3000 and 8500 when reversed.
    std::pair<float, float> fadeTops (const ClipScene& scene) noexcept
    {
        const auto& r = *scene.region;
        const int left = r.reverse ? r.fadeOut : r.fadeIn;
        const int right = r.reverse ? r.fadeIn : r.fadeOut;
        // The cast comes before the sum, so the addition is done in double and cannot overflow an
        // int.
        return { xAt (scene, (double) r.first + left), xAt (scene, (double) r.end - right) };
    }

    void fades (juce::Graphics& g, const ClipScene& scene)
    {
        const auto& v = scene.view;
        const float in = xAt (scene, scene.region->first);
        const float out = xAt (scene, scene.region->end) - 1.0f;
        const auto [leftTop, rightTop] = fadeTops (scene);
        g.setColour (ui::fadeLine);
        // Each line rises from the window's edge at the bottom to full level 20 pixels below the
        // top, under the labels. A fade of length 0 gives an upright or nearly upright line.
        g.drawLine (in, v.getBottom(), leftTop, v.getY() + 20.0f, 1.5f);
        g.drawLine (rightTop, v.getY() + 20.0f, out, v.getBottom(), 1.5f);
    }

    void marker (juce::Graphics& g, const ClipScene& scene)
    {
        if (! scene.marker.has_value())
            return;
        const auto& v = scene.view;
        g.setColour (ui::textBright);
        g.fillRect (juce::Rectangle<float> (xAt (scene, *scene.marker) - 0.5f, v.getY(), 1.5f, v.getHeight()));
    }

    void timeLabels (juce::Graphics& g, const ClipScene& scene)
    {
        const auto& v = scene.view;
        const double rate = scene.region->media->sampleRate;
        g.setColour (ui::textDim);
        g.setFont (ui::uiFont (11.0f, false));
        for (int quarter = 0; quarter < 4; ++quarter)
        {
            // Labels stand at 0, 25, 50 and 75 percent of the width; each is written to the right
            // of its point, so one at 100 percent would be cut off. Times count from the start of
            // the media, not from IN: one second in view from sample 0 reads 0.00, 0.25, 0.50 and
            // 0.75.
            const float x = v.getX() + v.getWidth() * 0.25f * (float) quarter;
            const double seconds = clipView::sampleAtX (v, scene.span, x) / rate;
            g.drawText (juce::String (seconds, 2) + " s",
                        juce::Rectangle<float> (x + 4.0f, v.getBottom() - 21.0f, 72.0f, 18.0f),
                        juce::Justification::centredLeft);
        }
    }

    void fieldCaptions (juce::Graphics& g, const ClipScene& scene)
    {
        g.setColour (ui::textDim);
        g.setFont (ui::uiFont (13.0f, true));
        // Drawn only with a clip, matching the fields themselves, which the panel hides without
        // one.
        for (int i = 0; i < clipFields::count; ++i)
            g.drawText (clipFields::names[i], clipFields::captionBounds (i, scene.width),
                        juce::Justification::centredLeft);
    }

    void status (juce::Graphics& g, const ClipScene& scene)
    {
        auto text = scene.status;
        if (text.isEmpty())
            text = hasMedia (scene) ? clipText::editHint : clipText::formats;
        // The right margin is 11 pixels, as 10 + (width - 21) = width - 11; the lower limit of 1
        // keeps the width positive in a very narrow panel.
        ui::drawFittedText (g, text, juce::Rectangle<int> (10, 515, std::max (scene.width - 21, 1), 36), 14.0f,
                            ui::textDim);
    }
} // namespace clipPaint
} // namespace quarn
