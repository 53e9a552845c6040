/*
 * Feeds raw MIDI bytes to the router and checks which action comes out, with its track and pitch,
 * for pad mode and for two banks. A table of named cases drives one parameterised test, and a
 * separate test walks the drum key lookup on its own.
 */
#include "engine/MidiMap.h"
#include "engine/MidiRouting.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using quarn::MidiAction;
using quarn::MidiInputMode;
using Kind = MidiAction::Kind;

struct RouteCase
{
    const char* what;
    MidiInputMode mode;
    std::vector<uint8_t> bytes;
    Kind kind;
    // Cases that leave these out expect no track, or the fixed pitch 60 that pads and drum keys
    // carry whatever note struck them.
    int track = -1;
    int pitch = 60;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description
// instead of its raw bytes.
void PrintTo (const RouteCase& c, std::ostream* os)
{
    *os << c.what;
}

class MidiRoutes : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P (MidiRoutes, MessageReachesItsTrack)
{
    const auto& c = GetParam();
    const auto action = quarn::routeMidi (c.bytes.data(), (int) c.bytes.size(), c.mode);
    EXPECT_EQ (action.kind, c.kind);
    // These two kinds address no single track, so the remaining fields are not compared.
    if (c.kind == Kind::none || c.kind == Kind::releaseAll)
        return;
    EXPECT_EQ (action.track, c.track);
    EXPECT_EQ (action.pitch, c.pitch);
}

// The values are the pad switch, the bank and the track count. Three tracks leave pad 5 beyond the
// pattern, yet it must still route.
const MidiInputMode padMode { true, 0, 3 };
const MidiInputMode bank0 { false, 0, 6 };
const MidiInputMode bank1 { false, 1, 20 };

// The low half of the status byte is the channel less one, so 0x99 is a note-on on channel 10 and
// 0x9A one on channel 11. In bank 1, note 46 has place 5 and would need track 15 + 5 = 20, but 20
// tracks end at 19, hence none.
INSTANTIATE_TEST_SUITE_P (
    MidiInput, MidiRoutes,
    ::testing::Values (
        RouteCase { "pad mode: note 40 is pad 5 beyond the tracks", padMode, { 0x99, 40, 100 }, Kind::pad, 4 },
        RouteCase { "pad mode: note 51 is pad 16", padMode, { 0x99, 51, 100 }, Kind::pad, 15 },
        RouteCase { "pad mode: note 52 is no pad nor drum key", padMode, { 0x99, 52, 100 }, Kind::none },
        RouteCase { "pad mode: note 60 falls to the drum keys", padMode, { 0x99, 60, 100 }, Kind::drumKey, 0 },
        RouteCase { "pad mode only maps channel 10", { true, 0, 6 }, { 0x90, 40, 100 }, Kind::none },
        RouteCase { "drum key 42 plays track 3", bank0, { 0x99, 42, 100 }, Kind::drumKey, 2 },
        RouteCase { "note 62 plays track 3 too", bank0, { 0x99, 62, 100 }, Kind::drumKey, 2 },
        RouteCase { "pad notes are drum keys without pad mode", bank0, { 0x99, 40, 100 }, Kind::none },
        RouteCase { "bank 1: note 36 plays track 16", bank1, { 0x99, 36, 100 }, Kind::drumKey, 15 },
        RouteCase { "bank 1: note 46 would be track 21", bank1, { 0x99, 46, 100 }, Kind::none },
        RouteCase { "channel 11 plays track 1 at pitch", bank0, { 0x9A, 72, 100 }, Kind::pitchedNote, 0, 72 },
        RouteCase { "channel 16 plays track 6", bank0, { 0x9F, 50, 100 }, Kind::pitchedNote, 5, 50 },
        RouteCase { "bank 1: channel 9 plays track 30", { false, 1, 40 }, { 0x98, 50, 1 }, Kind::pitchedNote, 29, 50 },
        RouteCase { "channel 1 without track 7 uses drum keys", bank0, { 0x90, 38, 100 }, Kind::drumKey, 1 },
        RouteCase { "channel 1 with track 7 is pitched", { false, 0, 7 }, { 0x90, 38, 100 }, Kind::pitchedNote, 6, 38 },
        RouteCase { "note-off releases its key", bank0, { 0x8A, 72, 0 }, Kind::releaseKey, 0, 72 },
        RouteCase { "note-on at velocity 0 is a note-off", bank0, { 0x9A, 72, 0 }, Kind::releaseKey, 0, 72 },
        RouteCase { "note-off on channel 10 releases nothing", bank0, { 0x89, 36, 0 }, Kind::none },
        RouteCase { "note-off without a pitched track", bank0, { 0x80, 38, 0 }, Kind::none },
        RouteCase { "all sound off", bank0, { 0xB3, 120, 0 }, Kind::releaseAll },
        RouteCase { "all notes off", bank0, { 0xB9, 123, 0 }, Kind::releaseAll },
        RouteCase { "other controllers", bank0, { 0xB0, 121, 0 }, Kind::none },
        RouteCase { "pitch bend", bank0, { 0xEA, 0, 64 }, Kind::none },
        RouteCase { "two-byte messages", bank0, { 0x99, 36 }, Kind::none },
        RouteCase { "longer messages", bank0, { 0x99, 36, 100, 0 }, Kind::none }));

TEST (MidiInput, EveryDrumKeyAndItsPlaceNoteReachTheirPlace)
{
    // Each place answers to two notes: place 2 to key 42 and to 60 + 2 = 62.
    for (int k = 0; k < quarn::tracksPerMidiBank; ++k)
    {
        EXPECT_EQ (quarn::drumKeyPlace (quarn::gmDrumKeys[(size_t) k]), k);
        EXPECT_EQ (quarn::drumKeyPlace (60 + k), k);
    }
    // Note 40 lies among the drum keys without being one, and 59 sits just below the second run.
    for (int note : { 0, 35, 40, 59, 127 })
        EXPECT_EQ (quarn::drumKeyPlace (note), -1) << note;
}
} // namespace
