#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The plug-in's editor in a real window, as a host shows it. These need a
// display with a window manager (tools/with-window-manager); each returns at
// once and reports on the message thread when it is done.
namespace quarnhost
{
// Opens and closes the editor `count` times while another thread processes blocks.
void startEditorCyclesCheck (const juce::String& bundlePath, int count, std::function<void (bool)> finished);
// Resizes the window to the sizes a user drags it to and checks the size the
// host's view is given and that the plug-in's view fills it.
void startEditorResizeCheck (const juce::String& bundlePath, std::function<void (bool)> finished);
// Starts a groove preview with real clicks (Browse, then Preview) and closes
// the editor while the preview plays.
void startEditorPreviewCheck (const juce::String& bundlePath, std::function<void (bool)> finished);
// Opens the editor at width x height, prints "shown WxH" once the view has
// that size, keeps it open for `seconds`, then closes it.
void startEditorShow (const juce::String& bundlePath, int width, int height, int seconds,
                      std::function<void (bool)> finished);
} // namespace quarnhost
