/*
 * Lets the user search and filter the bank's sounds, preview them and drag them out. Each change
 * to the search text or a combo box goes through refreshSoundList, which turns the controls into a
 * SoundFilter and rebuilds `visible`, the bank indices of the matching sounds. The list box then
 * asks this object, as its model, for rows, and each row number is translated through `visible`
 * before it reaches the bank or the processor. The widgets belong to the browser; addTo and place
 * only put them into a parent's area.
 */
#include "ui/SoundBrowser.h"

#include "core/Processor.h"
#include "library/Bank.h"
#include "ui/Drawing.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace quarn
{
namespace
{
    constexpr int rowHeight = 29;
    constexpr int allItemsId = 1; // id 1 of every filter: no filtering
} // namespace

SoundBrowser::SoundBrowser (Processor& p) : processor (p), bank (p.getBank())
{
    search.setTextToShowWhenEmpty ("Search sounds...", ui::textDim);
    search.setTooltip ("Search all categories");
    search.setName ("Search sounds...");
    search.onTextChange = [this] { refreshSoundList(); };
    search.onReturnKey = [this] { preview (list.getSelectedRow()); };

    family.setName ("Instrument family");
    source.setName ("Sound source");
    collection.setName ("Sound collection");
    for (auto* combo : { &family, &source, &collection })
    {
        combo->setTooltip (combo->getName());
        combo->onChange = [this] { refreshSoundList(); };
    }
    // Selects the first entries without notification, so the list is filled once, by the refresh
    // at the end of the constructor.
    fillCombos();

    list.setName ("Sound list");
    list.setModel (this);
    list.setRowHeight (rowHeight);
    list.setTooltip (
        "Click to preview. Drag onto an instrument name to replace its sound, or between tracks to insert.");
    list.setMultipleSelectionEnabled (false);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    refreshSoundList();
}

SoundBrowser::~SoundBrowser()
{
    // The list must not ask this model for rows while its members are being destroyed.
    list.setModel (nullptr);
}

void SoundBrowser::addTo (juce::Component& parent)
{
    // The casts give the braced list a single element type. The parent only refers to these
    // components and does not delete them.
    for (juce::Component* c : { (juce::Component*) &search, (juce::Component*) &family, (juce::Component*) &source,
                                (juce::Component*) &collection, (juce::Component*) &list })
        parent.addAndMakeVisible (c);
}

void SoundBrowser::place (const ui::SurfaceLayout& l)
{
    search.setBounds (l.search);
    family.setBounds (l.familyCombo);
    source.setBounds (l.sourceCombo);
    collection.setBounds (l.collectionCombo);
    list.setBounds (l.soundList);
}

void SoundBrowser::fillCombos()
{
    family.addItem ("All instruments", allItemsId);
    // Entry i gets id i + 2, and currentFilter subtracts the same offset. Id 0 is unusable because
    // a combo box reserves it for no selection.
    family.addItemList (familyNames(), allItemsId + 1);
    source.addItem ("All sources", allItemsId);
    source.addItemList (sourceNames(), allItemsId + 1);

    // Collections named "Group / Name" sit in a sub-menu per group.
    collections = collectionNames (bank);
    auto* root = collection.getRootMenu();
    root->addItem (allItemsId, "All collections");
    juce::String group;
    juce::PopupMenu groupMenu;
    // Adds the sub-menu collected so far to the root and starts an empty one. "A / x", "A / y",
    // "B" becomes a sub-menu A with x and y, then a plain B. A group that resumes after another
    // entry gets a second sub-menu, so the names need to arrive with their groups together.
    auto closeGroup = [&] {
        if (group.isNotEmpty())
            root->addSubMenu (group, groupMenu);
        group.clear();
        groupMenu = {};
    };
    for (int i = 0; i < collections.size(); ++i)
    {
        const auto& name = collections[i];
        // Ids count positions in `collections`, not places in the menu, so grouping does not
        // disturb the lookup in currentFilter.
        const int id = allItemsId + 1 + i;
        if (! name.contains (" / "))
        {
            closeGroup();
            root->addItem (id, name);
            continue;
        }
        // Only the first separator splits: "A / B / C" is listed under A as "B / C".
        const auto head = name.upToFirstOccurrenceOf (" / ", false, false);
        if (head != group)
        {
            closeGroup();
            group = head;
        }
        groupMenu.addItem (id, name.fromFirstOccurrenceOf (" / ", false, false));
    }
    // The last group has no following entry to close it.
    closeGroup();

    for (auto* combo : { &family, &source, &collection })
        combo->setSelectedId (allItemsId, juce::dontSendNotification);
}

SoundFilter SoundBrowser::currentFilter() const
{
    SoundFilter f;
    // Ids 0 and 1 leave a field at its default. Family is passed as an index, so id 4 means family
    // 2, whereas source and collection are passed by name.
    if (family.getSelectedId() > allItemsId)
        f.family = family.getSelectedId() - allItemsId - 1;
    if (source.getSelectedId() > allItemsId)
        f.source = sourceNames()[source.getSelectedId() - allItemsId - 1];
    if (collection.getSelectedId() > allItemsId)
        f.collection = collections[collection.getSelectedId() - allItemsId - 1];
    f.search = search.getText();
    return f;
}

void SoundBrowser::refreshSoundList()
{
    // `visible` has to be replaced before updateContent, which reads the new row count through
    // getNumRows. The selection is dropped because the same row number may now stand for another
    // sound.
    visible = filterSounds (bank, currentFilter());
    list.updateContent();
    list.deselectAllRows();
    list.repaint();
    // The 24 pixels above the list belong to the parent, so repainting the list does not refresh
    // them. There is no parent yet on the constructor's first call.
    if (auto* parent = list.getParentComponent())
        parent->repaint (list.getBounds().withY (list.getY() - 24).withHeight (24));
}

int SoundBrowser::selectedSound() const
{
    const int row = list.getSelectedRow();
    // Returns an index into the bank, not a row, and -1 when nothing is selected.
    return row >= 0 && row < (int) visible.size() ? visible[(size_t) row] : -1;
}

juce::String SoundBrowser::countText() const
{
    return visible.empty() ? juce::String ("No matching sounds") : juce::String ((int) visible.size()) + " sounds";
}

int SoundBrowser::getNumRows()
{
    return (int) visible.size();
}

void SoundBrowser::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may also ask for rows past the end to fill the empty space below the list.
    if (row < 0 || row >= (int) visible.size())
        return;
    const auto& sound = bank.sounds[(size_t) visible[(size_t) row]];
    if (selected)
    {
        const juce::Rectangle<float> r (1.0f, 1.0f, (float) width - 3.0f, (float) height - 2.0f);
        g.setColour (juce::Colour (0xff3d2c25));
        g.fillRoundedRectangle (r, 4.0f);
        g.setColour (juce::Colour (0xff55412e));
        g.drawRoundedRectangle (r, 4.0f, 1.0f);
    }
    const int mid = height / 2;
    // The double modulo keeps the index in 0 to 7 for negative families too: -1 gives 7, where a
    // plain % would give -1.
    g.setColour (ui::trackPalette[(size_t) (((sound.family % 8) + 8) % 8)]);
    g.fillRect (5, mid - 5, 3, 10);
    g.setColour (selected ? ui::textBright : ui::textDim);
    g.setFont (ui::uiFont (14.0f, selected));
    g.drawText (sound.name, 14, 0, width - 18, height, juce::Justification::centredLeft, true);
}

void SoundBrowser::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown())
        preview (row);
}

void SoundBrowser::returnKeyPressed (int row)
{
    preview (row);
}

void SoundBrowser::preview (int row)
{
    // With nothing selected the row is -1 and no sound plays. Typing in the search box clears the
    // selection, so Return there previews only a row chosen since.
    if (row >= 0 && row < (int) visible.size())
        processor.previewSound (visible[(size_t) row]);
}

juce::var SoundBrowser::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    // A void description tells the list box not to start a drag; otherwise the drop target
    // receives the bank index as an integer, and 0 is a valid one.
    if (rows.isEmpty() || rows[0] < 0 || rows[0] >= (int) visible.size())
        return {};
    return visible[(size_t) rows[0]];
}

juce::String SoundBrowser::getTooltipForRow (int row)
{
    if (row < 0 || row >= (int) visible.size())
        return {};
    const auto& sound = bank.sounds[(size_t) visible[(size_t) row]];
    return sound.name + "\n" + sound.describe();
}
} // namespace quarn
