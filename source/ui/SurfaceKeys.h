#pragma once

#include "ui/PadKeyboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace quarn
{
class Processor;
class Surface;

// The Surface's keyboard, in the order a key is tried (Ctrl+F is left to the
// Editor, which opens the groove browser over the Surface): the pad keys
// in the Pads view, undo and redo, the Audio view's clipboard keys, moving
// and deleting the selected track, Space, and Delete or Backspace on the
// selected step. A handled key is consumed; any other travels on.
class SurfaceKeys
{
public:
    SurfaceKeys (Surface& surface, Processor& processor);

    bool keyPressed (const juce::KeyPress& key);
    // Any key went up or down: held pad keys that are up again may play again.
    void keyStateChanged();

    // The Audio view's Ctrl+C, Ctrl+X, Ctrl+V, Delete and Backspace on the
    // clip panel's selection; true when the panel handled the key.
    std::function<bool (const juce::KeyPress& key)> audioClipKeys;

    PadKeyboard pads;

private:
    bool padKey (const juce::KeyPress& key);
    bool historyKey (const juce::KeyPress& key);
    bool trackMoveKey (const juce::KeyPress& key);
    bool spaceKey();
    bool stepOffKey();

    Surface& surface;
    Processor& processor;
};

// Whether keyboard focus is in a text box (its typing is never a command).
bool focusIsInTextBox();
} // namespace quarn
