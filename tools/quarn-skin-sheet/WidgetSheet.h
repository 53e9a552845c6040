#pragma once

#include "ui/AboutPanel.h"
#include "ui/EuclideanEditor.h"
#include "ui/Skin.h"

#include <memory>
#include <vector>

namespace quarn::tools
{
// One picture of every widget state the Skin draws: buttons by property and
// state, combo boxes, sliders, knobs, cards, panels, the palette and both
// dialogs. States a still picture cannot reach (hover, pressed, focus) are
// drawn by calling the Skin directly with those flags.
class WidgetSheet : public juce::Component
{
public:
    WidgetSheet();
    ~WidgetSheet() override;

    void paint (juce::Graphics&) override;

    static constexpr int width = 1240;
    static constexpr int height = 1210;

private:
    struct ButtonRow
    {
        juce::String caption;
        std::vector<std::unique_ptr<juce::TextButton>> buttons;
    };

    void addButtonRows();
    void addCombos();
    void addSliders();
    void addDialogs();
    void paintButtonStates (juce::Graphics&);
    void paintCards (juce::Graphics&);
    void paintPalette (juce::Graphics&);
    void paintActiveCombo (juce::Graphics&);

    template <typename T>
    T& own (std::unique_ptr<T> component);

    ui::Skin skin; // first: it outlives every widget of the sheet
    std::vector<std::unique_ptr<juce::Component>> widgets;
    std::vector<ButtonRow> buttonRows;
    juce::ComboBox* activeComboTemplate = nullptr;
};
} // namespace quarn::tools
