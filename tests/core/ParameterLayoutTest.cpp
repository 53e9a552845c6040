/*
 * Pins down what a host can observe of the parameters: their positions, ranges, defaults, version
 * hints and text forms. One test follows the declared table into the JUCE objects of a fresh
 * Processor, while the spot values are typed in by hand, so a wrong table cannot vouch for itself.
 * The tests share no state, and each one that needs a Processor builds its own and starts from the
 * defaults.
 */
#include "core/ParameterLayout.h"
#include "core/Processor.h"

#include <gtest/gtest.h>

namespace
{
using quarn::Processor;

juce::RangedAudioParameter* ranged (Processor& p, const juce::String& id)
{
    return p.getState().getParameter (id);
}

TEST (ParameterLayout, HostSeesAllParametersInTableOrder)
{
    Processor processor;
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), quarn::params::parameterCount);

    // The host list holds base class pointers, so the cast is what reaches the string id. The
    // boundaries below follow from the spacing: lanes 7 to 15 take nine slots each, so solo15 sits
    // at 72 + 8 * 9 = 144 and echoTime follows at 145.
    auto idAt = [&] (int i) { return dynamic_cast<juce::RangedAudioParameter*> (parameters[i])->getParameterID(); };
    // Every group boundary of the layout.
    const std::pair<int, const char*> boundaries[] = {
        { 0, "tune1" },       { 1, "decay1" },       { 17, "volume6" },       { 18, "drive" },     { 27, "bpm" },
        { 28, "toDrive1" },   { 33, "solo1" },       { 63, "solo6" },         { 64, "tune7" },     { 72, "solo7" },
        { 144, "solo15" },    { 145, "echoTime" },   { 152, "crushOn" },      { 153, "tune16" },   { 2321, "solo256" },
        { 2322, "toDelay1" }, { 2323, "toReverb1" }, { 2833, "toReverb256" }, { 2834, "delayMs" }, { 2841, "reverbOn" },
        { 2842, "pan1" },     { 3097, "pan256" },    { 3098, "punch" },
    };
    for (const auto& [index, id] : boundaries)
        EXPECT_EQ (idAt (index), id) << "at " << index;

    for (int i = 0; i < parameters.size(); ++i)
        EXPECT_EQ (parameters[i]->getParameterIndex(), i);
}

// Every row of the declared table reaches JUCE's parameter objects unchanged.
TEST (ParameterLayout, RangesDefaultsStepsAndVersionsMatchTheTable)
{
    Processor processor;
    for (const auto& spec : quarn::params::table())
    {
        auto* p = ranged (processor, spec.id);
        ASSERT_NE (p, nullptr) << spec.id;
        EXPECT_EQ (p->getName (100), spec.name) << spec.id;
        EXPECT_EQ (p->getVersionHint(), spec.version) << spec.id;
        const auto& range = p->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, spec.minimum) << spec.id;
        EXPECT_FLOAT_EQ (range.end, spec.maximum) << spec.id;
        EXPECT_FLOAT_EQ (range.skew, 1.0f) << spec.id;
        // A toggle is judged by its class and its step is not compared; other kinds must carry the
        // table's step as the range interval.
        if (spec.kind == quarn::params::Kind::toggle)
            EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (p), nullptr) << spec.id;
        else
            EXPECT_FLOAT_EQ (range.interval, spec.step) << spec.id;
        // JUCE gives the default normalised to 0..1, so it is converted back first. In a range of
        // -60 to 6 a default of -3 becomes 57 / 66, about 0.864, and the tolerance allows for the
        // float rounding of the round trip.
        EXPECT_NEAR (range.convertFrom0to1 (p->getDefaultValue()), spec.defaultValue, 1e-4) << spec.id;
    }
}

struct Row
{
    const char* id;
    const char* name;
    float minimum, maximum, step, defaultValue;
    int version;
};

// Spot values of the table, written out independently of the code that builds it.
TEST (ParameterLayout, SpotValues)
{
    const Row rows[] = {
        { "decay3", "Lane 3 Decay", 5, 100, 0.1f, 76, 1 },
        { "decay4", "Lane 4 Decay", 5, 100, 0.1f, 88, 1 },
        { "volume1", "Lane 1 Volume", -60, 6, 0.1f, -3, 1 },
        { "volume3", "Lane 3 Volume", -60, 6, 0.1f, -6, 1 },
        { "volume5", "Lane 5 Volume", -60, 6, 0.1f, -5, 1 },
        { "volume7", "Lane 7 Volume", -60, 6, 0.1f, -5, 1 },
        { "tune200", "Lane 200 Tune", -24, 24, 0.1f, 0, 1 },
        { "toDrive12", "Lane 12 Drive Send", 0, 100, 0.1f, 100, 1 },
        { "toRoom40", "Lane 40 Room Send", 0, 100, 0.1f, 100, 1 },
        { "toEcho12", "Lane 12 Echo Send", 0, 100, 0.1f, 0, 1 },
        { "toReverb12", "Lane 12 Reverb Send", 0, 100, 0.1f, 0, 1 },
        { "mute4", "Lane 4 mute", 0, 1, 1, 0, 2 },
        { "tail", "Room Decay", 0.15f, 4, 0.01f, 1.15f, 1 },
        { "bpm", "Internal Tempo", 40, 260, 0.1f, 124, 1 },
        { "echoFeedback", "Echo Feedback", 0, 85, 1, 38, 1 },
        { "echoOn", "echoOn", 0, 1, 1, 1, 2 },
        { "delayMix", "Stereo Delay Return", 0, 100, 1, 40, 1 },
        { "reverbOn", "reverbOn", 0, 1, 1, 1, 3 },
        { "pan17", "Lane 17 Pan", -100, 100, 1, 0, 6 },
        { "punch", "Master Punch", -100, 100, 1, 0, 1 },
    };
    for (const auto& row : rows)
    {
        const auto* spec = quarn::params::find (row.id);
        ASSERT_NE (spec, nullptr) << row.id;
        EXPECT_EQ (spec->name, row.name);
        EXPECT_FLOAT_EQ (spec->minimum, row.minimum) << row.id;
        EXPECT_FLOAT_EQ (spec->maximum, row.maximum) << row.id;
        EXPECT_FLOAT_EQ (spec->step, row.step) << row.id;
        EXPECT_FLOAT_EQ (spec->defaultValue, row.defaultValue) << row.id;
        EXPECT_EQ (spec->version, row.version) << row.id;
    }
    // Lanes end at 256, so one past the last must find nothing.
    EXPECT_EQ (quarn::params::find ("tune257"), nullptr);
}

// Halves round to the even neighbour: 2.5 shows as 2% and 3.5 as 4%, while -0.5 becomes zero and
// so C, with no side. Reading is more lenient: a bare number goes right, a minus sign goes left,
// and L in either case means left without flipping an existing minus, so "-30 l" is still -30.
TEST (ParameterLayout, PanTextBothWays)
{
    using quarn::params::panFromText;
    using quarn::params::panToText;
    const std::pair<float, const char*> shown[] = { { 0.0f, "C" },  { 18.0f, "18% R" },  { -11.0f, "11% L" },
                                                    { 0.4f, "C" },  { 2.5f, "2% R" },    { 3.5f, "4% R" },
                                                    { -0.5f, "C" }, { 100.0f, "100% R" } };
    for (const auto& [value, text] : shown)
        EXPECT_EQ (panToText (value), text) << value;

    const std::pair<const char*, float> read[] = { { "30 L", -30.0f },  { "30", 30.0f },    { "18% L", -18.0f },
                                                   { "-30 l", -30.0f }, { "27% R", 27.0f }, { "C", 0.0f },
                                                   { "-5", -5.0f } };
    for (const auto& [text, value] : read)
        EXPECT_FLOAT_EQ (panFromText (text), value) << text;
}

TEST (ParameterLayout, PanParametersUseTheTextForm)
{
    Processor processor;
    EXPECT_EQ (ranged (processor, "pan3")->getCurrentValueAsText(), "18% L");
    EXPECT_EQ (ranged (processor, "pan4")->getCurrentValueAsText(), "18% R");
    auto* pan = ranged (processor, "pan1");
    // getValueForText answers in 0..1, so the result goes back through the range: -30 in -100..100
    // is 0.35.
    EXPECT_NEAR (pan->convertFrom0to1 (pan->getValueForText ("30 L")), -30.0f, 1e-4);
}

// A host may send a switch any value from 0 to 1, but reading it back must give exactly 0 or 1:
// 0.7 becomes 1 and 0.3 becomes 0. driveOn is not touched here and shows its default of on.
TEST (ParameterLayout, SwitchReportsWholeValues)
{
    Processor processor;
    auto* mute = ranged (processor, "mute1");
    mute->setValueNotifyingHost (0.7f);
    EXPECT_EQ (mute->getValue(), 1.0f);
    mute->setValueNotifyingHost (0.3f);
    EXPECT_EQ (mute->getValue(), 0.0f);
    EXPECT_EQ (ranged (processor, "driveOn")->getValue(), 1.0f);
}
} // namespace
