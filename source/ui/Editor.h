#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace quarn
{
class Processor;

// The plug-in window. It only shows the product name until the editor
// surface is built on top of it.
class Editor : public juce::AudioProcessorEditor
{
public:
    explicit Editor (Processor& processor);
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Editor)
};
} // namespace quarn
