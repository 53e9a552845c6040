/*
 * Turns key presses on the Surface into pad strikes, session edits and transport changes.
 * keyPressed asks one handler after another and stops at the first that takes the key, so their
 * order decides who wins when two could use it. The session's current view decides which handlers
 * take part, and a false result lets the key travel on.
 */
#include "ui/SurfaceKeys.h"

#include "core/Processor.h"
#include "ui/PadActions.h"
#include "ui/PadGeometry.h"
#include "ui/Surface.h"

namespace quarn
{
namespace
{
    // Shift has to match exactly, so Ctrl+Shift+Z never passes as Ctrl+Z. The key code is compared
    // in both cases because a letter may arrive as 'Z' or as 'z'.
    bool isCtrl (const juce::KeyPress& key, int code, bool shift = false)
    {
        const auto m = key.getModifiers();
        return m.isCommandDown() && m.isShiftDown() == shift && ! m.isAltDown()
            && (key.getKeyCode() == code
                || key.getKeyCode() == juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) code)
                || key.getKeyCode() == juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) code));
    }

    bool plain (const juce::KeyPress& key)
    {
        const auto m = key.getModifiers();
        return ! m.isShiftDown() && ! m.isCommandDown() && ! m.isCtrlDown() && ! m.isAltDown();
    }
} // namespace

// With nothing focused the cast gets a null pointer and yields null, so the answer is false.
bool focusIsInTextBox()
{
    return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr;
}

SurfaceKeys::SurfaceKeys (Surface& s, Processor& p) : surface (s), processor (p) {}

bool SurfaceKeys::keyPressed (const juce::KeyPress& key)
{
    // Ctrl+F travels on to the Editor, which opens the groove browser.
    if (isCtrl (key, 'F'))
        return false;
    if (padKey (key) || historyKey (key))
        return true;
    const auto view = surface.session().view();
    // Shift is left out so that Ctrl+Shift+Backspace gets past the clip keys to trackMoveKey. The
    // hook is tested first because calling an empty std::function throws.
    if (view == EditSession::View::audio && ! focusIsInTextBox() && ! key.getModifiers().isShiftDown() && audioClipKeys
        && audioClipKeys (key))
        return true;
    if (view != EditSession::View::pads && trackMoveKey (key))
        return true;
    if (key == juce::KeyPress::spaceKey)
        return spaceKey();
    const int code = key.getKeyCode();
    // The plain test matters after trackMoveKey has declined: Ctrl+Shift+Backspace on the last
    // remaining track ends up here and must not switch off a step.
    return (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey) && plain (key) && stepOffKey();
}

void SurfaceKeys::keyStateChanged()
{
    pads.releaseKeysUp();
}

bool SurfaceKeys::padKey (const juce::KeyPress& key)
{
    if (surface.session().view() != EditSession::View::pads || focusIsInTextBox())
        return false;
    // A key can be consumed without a strike: a negative pad plays nothing, while press.consumed
    // alone decides whether the key travels on.
    const auto press = pads.press (key);
    if (press.pad >= 0)
        strikePad (processor, surface.session(), press.pad, restingVelocity);
    return press.consumed;
}

bool SurfaceKeys::historyKey (const juce::KeyPress& key)
{
    const bool undo = isCtrl (key, 'Z');
    const bool redo = isCtrl (key, 'Z', true) || isCtrl (key, 'Y');
    if (! undo && ! redo)
        return false;
    // Undo and redo cannot both be true, so the redo flag alone gives the direction. The key is
    // consumed even when there is no history left to move through.
    surface.session().historyMove (redo);
    return true;
}

bool SurfaceKeys::trackMoveKey (const juce::KeyPress& key)
{
    const auto m = key.getModifiers();
    auto& session = surface.session();
    const bool alone = ! m.isShiftDown() && ! m.isCommandDown() && ! m.isCtrlDown();
    if (m.isAltDown() && alone
        && (key.getKeyCode() == juce::KeyPress::upKey || key.getKeyCode() == juce::KeyPress::downKey))
    {
        // The offset is -1 for up and 1 for down; 0 is kept for deletion below.
        session.moveOrRemoveTrack (key.getKeyCode() == juce::KeyPress::upKey ? -1 : 1);
        return true;
    }
    if (m.isCommandDown() && m.isShiftDown() && ! m.isAltDown() && key.getKeyCode() == juce::KeyPress::backspaceKey
        && surface.displayed().tracks > 1)
    {
        session.moveOrRemoveTrack (0);
        return true;
    }
    return false;
}

bool SurfaceKeys::spaceKey()
{
    const auto& shown = surface.displayed();
    if (! processor.display().hostSynced.load() && ! shown.midiOnly)
    {
        // Reached only when the pattern runs on its own clock; under host sync or in MIDI-only
        // mode the transport is left alone.
        if (processor.transport().playing.load())
            processor.pause();
        else
            processor.play();
        surface.refresh();
    }
    return true; // Space never reaches the host, even when it does nothing
}

bool SurfaceKeys::stepOffKey()
{
    // Steps or MIDI view, a selected track without a clip: one undo entry.
    return surface.session().switchOffSelectedStep();
}
} // namespace quarn
