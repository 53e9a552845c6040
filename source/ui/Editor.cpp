#include "ui/Editor.h"

#include "core/Processor.h"

namespace quarn
{
Editor::Editor (Processor& processor) : juce::AudioProcessorEditor (processor)
{
    setSize (960, 600);
}

void Editor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1b1d22));
    g.setColour (juce::Colours::white);
    g.setFont (28.0f);
    g.drawText ("Quarn Lab", getLocalBounds().removeFromTop (getHeight() / 2), juce::Justification::centredBottom);
    g.setFont (15.0f);
    g.drawText ("Percussion Groovebox", getLocalBounds().removeFromBottom (getHeight() / 2).reduced (0, 8),
                juce::Justification::centredTop);
}
} // namespace quarn
