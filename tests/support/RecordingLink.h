/*
 * Provides two implementations of SurfaceLink for running editing commands without a window. One
 * keeps what each call asked for, so that a test can check it afterwards; the other does nothing.
 */
#pragma once

#include "editing/MenuTicket.h"
#include "editing/SurfaceLink.h"

#include <vector>

namespace quarn::testing
{
// Records what the editing commands ask of the window.
struct RecordingLink : SurfaceLink
{
    int refreshes = 0;
    // Each list keeps its own calls in order, repeats included; the order between different kinds
    // of request is not recorded.
    std::vector<int> revealedRows, revealedPositions, auditions;
    std::vector<juce::String> statusTexts;
    struct Dialog
    {
        MenuTicket ticket;
        int largestCycle = 0, initialCycle = 0;
    };
    std::vector<Dialog> dialogs;

    void refresh() override { ++refreshes; }
    void revealRow (int track) override { revealedRows.push_back (track); }
    void revealPosition (int position) override { revealedPositions.push_back (position); }
    void audition (int track) override { auditions.push_back (track); }
    void showAudioStatus (const juce::String& text) override { statusTexts.push_back (text); }
    void openEuclideanDialog (const MenuTicket& ticket, int largest, int initial) override
    {
        // The ticket is copied into the entry, so a test can read it after the call has returned.
        dialogs.push_back ({ ticket, largest, initial });
    }
};

// A window that ignores every request.
struct NullLink : SurfaceLink
{
    void refresh() override {}
    void revealRow (int) override {}
    void revealPosition (int) override {}
    void audition (int) override {}
    void showAudioStatus (const juce::String&) override {}
    void openEuclideanDialog (const MenuTicket&, int, int) override {}
};
} // namespace quarn::testing
