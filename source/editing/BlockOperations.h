#pragma once

#include "document/Sequence.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace quarn
{
// One copied block of all 256 tracks; empty until the first copy.
struct BlockClipboard
{
    std::shared_ptr<const Page> page;
    bool hasContent() const noexcept { return page != nullptr; }
};

// "A" followed by the 1-based block number.
juce::String blockName (int block);

// Copies the editing block (default steps for an unwritten page).
void copyBlock (const Sequence& sequence, BlockClipboard& clipboard);

// Writes the clipboard into the editing block, rows of absent tracks included.
void pasteBlock (Sequence& sequence, const BlockClipboard& clipboard);

// Fills a partly filled last block, appends a copy of the editing block and
// makes that copy the editing block. Nothing at 64 blocks.
void duplicateBlockAtEnd (Sequence& sequence);

void clearTimelineSelection (Sequence& sequence) noexcept;

// The text of the "Chain" button.
juce::String loopButtonText (const Sequence& sequence);
} // namespace quarn
