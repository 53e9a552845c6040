#include "ui/PanelPlaceholder.h"

#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn
{
PanelPlaceholder::PanelPlaceholder (const juce::String& name) : juce::Component (name)
{
    setInterceptsMouseClicks (false, false);
}

void PanelPlaceholder::paint (juce::Graphics& g)
{
    ui::drawPanel (g, getLocalBounds().toFloat(), 0);
    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (12.0f));
    g.drawText (getName(), getLocalBounds(), juce::Justification::centred);
}
} // namespace quarn
