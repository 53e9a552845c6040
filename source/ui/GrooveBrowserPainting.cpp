/*
 * Paints the browser overlay and its list rows from the browser's getters, without changing any
 * state. Positions are given relative to the centred block and shifted by its left edge when
 * drawn. A full paint lays down the background, panels, progress bar and then the text; a progress
 * tick repaints only the bar and stops before the text. List rows are painted separately, in their
 * own coordinates.
 */
#include "ui/GrooveBrowserPainting.h"

#include "library/Bank.h"
#include "library/Programs.h"
#include "ui/Drawing.h"
#include "ui/GrooveBrowser.h"
#include "ui/GrooveBrowserLayout.h"

namespace quarn
{
namespace
{
    using namespace grooveLayout;

    const juce::Colour overlayBackground { 0xff070b15 };
    const juce::Colour oddRow { 0xff131c2c };
    const juce::Colour cellLight { 0xff29374f };

    const char* const keyHint = "Up / Down    Select          Enter    Load          Esc    Back";
    const char* const clickHint = "Click a star to keep a favourite. Double-click a groove to load it.";

    // Text at a position inside the block, in the design size of the editor's font.
    struct BlockText
    {
        juce::Graphics& g;
        // The block's left edge in the overlay. In an overlay 1400 pixels wide it is 104, so text
        // placed at x 26 is drawn at 130.
        int left;

        void operator() (const juce::String& text, juce::Rectangle<int> area, float designSize, juce::Colour colour,
                         bool bold = false) const
        {
            ui::drawFittedText (g, text, area.translated (left, 0), designSize, colour, bold);
        }
    };

    void paintHeader (const BlockText& text, const GrooveBrowser& browser)
    {
        text ("GROOVE LIBRARY", { 26, 25, 336, 58 }, 28.0f, ui::textBright, true);
        const auto count = juce::String ((int) browser.getResults().size()) + " of "
                         + juce::String (browser.getCatalogue().count()) + " presets";
        text (count, { 359, 36, 283, 40 }, 17.0f, ui::accentOrange, true);

        text ("PRESET", { 76, 158, 195, 31 }, 12.0f, ui::textDim, true);
        text ("BANK", { 354, 158, 135, 31 }, 12.0f, ui::textDim, true);
        text ("BPM", { 564, 158, 68, 31 }, 12.0f, ui::textDim, true);

        // A status message takes the place of the click hint, in the same area.
        const auto& status = browser.getStatusMessage();
        if (status.isNotEmpty())
            text (status, { 27, 686, 624, 34 }, 14.0f, ui::accentOrange);
        else
            text (clickHint, { 27, 686, 624, 34 }, 14.0f, ui::textBright);
        text (keyHint, { 27, 720, 620, 26 }, 13.0f, ui::textDim);
    }

    void paintNothingFound (const BlockText& text)
    {
        text ("No matching grooves", { 697, 325, 440, 48 }, 23.0f, ui::textBright, true);
        text ("Try a shorter search or clear the filters.", { 697, 375, 450, 35 }, 16.0f, ui::textDim);
    }

    void paintTrackRow (juce::Graphics& g, const BlockText& text, const GrooveBrowser& browser, const Sequence& s,
                        int track, int rowHeight)
    {
        const int y = detailRowY (track, rowHeight);
        const auto colour = ui::trackColour (track);
        // Text adds the block's left edge by itself, but shapes drawn straight through g need it
        // added here.
        const int a = text.left;
        g.setColour (colour);
        g.fillRoundedRectangle (juce::Rectangle<int> (a + 690, y + 4, 3, rowHeight - 8).toFloat(), 1.5f);

        const auto lane = s.lanes[(size_t) track];
        const auto& sounds = browser.getBank().sounds;
        // A lane without a matching sound in the bank gets an empty name; its steps are still
        // drawn.
        const auto name = lane >= 0 && lane < (int) sounds.size() ? sounds[(size_t) lane].name : juce::String();
        text (name, { 701, y, 177, rowHeight }, 13.0f, ui::textBright);

        const int steps = s.length();
        for (int i = 0; i < steps; ++i)
        {
            const auto cell = detailCell (i, steps, y, rowHeight).translated (a, 0);
            // Bit 2 of the step index switches the shade every four steps: 0 to 3 are light, 4 to
            // 7 dark, 8 to 11 light again.
            g.setColour ((i & 4) == 0 ? cellLight : ui::backgroundDeep);
            g.fillRect (cell);
            const auto& step = s.stepAt (track, i);
            if (step.on)
            {
                g.setColour (colour);
                g.fillRect (detailHitBar (cell, step.vel));
            }
        }
    }

    // Called only while getDetails returns a pattern, which means a program is selected and its
    // number can be used as an index.
    void paintDetails (juce::Graphics& g, const BlockText& text, const GrooveBrowser& browser, const Sequence& s)
    {
        const auto& catalogue = browser.getCatalogue();
        const int program = browser.getSelectedProgram();
        text (catalogue.styleLabel (program).toUpperCase(), { 690, 170, 452, 25 }, 13.0f, ui::accentOrange, true);
        const auto name = catalogue.name (program);
        text (name, { 690, 196, 454, 40 }, name.length() < 31 ? 23.0f : 18.0f, ui::textBright, true);
        // Tempos are indexed by program number, not by the row in the results.
        const auto facts = browser.getIndex().tempos[(size_t) program] + " BPM      /      " + juce::String (s.length())
                         + " steps      /      " + juce::String (s.swing) + "% swing";
        text (facts, { 690, 236, 450, 31 }, 15.0f, ui::textDim);
        text ("KIT", { 690, 276, 150, 25 }, 12.0f, ui::textDim, true);
        text ("PATTERN", { 886, 276, 227, 25 }, 12.0f, ui::textDim, true);

        // The cap also keeps the rows above the footer: they start at y 306 and share at most 335
        // pixels, so they end by 641 and the footer text starts at 644.
        const int rows = std::min (s.tracks, maxDetailTracks);
        const int rowHeight = detailRowHeight (rows);
        for (int t = 0; t < rows; ++t)
            paintTrackRow (g, text, browser, s, t, rowHeight);
    }

    void paintFooter (const BlockText& text, bool previewing)
    {
        if (previewing)
            text ("Previewing at factory tempo. Your pattern keeps its place.", { 690, 644, 453, 25 }, 13.0f,
                  ui::accentTeal);
        else
            text ("Rhythm only keeps your kit, tempo and mix.", { 690, 644, 453, 25 }, 13.0f, ui::textDim);
    }
} // namespace

void paintGrooveBrowser (juce::Graphics& g, const GrooveBrowser& browser)
{
    const int a = blockLeft (browser.getWidth());
    g.fillAll (overlayBackground);
    ui::drawPanel (g, outerCard.translated (a, 0).toFloat(), 0);
    ui::drawPanel (g, detailsCard.translated (a, 0).toFloat(), 1);

    const auto bar = progressBarIn (browser.getWidth());
    if (browser.isPreviewing())
    {
        g.setColour (ui::gridLine);
        g.fillRect (bar);
        g.setColour (ui::accentTeal);
        // The progress is already a pixel width, from 0 to the bar's 251. The panels painted above
        // have cleared the previous fill, so a restarted preview can shrink it.
        g.fillRect (bar.withWidth (browser.getPreviewProgress()));
    }
    // True when just the bar needs painting, as after a timer tick. The bar must be drawn before
    // this return, and none of the text areas below overlaps it.
    if (bar.contains (g.getClipBounds()))
        return;

    const BlockText text { g, a };
    paintHeader (text, browser);
    if (const auto* details = browser.getDetails())
        paintDetails (g, text, browser, *details);
    else
        paintNothingFound (text);
    paintFooter (text, browser.isPreviewing());
}

// The point given is the star's centre. The outer radius of 9.3 makes it about 19 pixels wide; a
// favourite is filled, others are outlined.
void paintFavouriteStar (juce::Graphics& g, float x, float y, bool favourite)
{
    juce::Path star;
    star.addStar ({ x, y }, 5, 4.7f, 9.3f);
    if (favourite)
    {
        g.setColour (ui::accentOrange);
        g.fillPath (star);
    }
    else
    {
        g.setColour (ui::textDim);
        g.strokePath (star, juce::PathStrokeType (1.0f));
    }
}

// The row is the position in the results and decides only the striping, while the program number
// looks up the name, bank, tempo and star. Even rows that aren't selected paint no background, so
// the list's own colour shows.
void paintGrooveRow (juce::Graphics& g, const GrooveBrowser& browser, int row, int program, int width, int height,
                     bool selected)
{
    if (selected)
        ui::drawCard (g, juce::Rectangle<int> (1, 1, width - 2, height - 2).toFloat(), ui::accentOrange, true, false,
                      false, 5.0f);
    else if (row % 2 == 1)
        g.fillAll (oddRow);

    // Centred on x 22, the star spans about 13 to 31 and so lies inside the 43 pixels where a
    // click toggles it.
    paintFavouriteStar (g, 22.0f, (float) height / 2.0f, browser.getFavourites().count (program) > 0);

    const auto& catalogue = browser.getCatalogue();
    ui::drawFittedText (g, catalogue.name (program), juce::Rectangle<int> (49, 0, 268, height), 14.0f, ui::textBright,
                        true);
    ui::drawFittedText (g, catalogue.bankNames()[catalogue.bankIndex (program)],
                        juce::Rectangle<int> (327, 0, 201, height), 14.0f, selected ? ui::textBright : ui::textDim);
    ui::drawFittedText (g, browser.getIndex().tempos[(size_t) program], juce::Rectangle<int> (537, 0, 63, height),
                        15.0f, selected ? ui::textBright : ui::accentOrange, true);
}
} // namespace quarn
