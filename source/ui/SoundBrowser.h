#pragma once

#include "library/SoundSearch.h"
#include "ui/SurfaceLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace quarn
{
class Processor;
struct Bank;

// The sound browser: the search box, the three filter combos and the list of
// the sounds that pass them. Its components are children of the Surface.
// A click or Return previews a sound; rows drag out as the sound's position.
class SoundBrowser : private juce::ListBoxModel
{
public:
    explicit SoundBrowser (Processor& processor);
    ~SoundBrowser() override;

    void addTo (juce::Component& parent);
    void place (const ui::SurfaceLayout& layout);

    // Filters the list again from the search text and the combos.
    void refreshSoundList();

    // The sound of the selected row, or -1.
    int selectedSound() const;
    const std::vector<int>& listedSounds() const noexcept { return visible; }
    // The caption over the list: the count, or "No matching sounds".
    juce::String countText() const;

    juce::TextEditor search;
    juce::ComboBox family, source, collection;
    juce::ListBox list;

private:
    // juce::ListBoxModel
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& e) override;
    void returnKeyPressed (int lastRowSelected) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;
    juce::String getTooltipForRow (int row) override;

    void fillCombos();
    SoundFilter currentFilter() const;
    void preview (int row);

    Processor& processor;
    const Bank& bank;
    juce::StringArray collections;
    std::vector<int> visible;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundBrowser)
};
} // namespace quarn
