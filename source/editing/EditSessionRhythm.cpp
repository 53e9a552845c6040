/*
 * Runs the rhythm tools, the generators and the block commands on the current pattern. Much of the
 * work is done by free functions of the same name, called with quarn:: because the members hide
 * them; the members add the history, the edit and the refresh. Both program-based generators end
 * in transferRhythmFrom, which records the entry, so they must not record one themselves.
 */
#include "editing/EditSession.h"

#include "core/Processor.h"
#include "document/FactoryRhythms.h"
#include "editing/GrooveGenerators.h"
#include "editing/RhythmTools.h"
#include "library/Programs.h"
#include "library/RhythmTransfer.h"

namespace quarn
{
// ---------------------------------------------------------------------------
// Rhythm tools. The callers of fillTrack record history first.

void EditSession::fillTrack (int track, const juce::String& text)
{
    edit ([track, &text] (Sequence& s) { quarn::fillTrack (s, track, text); });
    refresh();
}

void EditSession::rhythmTools (int command)
{
    pushHistory (0, 0);
    const int track = currentTrack;
    edit ([this, track, command] (Sequence& s) { quarn::rhythmTools (s, track, command, random); });
    refresh();
}

void EditSession::fillPatternWithRhythm (int rhythm)
{
    pushHistory (0, 0);
    edit ([rhythm] (Sequence& s) { quarn::fillPatternWithRhythm (s, rhythm); });
    refresh();
}

// ---------------------------------------------------------------------------
// Generators

void EditSession::inspireFromBank (int bank)
{
    const auto programs = programsOfBank (programCatalogue(), bank);
    // nextInt needs a positive limit and returns 0 to size - 1, so an empty bank has to leave
    // first.
    if (programs.empty())
        return;
    const int program = programs[(size_t) random.nextInt ((int) programs.size())];
    transferRhythmFrom (buildProgramSequence (program, processor.getBank()));
}

void EditSession::rhythmOnly (int program)
{
    transferRhythmFrom (buildProgramSequence (program, processor.getBank()));
}

void EditSession::transferRhythmFrom (const Sequence& source)
{
    pushHistory (0, 0);
    const auto& bank = processor.getBank();
    edit ([&source, &bank] (Sequence& s) { transferRhythm (s, source, bank); });
    refresh();
}

void EditSession::evolveGroove()
{
    pushHistory (0, 0);
    edit ([this] (Sequence& s) { quarn::evolveGroove (s, random); });
    refresh();
}

// ---------------------------------------------------------------------------
// Blocks

void EditSession::copyBlock()
{
    quarn::copyBlock (processor.snapshot(), blockClipboard);
}

void EditSession::pasteBlock()
{
    // Checked before pushHistory, so pasting with nothing copied adds no undo step.
    if (! blockClipboard.hasContent())
        return;
    pushHistory (0, 0);
    edit ([this] (Sequence& s) { quarn::pasteBlock (s, blockClipboard); });
    refresh();
}

void EditSession::duplicateBlockAtEnd()
{
    // The free function refuses this too, but by then an entry would have been recorded.
    if (processor.snapshot().count >= maxBlocks)
        return;
    pushHistory (0, 0);
    edit ([] (Sequence& s) { quarn::duplicateBlockAtEnd (s); });
    refresh();
    // A new snapshot is needed, as the edit moved bar to the appended block: bar 3 reveals
    // position 48.
    link.revealPosition (processor.snapshot().bar * stepsPerBlock);
}

void EditSession::clearTimelineSelection()
{
    const auto s = processor.snapshot();
    if (s.rangeStart >= s.rangeEnd)
        return;
    pushHistory (0, 0);
    edit ([] (Sequence& q) { quarn::clearTimelineSelection (q); });
    refresh();
}
} // namespace quarn
