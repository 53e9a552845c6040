#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarn::grooveLayout
{
// The groove browser lays everything out in a block 1192 pixels wide centred
// in the overlay; the bounds below are relative to the block's left edge.
constexpr int blockWidth = 1192;

inline int blockLeft (int overlayWidth) noexcept
{
    return (overlayWidth - blockWidth) / 2;
}

// Control bounds inside the block.
inline const juce::Rectangle<int> searchField { 27, 98, 550, 39 };
inline const juce::Rectangle<int> bankFilter { 591, 98, 244, 39 };
inline const juce::Rectangle<int> favourites { 847, 98, 169, 39 };
inline const juce::Rectangle<int> clearFilters { 1028, 98, 137, 39 };
inline const juce::Rectangle<int> preview { 858, 34, 185, 43 };
inline const juce::Rectangle<int> close { 1059, 38, 106, 35 };
inline const juce::Rectangle<int> results { 27, 195, 617, 484 };
inline const juce::Rectangle<int> rhythmOnly { 685, 703, 225, 42 };
inline const juce::Rectangle<int> load { 924, 703, 241, 42 };

// Painted areas inside the block.
inline const juce::Rectangle<int> outerCard { 0, 12, 1192, 776 };
inline const juce::Rectangle<int> detailsCard { 667, 157, 498, 522 };

// The preview progress bar; a filled width of `progressSteps` means the end.
constexpr int progressSteps = 251;
inline const juce::Rectangle<int> progressBar { 886, 301, progressSteps, 3 };

// The preview bar in overlay coordinates (what a progress tick repaints).
inline juce::Rectangle<int> progressBarIn (int overlayWidth) noexcept
{
    return progressBar.translated (blockLeft (overlayWidth), 0);
}

// The bar's filled width for a play position in steps of a pattern `length`
// steps long.
int progressFor (float positionSteps, int length) noexcept;

// Results list rows.
constexpr int rowHeight = 44;
// A single click left of this x (row coordinates) toggles the favourite star.
constexpr int starColumnWidth = 43;

inline bool inStarColumn (int x) noexcept
{
    return x < starColumnWidth;
}

// The kit and pattern rows of the details card: at most 16 tracks, each row
// at most 39 pixels high, sharing 335 pixels.
constexpr int maxDetailTracks = 16;
int detailRowHeight (int trackCount) noexcept;
inline int detailRowY (int row, int rowHeight) noexcept
{
    return 306 + row * rowHeight;
}

// Step i of M of a row at y: the cell inside the 251-pixel pattern strip.
juce::Rectangle<int> detailCell (int step, int steps, int rowY, int rowHeight) noexcept;
// The hit bar inside a cell for a velocity 1..127, growing from the cell foot.
juce::Rectangle<float> detailHitBar (juce::Rectangle<int> cell, int velocity) noexcept;
} // namespace quarn::grooveLayout
