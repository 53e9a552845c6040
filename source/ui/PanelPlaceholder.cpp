#include "ui/PanelPlaceholder.h"

#include "ui/SurfaceStyle.h"

namespace quarn
{
PanelPlaceholder::PanelPlaceholder (const juce::String& name) : juce::Component (name)
{
    setInterceptsMouseClicks (false, false);
}

void PanelPlaceholder::paint (juce::Graphics& g)
{
    const auto r = getLocalBounds().toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xff0d1321));
    g.fillRoundedRectangle (r, 9.0f);
    g.setColour (juce::Colour (0xff2e3b52));
    g.drawRoundedRectangle (r, 9.0f, 1.0f);
    g.setColour (ui::textDim);
    g.setFont (ui::uiFont (12.0f));
    g.drawText (getName(), getLocalBounds(), juce::Justification::centred);
}
} // namespace quarn
