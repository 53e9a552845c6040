#include "core/PluginState.h"
#include "support/FixtureBank.h"

#include <gtest/gtest.h>

#include <cstring>

// A state block whose text ends in a cut-off UTF-8 sequence is refused before
// it reaches JUCE's XML parser, which would otherwise read past its end.
TEST (StateBlock, CutOffUtf8SequenceIsRefused)
{
    const auto bank = quarn::fixtures::makeFixtureBank ({ { "Kick", 0 } });
    quarn::Sequence pattern;
    std::memcpy (pattern.title.data(), "Groove", 7);
    juce::MemoryBlock block;
    quarn::writeStateBlock (quarn::makeStateTree (pattern, bank, juce::ValueTree ("Controls")), block);
    quarn::RestoredState out;
    ASSERT_TRUE (quarn::readStateBlock (block.getData(), (int) block.getSize(), bank, out));

    // The title's first letter becomes the lead byte of a four-byte sequence
    // that the next letters do not continue.
    auto* text = static_cast<char*> (block.getData()) + 8;
    const auto at = juce::String (text).indexOf ("Groove");
    ASSERT_GT (at, 0);
    text[at] = (char) 0xf0;
    EXPECT_FALSE (quarn::readStateBlock (block.getData(), (int) block.getSize(), bank, out));
}
