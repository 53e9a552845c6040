/*
 * Checks how the rack turns values into text and back, which track it shows, and how its knobs,
 * switches, sends and cycle box are tied to the processor's parameters. The plain tests call the
 * free functions, while the fixture tests drive a real panel. There updateRack receives a pattern
 * and a track index, attaches the sends to that track and fills in its name and cycle, with -1
 * standing for no track. A test must therefore call it after building or editing a pattern, before
 * it reads those parts of the panel.
 */
#include "ui/PanelFixture.h"
#include "ui/RackPanel.h"

namespace quarn::uitest
{
namespace
{
    // The panel works on the rig's processor, while a typed cycle is only collected in cycles and
    // does not reach the pattern unless a test replaces the callback.
    struct RackPanelTest : PanelRig
    {
        RackPanel rack { processor };
        std::vector<int> cycles;

        RackPanelTest()
        {
            // The size is fixed because the test of the track line looks for pixels at set
            // coordinates of this layout.
            rack.setBounds (0, 0, 201, 631);
            rack.onCycleChange = [this] (int steps) { cycles.push_back (steps); };
        }

        // Every parameter the rack can touch, in a fixed order.
        std::vector<float> rackParameters()
        {
            std::vector<float> values;
            for (const auto& section : rackSections)
            {
                values.push_back (parameter (section.switchId));
                for (const char* id : section.knobIds)
                    values.push_back (parameter (id));
            }
            // Sends are read for the first four tracks, which includes the one shown where two
            // such lists are compared.
            for (int t = 0; t < 4; ++t)
                for (int s = 0; s < rackSectionCount; ++s)
                    values.push_back (parameter (sendParameterId (s, t)));
            return values;
        }

        // Types into the "Track cycle" box.
        void typeCycle (const juce::String& text)
        {
            // The slider's text box is a Label among its children. Setting its text with
            // notification takes the same way as a finished entry by hand, and the synchronous
            // form has the callback done before this returns.
            for (auto* child : rack.cycleSlider().getChildren())
                if (auto* box = dynamic_cast<juce::Label*> (child))
                    box->setText (text, juce::sendNotificationSync);
        }
    };
} // namespace

// Whole-number units are rounded, so 284.6 reads 285 and 22.4 reads 22, while the tail keeps two
// decimals even for 4.0.
TEST (RackValues, EachKnobPrintsItsUnit)
{
    struct Case
    {
        const char* id;
        double value;
        const char* text;
    };
    for (const auto& c :
         { Case { "echoTime", 3.0, "3/16" }, Case { "bits", 7.0, "7 bit" }, Case { "hold", 6.0, "6 smp" },
           Case { "delayMs", 284.6, "285 ms" }, Case { "tail", 1.15, "1.15 s" }, Case { "tail", 4.0, "4.00 s" },
           Case { "drive", 22.4, "22%" }, Case { "hallMix", 38.0, "38%" }, Case { "echoFeedback", 84.6, "85%" } })
        EXPECT_EQ (rackValueText (c.id, c.value), c.text) << c.id;
}

// Zero means that the track has no cycle of its own, and it is shown as a word. Reading that word
// back gives 0 again, and numbers outside the range are held to 0 and maxCycle.
TEST (RackValues, TheCycleBoxReadsZeroAsPattern)
{
    EXPECT_EQ (cycleText (0.0), "Pattern");
    EXPECT_EQ (cycleText (16.0), "16");
    EXPECT_EQ (cycleFromText ("16"), 16.0);
    EXPECT_EQ (cycleFromText ("Pattern"), 0.0);
    EXPECT_EQ (cycleFromText ("5000"), (double) maxCycle);
    EXPECT_EQ (cycleFromText ("-3"), 0.0);
}

// The flag chooses between the selected track, the third argument, and the selected pad, the
// fourth. The pad is returned even when it lies beyond the tracks, as 9 of 3 does, but with no
// tracks at all both views give -1.
TEST (RackValues, WithoutTracksTheRackShowsNoTrackInEveryView)
{
    Sequence empty;
    empty.tracks = 0;
    EXPECT_EQ (rackTrack (empty, false, 0, 5), -1);
    EXPECT_EQ (rackTrack (empty, true, 0, 5), -1);
    Sequence three;
    three.tracks = 3;
    EXPECT_EQ (rackTrack (three, false, 2, 9), 2);
    EXPECT_EQ (rackTrack (three, true, 2, 9), 9) << "the pads view shows the pad, track or not";
}

// Both arguments count from zero, section first, and the number in the id is the track plus one:
// track 2 of section 2 is "toEcho3".
TEST (RackValues, SendIdsCountTracksFromOne)
{
    EXPECT_EQ (sendParameterId (0, 0), "toDrive1");
    EXPECT_EQ (sendParameterId (2, 2), "toEcho3");
    EXPECT_EQ (sendParameterId (5, 255), "toReverb256");
}

TEST_F (RackPanelTest, KnobsAndSwitchesAreBoundToTheirEffectParameters)
{
    for (int s = 0; s < rackSectionCount; ++s)
    {
        const auto& section = rackSections[(size_t) s];
        // A switch parameter is a float, and from 0.5 upwards it counts as on.
        EXPECT_EQ (rack.switchButton (s).getToggleState(), parameter (section.switchId) >= 0.5f) << section.name;
        EXPECT_EQ (rack.switchButton (s).getTooltip(), "Enable " + juce::String (section.name));
        for (int k = 0; k < 3; ++k)
        {
            auto& knob = rack.knob (s, k);
            EXPECT_EQ (knob.getName(), section.knobIds[(size_t) k]);
            EXPECT_FLOAT_EQ ((float) knob.getValue(), parameter (section.knobIds[(size_t) k])) << knob.getName();
        }
    }
    // So far the controls were compared with the parameters. From here the other direction is
    // tried, a control being moved and the parameter having to follow.
    rack.knob (4, 0).setValue (500.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (parameter ("delayMs"), 500.0f);
    rack.switchButton (3).setToggleState (false, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (parameter ("crushOn"), 0.0f);
}

TEST_F (RackPanelTest, SectionButtonsShowOneSectionAndNeverChangeAParameter)
{
    makePattern (4);
    rack.updateRack (pattern(), 1);
    const auto before = rackParameters();
    // Section 5 comes twice in a row: pressing the button of the open section must leave it open,
    // not close it.
    for (int s : { 3, 0, 5, 5, 1 })
    {
        // The handler is called directly, without a click on the button, so the toggle states
        // checked below have to be set by the panel itself.
        rack.sectionButton (s).onClick();
        EXPECT_EQ (rack.selectedSection(), s);
        for (int other = 0; other < rackSectionCount; ++other)
        {
            EXPECT_EQ (rack.sectionButton (other).getToggleState(), other == s);
            EXPECT_EQ (rack.switchButton (other).isVisible(), other == s);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ (rack.knob (other, k).isVisible(), other == s);
        }
    }
    EXPECT_EQ (rackParameters(), before);
}

TEST_F (RackPanelTest, WithNoTrackTheSendsAndTheCycleAreOff)
{
    makePattern (0);
    // Pad 3 is asked for in the pads view, yet without any tracks the result is -1, so the rack
    // has no track to attach to.
    rack.updateRack (pattern(), rackTrack (pattern(), true, 0, 3));
    EXPECT_EQ (rack.shownTrack(), -1);
    EXPECT_TRUE (rack.shownName().isEmpty());
    EXPECT_FALSE (rack.cycleSlider().isEnabled());
    const auto before = rackParameters();
    for (int s = 0; s < rackSectionCount; ++s)
    {
        EXPECT_FALSE (rack.sendSlider (s).isEnabled());
        // The sliders are moved from code although they are disabled. If one were still attached
        // to a track, its parameter would change and the comparison below would fail.
        rack.sendSlider (s).setValue (42.0, juce::sendNotificationSync);
    }
    EXPECT_EQ (rackParameters(), before) << "no send is attached without a track";
}

TEST_F (RackPanelTest, WithoutATrackTheSendsRestAtZeroInsteadOfTheLastTracksLevels)
{
    makePattern (3);
    processor.setParameterNotifyingHost ("toRoom2", 80.0f);
    rack.updateRack (pattern(), 1);
    EXPECT_EQ (rack.sendSlider (1).getValue(), 80.0);
    // The sends have to let go of the track before they are set to 0. A slider that is still
    // attached would write the 0 into "toRoom2" and lose the track's 80.
    rack.updateRack (pattern(), -1);
    for (int s = 0; s < rackSectionCount; ++s)
        EXPECT_EQ (rack.sendSlider (s).getValue(), 0.0) << s;
    EXPECT_FLOAT_EQ (parameter ("toRoom2"), 80.0f) << "the track keeps its level";
    // Showing the track again reads the level back from the parameter, which kept it all the
    // while.
    rack.updateRack (pattern(), 1);
    EXPECT_EQ (rack.sendSlider (1).getValue(), 80.0);
}

TEST_F (RackPanelTest, SendsFollowTheShownTrack)
{
    makePattern (6);
    processor.setParameterNotifyingHost ("toEcho3", 25.0f);
    processor.setParameterNotifyingHost ("toEcho5", 75.0f);
    // Track index 2 is number 3 in the ids and section 2 is the echo, so this slider now stands
    // for "toEcho3".
    rack.updateRack (pattern(), 2);
    EXPECT_EQ (rack.sendSlider (2).getValue(), 25.0);
    rack.sendSlider (2).setValue (55.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (parameter ("toEcho3"), 55.0f);

    rack.updateRack (pattern(), 4);
    EXPECT_EQ (rack.sendSlider (2).getValue(), 75.0);
    rack.sendSlider (2).setValue (10.0, juce::sendNotificationSync);
    // After the change of track the same slider writes to "toEcho5", and the 55 set earlier must
    // stay. An old attachment left in place would overwrite it with 10.
    EXPECT_FLOAT_EQ (parameter ("toEcho5"), 10.0f);
    EXPECT_FLOAT_EQ (parameter ("toEcho3"), 55.0f);
    for (int s = 0; s < rackSectionCount; ++s)
        EXPECT_TRUE (rack.sendSlider (s).isEnabled());
}

TEST_F (RackPanelTest, SendsAreAttachedAgainOnlyWhenTheTrackChanges)
{
    makePattern (6);
    rack.updateRack (pattern(), 2);
    // A value the parameter does not have: a new attachment would replace it.
    rack.sendSlider (0).setValue (12.0, juce::dontSendNotification);
    // The same track again must keep the attachments. Attaching would load the parameter's value
    // into the slider and replace the 12.
    rack.updateRack (pattern(), 2);
    EXPECT_EQ (rack.sendSlider (0).getValue(), 12.0);
    rack.updateRack (pattern(), 3);
    // With a new track the slider has to drop the 12 and take the level of track index 3, whose id
    // ends in 4.
    EXPECT_FLOAT_EQ ((float) rack.sendSlider (0).getValue(), parameter ("toDrive4"));
}

TEST_F (RackPanelTest, AStepTrackShowsItsSoundAndCycle)
{
    makePattern (3);
    // The cycle is set in the pattern before updateRack, which must show it without calling
    // onCycleChange. Otherwise merely showing a track would be reported as a change.
    processor.edit ([] (Sequence& s) { s.cycle[1] = 12; });
    rack.updateRack (pattern(), 1);
    EXPECT_EQ (rack.shownName(), "Sound 21");
    EXPECT_TRUE (rack.cycleSlider().isEnabled());
    EXPECT_EQ (rack.cycleSlider().getValue(), 12.0);
    EXPECT_TRUE (cycles.empty()) << "showing the cycle is no change";

    // A pad beyond the tracks shows its default sound.
    rack.updateRack (pattern(), 9);
    // Index 9 has no track among three, so the name comes from the table of default pad sounds.
    EXPECT_EQ (rack.shownName(), "Sound " + juce::String (defaultPadLanes[9]));
    EXPECT_EQ (rack.cycleSlider().getTextFromValue (0.0), "Pattern");
}

// A clip track keeps its sends, since they work on any track, but its cycle box is off. A clip
// without a name is shown as "Empty audio".
TEST_F (RackPanelTest, AnAudioTrackShowsItsClipWithUsableSendsAndNoCycle)
{
    makePattern (3);
    makeAudioTrack (0, "Vocal chop");
    makeAudioTrack (1, {});
    rack.updateRack (pattern(), 0);
    EXPECT_EQ (rack.shownName(), "Vocal chop");
    EXPECT_FALSE (rack.cycleSlider().isEnabled());
    EXPECT_TRUE (rack.sendSlider (5).isEnabled());
    rack.updateRack (pattern(), 1);
    EXPECT_EQ (rack.shownName(), "Empty audio");
}

TEST_F (RackPanelTest, TypingIntoTrackCycleSetsTheCycle)
{
    makePattern (3);
    // This replaces the fixture's callback with one that also hands the number to the session,
    // closing the way from the text box to the pattern.
    rack.onCycleChange = [this] (int steps) {
        cycles.push_back (steps);
        session.setTrackCycle (steps);
    };
    // setTrackCycle takes no track and works on the selected one, so the selection has to match
    // the track the rack shows.
    session.setSelectedTrack (2);
    rack.updateRack (pattern(), 2);
    typeCycle ("16");
    // Exactly one call is expected for one entry, although the text passes through the label and
    // the slider.
    EXPECT_EQ (cycles, std::vector<int> { 16 });
    EXPECT_EQ (pattern().cycle[2], 16);
    // Typing 0 takes the cycle away again, and the box then reads "Pattern" instead of a number.
    typeCycle ("0");
    EXPECT_EQ (pattern().cycle[2], 0);
    EXPECT_EQ (rack.cycleSlider().getTextFromValue (rack.cycleSlider().getValue()), "Pattern");
}

TEST_F (RackPanelTest, TheTrackLineIsDrawnInTheTracksColour)
{
    makePattern (4);
    const auto colourPixels = [this] (juce::Colour colour) {
        const auto image = paintOf (rack);
        int count = 0;
        // The search is limited to the strip of the track line, 183 by 23 px, so the same colour
        // elsewhere in the rack is not counted.
        for (int y = 282; y < 305; ++y)
            for (int x = 10; x < 193; ++x)
            {
                const auto p = image.getPixelAt (x, y);
                // The comparison applies to the sum of the three channel differences and adds 1
                // for a near match. The margin lets slightly blended edge pixels of the text count
                // as well.
                count += std::abs (p.getRed() - colour.getRed()) + std::abs (p.getGreen() - colour.getGreen())
                           + std::abs (p.getBlue() - colour.getBlue())
                       < 24;
            }
        return count;
    };
    rack.updateRack (pattern(), 3);
    EXPECT_GT (colourPixels (juce::Colour (0xFF70BCFF)), 10) << "track 4 in its palette colour";
    // Without a track not one pixel of that colour may remain, which also shows that the count
    // above came from the track line.
    rack.updateRack (pattern(), -1);
    EXPECT_EQ (colourPixels (juce::Colour (0xFF70BCFF)), 0);
}
} // namespace quarn::uitest
