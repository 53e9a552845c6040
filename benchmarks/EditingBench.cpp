/*
 * Times the edit session's history on the largest pattern: storing one entry, and deleting a track
 * and undoing that. Each benchmark fills the pattern straight through the processor, then drives
 * the session in the timed loop. No audio is rendered, so the bank's one sound needs no samples.
 */
#include "../tests/support/RecordingLink.h"
#include "core/Processor.h"
#include "editing/EditSession.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace quarn;

using QuietLink = quarn::testing::NullLink;

std::shared_ptr<const Bank> oneSoundBank()
{
    auto bank = std::make_shared<Bank>();
    bank->sounds.resize (1);
    return bank;
}

// 256 tracks over 64 written blocks.
void fillPattern (Processor& processor)
{
    // Every block is written, with one step on per track: block 17 switches on step 1.
    processor.edit ([] (Sequence& s) {
        s.tracks = maxTracks;
        s.count = maxBlocks;
        for (int b = 0; b < maxBlocks; ++b)
            for (auto& row : s.pageForWrite (b))
                row[(size_t) b % stepsPerBlock].on = true;
    });
}

// One history entry of a full pattern, with the undo stack at its limit.
void pushHistoryOfAFullPattern (benchmark::State& run)
{
    Processor processor (oneSoundBank());
    QuietLink link;
    EditSession session (processor, link);
    fillPattern (processor);
    for (auto _ : run)
        session.pushHistory (0, 0);
}
BENCHMARK (pushHistoryOfAFullPattern);

// Deleting track 1 of 256 (every mixer row shifts) and undoing it.
void deleteAndUndoTheFirstOf256Tracks (benchmark::State& run)
{
    Processor processor (oneSoundBank());
    QuietLink link;
    EditSession session (processor, link);
    fillPattern (processor);
    // Volumes run from -30 to -1 and repeat, so neighbouring tracks always differ and a shift by
    // one row changes every value it moves.
    for (int t = 0; t < maxTracks; ++t)
        processor.setParameterNotifyingHost ("volume" + juce::String (t + 1), -30.0f + (float) (t % 30));
    for (auto _ : run)
    {
        // The undo at the end brings the deleted track back, so each pass starts from 256 tracks
        // again.
        session.setSelectedTrack (0);
        session.moveOrRemoveTrack (0);
        session.historyMove (false);
    }
}
BENCHMARK (deleteAndUndoTheFirstOf256Tracks)->Unit (benchmark::kMillisecond);
} // namespace
