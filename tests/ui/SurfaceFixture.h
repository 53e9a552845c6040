#pragma once

#include "core/Processor.h"
#include "document/EmptyPattern.h"
#include "document/PatternLength.h"
#include "support/SoundPattern.h"
#include "ui/Surface.h"

#include <gtest/gtest.h>

namespace quarn::testing
{
// A Surface on a real processor playing the embedded library, without a window.
struct SurfaceTest : ::testing::Test
{
    Processor processor;
    Surface surface { processor, [this] { ++aboutCalls; } };
    int aboutCalls = 0;

    EditSession& session() { return surface.session(); }

    // `tracks` sound tracks of `length` steps, nothing else.
    void makePattern (int tracks, int length)
    {
        processor.edit ([=] (Sequence& s) { makeSoundPattern (s, tracks, length, 0, maxTracks); });
        session().refresh();
    }

    juce::Image paintSurface()
    {
        juce::Image image (juce::Image::ARGB, surface.getWidth(), surface.getHeight(), true);
        juce::Graphics g (image);
        surface.paintEntireComponent (g, true);
        return image;
    }
};
} // namespace quarn::testing
