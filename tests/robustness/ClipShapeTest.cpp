#include "clips/ClipDecoding.h"

#include <gtest/gtest.h>

// An AIFF file of 57 bytes, found by the clip fuzzer, whose samples are
// narrower than a byte: JUCE's reader would divide by a frame size of 0.
TEST (ClipShape, SamplesNarrowerThanAByteAreRefused)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE (juce::File (QUARN_SOURCE_DIR "/tests/fuzz/corpus/FuzzClipDecoding/aiff-zero-frame-size")
                     .loadFileAsData (bytes));
    juce::String error;
    EXPECT_EQ (quarn::decodeClip ("short.aiff", bytes, error), nullptr);
    EXPECT_EQ (error, quarn::clipMessages::unsupported);
}
