/*
 * Gives the groove browser tests a browser that runs without a window or message loop. The rig
 * builds it over a shared bank and a temporary folder, sends it text, keys and clicks, and logs
 * its callbacks for the test to compare. Text changes arrive as posted messages, so they must be
 * dispatched before a result is read.
 */
#pragma once

#include "library/Bank.h"
#include "support/MouseEvents.h"
#include "support/TempFolder.h"
#include "ui/GrooveBrowser.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace juce
{
// JUCE's own message dispatch, used here to deliver the messages text
// editors and buttons post to themselves (JUCE runs no loop in the tests).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace quarn::uitest
{
inline void dispatchPendingMessages()
{
    // Stops as soon as the queue is empty; the limit of 1000 keeps a message that posts itself
    // again from hanging the test.
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

inline juce::MouseEvent clickAt (juce::Component& c, float x, float y, int clicks)
{
    return quarntest::mouseEvent (c, { x, y }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), clicks,
                                  { x, y }, false);
}

// The real catalogue, shared by the browser tests of one suite.
struct SharedBank
{
    // Loads the bank on first use and keeps it for later tests. The reference is good only until
    // release() drops the holder.
    static const Bank& get()
    {
        if (holder == nullptr)
            holder = acquireBank();
        return *holder;
    }
    static std::shared_ptr<const Bank> reference()
    {
        get();
        return holder;
    }
    static void release() { holder.reset(); }
    static inline std::shared_ptr<const Bank> holder;
};

// A browser over the real catalogue with a private favourites folder; its
// callbacks are recorded in order ("preview 13", "close", "load 140 rhythm").
struct BrowserRig : ::testing::Test
{
    // Runs once after the suite's last test, when each rig and its browser are gone, so no browser
    // still refers to the bank.
    static void TearDownTestSuite() { SharedBank::release(); }

    juce::File root = quarntest::uniqueTempFolder ("groove-browser");
    juce::File folder = root.getChildFile ("Favourite grooves");
    std::unique_ptr<GrooveBrowser> browser;
    std::vector<juce::String> events;
    std::vector<int> previews;
    float position = -1.0f;

    BrowserRig() { make (folder); }
    ~BrowserRig() override
    {
        // The browser goes first: its callbacks write to events and previews, which are declared
        // after it and would otherwise be destroyed before it.
        browser.reset();
        root.deleteRecursively();
    }

    // May be called again to open a new browser on another folder; events and previews keep what
    // they have recorded so far.
    void make (const juce::File& favourites)
    {
        browser = std::make_unique<GrooveBrowser> (SharedBank::get(), favourites);
        browser->setBounds (0, 0, 1280, 800);
        browser->onLoad = [this] (int p, bool rhythm) {
            events.push_back ("load " + juce::String (p) + (rhythm ? " rhythm" : ""));
        };
        browser->onPreview = [this] (int p) {
            previews.push_back (p);
            events.push_back ("preview " + juce::String (p));
        };
        browser->previewPosition = [this] { return position; };
        browser->onClose = [this] { events.push_back ("close"); };
    }

    void type (const juce::String& text)
    {
        browser->search.setText (text, true);
        dispatchPendingMessages();
    }

    bool press (const juce::KeyPress& key) { return browser->keyPressed (key, &browser->search); }
    bool press (int keyCode) { return press (juce::KeyPress (keyCode)); }

    int selectedRow() const { return browser->list.getSelectedRow(); }

    // Writes a file such as "13.star" straight to the folder, without going through the browser.
    void star (int program, const char* text)
    {
        ASSERT_TRUE (folder.createDirectory().wasOk());
        ASSERT_TRUE (folder.getChildFile (juce::String (program) + ".star").replaceWithText (text));
    }

    juce::Image picture()
    {
        juce::Image image (juce::Image::ARGB, browser->getWidth(), browser->getHeight(), true);
        juce::Graphics g (image);
        browser->paintEntireComponent (g, true);
        return image;
    }
};
} // namespace quarn::uitest
