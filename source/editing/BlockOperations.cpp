/*
 * Copies, pastes and appends blocks directly on a Sequence. Nothing here records history, so a
 * caller that wants the change undoable does that first.
 */
#include "editing/BlockOperations.h"

#include "document/PatternLength.h"

namespace quarn
{
juce::String blockName (int block)
{
    return "A" + juce::String (block + 1);
}

void copyBlock (const Sequence& s, BlockClipboard& clipboard)
{
    clipboard.page = std::make_shared<const Page> (s.pageAt (s.bar));
}

void pasteBlock (Sequence& s, const BlockClipboard& clipboard)
{
    if (clipboard.hasContent())
        s.pageForWrite (s.bar) = *clipboard.page;
}

void duplicateBlockAtEnd (Sequence& s)
{
    if (s.count >= maxBlocks)
        return;
    // Copied before the resize, so the source steps are kept whatever happens to the pages. With
    // count 2 the new length is 2 * 16 + 16 = 48, and bar becomes 2.
    const auto kept = std::make_unique<Page> (s.pageAt (s.bar));
    setPatternLength (s, s.count * stepsPerBlock + stepsPerBlock);
    s.bar = s.count - 1;
    s.pageForWrite (s.bar) = *kept;
}

void clearTimelineSelection (Sequence& s) noexcept
{
    s.rangeStart = 0;
    s.rangeEnd = 0;
}

juce::String loopButtonText (const Sequence& s)
{
    if (! s.loopBlock)
        return "Chain";
    if (s.rangeStart < s.rangeEnd)
        return "Loop";
    return "Loop " + blockName (s.bar);
}
} // namespace quarn
