#pragma once

#include "ui/Drawing.h"

// The clip panel's own colours beside the editor's palette.
namespace quarn::ui
{
inline const juce::Colour secondChannel { 0xff84adc7 }; // the right channel's waveform
inline const juce::Colour fadeLine { 0xffecc284 };
} // namespace quarn::ui
