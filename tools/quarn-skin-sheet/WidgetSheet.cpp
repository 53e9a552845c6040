/*
 * Builds the sheet's widgets once in the constructor, then draws the rest around them on every
 * paint. Combo boxes, sliders, text fields and dialogs become child components and draw themselves
 * with the shared Skin. Buttons stay outside the component tree: paint() calls the Skin on them
 * once per state, and one combo box is drawn a second time in the same way. JUCE paints a parent
 * before its children, so the panels drawn here lie behind the dialogs. Widgets and captions share
 * absolute pixel positions written in separate functions, so moving a widget means moving its
 * caption too.
 */
#include "WidgetSheet.h"

#include "ui/Drawing.h"

namespace quarn::tools
{
namespace
{
    // Columns of the button table: the flags each column draws with.
    struct ButtonState
    {
        const char* caption;
        // The first two flags are passed to the Skin as arguments; on and enabled are set on the
        // button itself before it is drawn.
        bool highlighted, down, on, enabled;
    };
    const ButtonState buttonStates[] = {
        { "normal", false, false, false, true },  { "hover", true, false, false, true },
        { "pressed", true, true, false, true },   { "on", false, false, true, true },
        { "on, hover", true, false, true, true }, { "disabled", false, false, false, false },
    };
    // Six columns of 96 px from x = 150 end at 726, just left of the combo boxes at 760. Twelve
    // rows of 42 px from y = 60 end at 564; two more would still fit above the cards heading at
    // 652.
    constexpr int tableLeft = 150;
    constexpr int tableTop = 60;
    constexpr int columnWidth = 96;
    constexpr int rowHeight = 42;

    void caption (juce::Graphics& g, const juce::String& text, int x, int y, int w = 400)
    {
        ui::drawFittedText (g, text, juce::Rectangle<int> (x, y, w, 20), 11.0f, ui::textDim, true);
    }

    void heading (juce::Graphics& g, const juce::String& text, int x, int y)
    {
        ui::drawFittedText (g, text, juce::Rectangle<int> (x, y, 400, 24), 14.0f, ui::textBright, true);
    }

    // Name and text are separate because they can differ: the button named "mute3" shows "M", and
    // the zoom buttons have a name but no text.
    std::unique_ptr<juce::TextButton> makeButton (const juce::String& name, const juce::String& text, int w, int h)
    {
        auto b = std::make_unique<juce::TextButton> (name);
        b->setButtonText (text);
        b->setSize (w, h);
        return b;
    }
} // namespace

// Takes ownership of a widget, gives it the Skin and shows it. The reference is taken before the
// move and stays valid when the vector grows, since only the pointers move and not the widget.
template <typename T>
T& WidgetSheet::own (std::unique_ptr<T> component)
{
    auto& ref = *component;
    ref.setLookAndFeel (&skin);
    addAndMakeVisible (ref);
    widgets.push_back (std::move (component));
    return ref;
}

WidgetSheet::WidgetSheet()
{
    setSize (width, height);
    addButtonRows();
    addCombos();
    addSliders();
    addDialogs();
}

// Detaches the widgets while the Skin still exists. The members then die in reverse order of
// declaration, the Skin after both vectors.
WidgetSheet::~WidgetSheet()
{
    for (auto& row : buttonRows)
        for (auto& b : row.buttons)
            b->setLookAndFeel (nullptr);
    for (auto& w : widgets)
        w->setLookAndFeel (nullptr);
}

void WidgetSheet::addButtonRows()
{
    // The button is not added as a child, so it has no parent to inherit the Skin from and needs
    // it set here. The vector starts empty and is filled by a move, because an initialiser list
    // would have to copy the unique_ptr.
    const auto row = [this] (const juce::String& name, std::unique_ptr<juce::TextButton> b) {
        b->setLookAndFeel (&skin);
        ButtonRow r { name, {} };
        r.buttons.push_back (std::move (b));
        buttonRows.push_back (std::move (r));
    };
    row ("plain, 26 px", makeButton ("Chain", "Chain", 64, 26));
    row ("plain, 22 px", makeButton ("A", "Solo", 48, 22));
    auto toolbar = makeButton ("Browse", "Browse", 81, 32);
    // Properties must be set before row() is called: the move leaves the local pointer null.
    toolbar->getProperties().set ("toolbar", true);
    row ("\"toolbar\"", std::move (toolbar));
    for (const auto* t : { "Stop", "Play", "Pause", "Rec" })
    {
        auto b = makeButton (t, t, 60, 32);
        b->getProperties().set ("transport", t);
        row (juce::String ("\"transport\" ") + t, std::move (b));
    }
    for (const auto d : { -1, 1 })
    {
        auto b = makeButton (d < 0 ? "Undo" : "Redo", d < 0 ? "Undo" : "Redo", 62, 29);
        b->getProperties().set ("historyDirection", d);
        row (d < 0 ? "\"historyDirection\" -1" : "\"historyDirection\" +1", std::move (b));
    }
    for (const auto d : { -1, 1 })
    {
        auto b = makeButton (d < 0 ? "Zoom out" : "Zoom in", {}, 34, 30);
        b->getProperties().set ("zoomDirection", d);
        row (d < 0 ? "\"zoomDirection\" -1" : "\"zoomDirection\" +1", std::move (b));
    }
    row ("name \"mute3\"", makeButton ("mute3", "M", 34, 26));
}

// Draws one button per row six times, changing its state between columns. The last column leaves
// it disabled, which does no harm as each column sets both states again.
void WidgetSheet::paintButtonStates (juce::Graphics& g)
{
    heading (g, "Buttons", 16, 10);
    for (size_t c = 0; c < std::size (buttonStates); ++c)
        caption (g, buttonStates[c].caption, tableLeft + (int) c * columnWidth, tableTop - 22, columnWidth);

    for (size_t r = 0; r < buttonRows.size(); ++r)
    {
        const auto y = tableTop + (int) r * rowHeight;
        caption (g, buttonRows[r].caption, 16, y + 6, tableLeft - 20);
        // front() needs a non-empty row; addButtonRows() puts exactly one button in each.
        auto& button = *buttonRows[r].buttons.front();
        for (size_t c = 0; c < std::size (buttonStates); ++c)
        {
            const auto& s = buttonStates[c];
            button.setToggleState (s.on, juce::dontSendNotification);
            button.setEnabled (s.enabled);
            // setOrigin() adds to the current origin, so it must be undone after each cell.
            // Otherwise column 1 would land at 150 + 246 = 396 instead of 246.
            juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (tableLeft + (int) c * columnWidth, y);
            skin.drawButtonBackground (g, button, {}, s.highlighted, s.down);
            skin.drawButtonText (g, button, s.highlighted, s.down);
        }
    }
}

// Fills a grid of two by two: the loop takes (760, 60), (990, 60) and (760, 130), and the empty
// box takes the fourth cell. Item ids start at 1 because JUCE keeps 0 for "nothing selected".
void WidgetSheet::addCombos()
{
    const juce::StringArray items { "Acoustic kits", "Electronic kits", "A very long collection name that is cut" };
    const int heights[] = { 27, 32, 26 };
    for (int i = 0; i < 3; ++i)
    {
        auto& box = own (std::make_unique<juce::ComboBox> ("combo"));
        box.addItemList (items, 1);
        box.setSelectedItemIndex (i, juce::dontSendNotification);
        box.setBounds (760 + (i % 2) * 230, 60 + (i / 2) * 70, 181, heights[i]);
        // A plain pointer without ownership; the box itself lives in widgets. paintActiveCombo()
        // dereferences it unchecked, so it must be set before the first paint.
        if (i == 0)
            activeComboTemplate = &box;
    }
    auto& empty = own (std::make_unique<juce::ComboBox> ("empty"));
    empty.setTextWhenNothingSelected ("Nothing selected");
    empty.setBounds (990, 130, 181, 27);
}

void WidgetSheet::paintActiveCombo (juce::Graphics& g)
{
    // Hover and focus cannot be set on a still picture: the pressed state
    // lights the outline and the arrow the same way.
    juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (760, 200);
    skin.drawComboBox (g, 181, 27, true, 0, 0, 181, 27, *activeComboTemplate);
    // The Skin call draws the box without its text, which a real combo box shows in a child label.
    // The text runs from x = 5 to 162 and leaves 19 px on the right for the arrow.
    ui::drawFittedText (g, "Acoustic kits", juce::Rectangle<int> (5, 0, 181 - 24, 27), ui::comboDesignSize,
                        ui::textBright);
}

void WidgetSheet::addSliders()
{
    const double values[] = { 0.0, 0.3, 1.0 };
    for (int i = 0; i < 3; ++i)
    {
        auto& s = own (std::make_unique<juce::Slider> (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox));
        s.setRange (0.0, 1.0);
        s.setValue (values[i], juce::dontSendNotification);
        s.setBounds (760, 290 + i * 40, 190, 32);
    }
    auto& master = own (std::make_unique<juce::Slider> (juce::Slider::LinearHorizontal, juce::Slider::TextBoxRight));
    // The range must come before the value, which is clamped to the range in force. Under the
    // default range of 0 to 10, -6 would become 0 and stay there.
    master.setRange (-60.0, 6.0, 0.1);
    master.setTextValueSuffix (" dB");
    master.setValue (-6.0, juce::dontSendNotification);
    master.setBounds (760, 410, 300, 32);

    auto& vertical = own (std::make_unique<juce::Slider> (juce::Slider::LinearVertical, juce::Slider::NoTextBox));
    vertical.setRange (0.0, 1.0);
    vertical.setValue (0.6, juce::dontSendNotification);
    vertical.setBounds (1100, 270, 32, 130);

    auto& tempo = own (std::make_unique<juce::Slider> (juce::Slider::IncDecButtons, juce::Slider::TextBoxLeft));
    tempo.setRange (20.0, 300.0, 1.0);
    tempo.setValue (124.0, juce::dontSendNotification);
    // The text box asks for 68 of the 135 px, which leaves 67 for the two buttons.
    tempo.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 68, 32);
    tempo.setBounds (990, 200, 135, 32);

    const double knobValues[] = { 0.0, 0.35, 0.7, 1.0 };
    const int sizes[] = { 45, 58, 46, 45 };
    for (int i = 0; i < 4; ++i)
    {
        auto& k = own (
            std::make_unique<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox));
        // Angles are radians clockwise from the top, and the end may pass a full turn. 3.77 is
        // about 216 degrees and 8.8 about 504, or 144 past the top, so the gap is centred at the
        // bottom and a value of 0.5 points straight up.
        k.setRotaryParameters (3.77f, 8.8f, true);
        k.setRange (0.0, 1.0);
        k.setValue (knobValues[i], juce::dontSendNotification);
        k.setBounds (760 + i * 80, 480, sizes[i], sizes[i] == 58 ? 56 : sizes[i]);
    }

    auto& field = own (std::make_unique<juce::TextEditor> ("search"));
    field.setFont (ui::uiFont (ui::searchFieldDesignSize));
    field.setTextToShowWhenEmpty ("Search sounds...", ui::textDim);
    field.setBounds (1080, 480, 140, 30);
    auto& filled = own (std::make_unique<juce::TextEditor> ("filled"));
    // A text editor applies its font to text added afterwards, so this comes before setText().
    filled.setFont (ui::uiFont (12.0f));
    filled.setText ("Kick 808", false);
    filled.setBounds (1080, 516, 140, 26);
}

void WidgetSheet::addDialogs()
{
    auto& about = own (std::make_unique<AboutPanel> ([] {}));
    about.setBounds (16, 796, 560, 400);
    auto& euclid = own (std::make_unique<EuclideanEditor> (16, 8, [] (int, int, int) {}));
    // The notification is synchronous because no message loop runs before the snapshot; an
    // asynchronous one would arrive too late to change the picture.
    euclid.hitsSlider().setValue (3, juce::sendNotificationSync);
    euclid.setTopLeftPosition (620, 806);
    auto& one = own (std::make_unique<EuclideanEditor> (1, 1, [] (int, int, int) {}));
    one.setTopLeftPosition (940, 806);
}

void WidgetSheet::paintCards (juce::Graphics& g)
{
    heading (g, "Cards and panels", 16, 652);
    struct Card
    {
        const char* caption;
        juce::Colour accent;
        bool active, lighter, pressed;
    };
    const Card cards[] = {
        { "plain", ui::accentOrange, false, false, false },    { "lighter", ui::accentOrange, false, true, false },
        { "pressed", ui::accentOrange, false, false, true },   { "active", ui::accentOrange, true, false, false },
        { "active teal", ui::accentTeal, true, false, false }, { "active red", ui::recordAccent, true, true, false },
    };
    // The bound is written out and must follow the array. The sixth card ends at x = 546; a
    // seventh would run from 556 into the panel at 560.
    for (int i = 0; i < 6; ++i)
    {
        const juce::Rectangle<float> r (16.0f + (float) i * 90.0f, 684.0f, 80.0f, 40.0f);
        ui::drawCard (g, r, cards[i].accent, cards[i].active, cards[i].lighter, cards[i].pressed, 5.0f);
        caption (g, cards[i].caption, (int) r.getX(), 726, 80);
    }
    ui::drawPanel (g, { 560.0f, 674.0f, 80.0f, 60.0f }, 0);
    ui::drawPanel (g, { 650.0f, 674.0f, 80.0f, 60.0f }, 1);
    caption (g, "panel 0", 566, 736, 70);
    caption (g, "panel 1", 656, 736, 70);
    // The Euclidean dialogs sit in call-out boxes in the editor: a panel here.
    ui::drawPanel (g, { 610.0f, 796.0f, 310.0f, 225.0f }, 1);
    // The second panel ends at 930 + 310 = 1240, exactly the sheet's width. Each dialog sits 10 px
    // inside its panel's top left corner.
    ui::drawPanel (g, { 920.0f + 10.0f, 796.0f, 310.0f, 225.0f }, 1);
    caption (g, "Euclidean rhythm, 8 steps, 3 hits", 620, 1026, 300);
    caption (g, "a one-step pattern", 940, 1026, 300);
}

void WidgetSheet::paintPalette (juce::Graphics& g)
{
    const std::pair<const char*, juce::Colour> named[] = {
        { "textBright", ui::textBright }, { "textDim", ui::textDim },       { "backgroundDeep", ui::backgroundDeep },
        { "gridLine", ui::gridLine },     { "accentTeal", ui::accentTeal }, { "accentOrange", ui::accentOrange },
    };
    for (int i = 0; i < 6; ++i)
    {
        g.setColour (named[i].second);
        g.fillRoundedRectangle (620.0f + (float) i * 98.0f, 1070.0f, 90.0f, 26.0f, 4.0f);
        caption (g, named[i].first, 620 + i * 98, 1098, 94);
    }
    // Shows the first eight track colours, asked for by index.
    for (int i = 0; i < 8; ++i)
    {
        g.setColour (ui::trackColour (i));
        g.fillRoundedRectangle (620.0f + (float) i * 48.0f, 1130.0f, 40.0f, 20.0f, 3.0f);
    }
    caption (g, "trackPalette", 620, 1154, 200);
}

// The background fill comes first, as it would cover anything drawn earlier.
void WidgetSheet::paint (juce::Graphics& g)
{
    g.fillAll (ui::windowBackground);
    paintButtonStates (g);
    heading (g, "Combo boxes, sliders, knobs, text", 760, 10);
    caption (g, "combo 27 px / 32 px / 26 px, long text, nothing selected", 760, 36);
    caption (g, "combo active (pressed, hover or focus)", 760, 230, 220);
    caption (g, "tempo (increment, decrement)", 990, 236, 220);
    caption (g, "horizontal: 0, 0.3, 1; master with text box", 760, 270, 330);
    caption (g, "vertical (base look)", 1060, 402, 170);
    caption (g, "knobs 0, 0.35, 0.7, 1", 760, 540, 300);
    paintActiveCombo (g);
    paintCards (g);
    paintPalette (g);
    heading (g, "About box and Euclidean dialog", 16, 764);
}
} // namespace quarn::tools
