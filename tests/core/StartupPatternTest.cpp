/*
 * Checks that a new Processor starts with factory program 0 in both its snapshot and its audio
 * copy, by rebuilding that program against the processor's own bank.
 */
#include "core/Processor.h"
#include "library/Programs.h"

#include <gtest/gtest.h>

namespace
{
using quarn::Processor;

TEST (StartupPattern, IsFactoryProgramZeroOnBothSides)
{
    Processor processor;
    const auto edit = processor.snapshot();
    const auto expected = quarn::buildProgramSequence (0, processor.getBank());
    EXPECT_EQ (edit.program, 0);
    EXPECT_EQ (edit.tracks, 6);
    EXPECT_EQ (edit.length(), 16);
    EXPECT_EQ (edit.lanes, expected.lanes);
    EXPECT_EQ (edit.pageAt (0), expected.pageAt (0));
    EXPECT_TRUE (edit.stepAt (0, 0).on);
    EXPECT_EQ (edit.stepAt (0, 0).vel, 116);
    // No block has been processed yet, so construction alone must fill the audio copy.
    EXPECT_EQ (processor.audioCopy().pageAt (0), edit.pageAt (0));
}
} // namespace
