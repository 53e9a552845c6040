/*
 * Checks how a Sequence is written to a ValueTree and read back, with lane sounds named through a
 * fixture bank. Attributes carry the scalars, a Page child packs the steps of one block as Base64
 * records of eight bytes, and a Note child sets a single step. Scalars out of range are clamped,
 * whereas a faulty Page fails the whole read and must leave the target as it was. Most tests build
 * a small tree and pass it to the fixture's read, or to expectRefused, which starts from an edited
 * pattern so that a half-applied read would be noticed.
 */
#include "core/SequenceTree.h"
#include "library/Programs.h"
#include "support/TreeFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace quarn;
using quarn::testing::fixtureBank;
using quarn::testing::samePattern;
using quarn::testing::untouched;

juce::String encode (const std::vector<uint8_t>& bytes)
{
    return juce::Base64::toBase64 (bytes.data(), bytes.size());
}

juce::ValueTree pageElement (int block, const juce::String& events)
{
    juce::ValueTree page ("Page");
    page.setProperty ("b", block, nullptr);
    page.setProperty ("events", events, nullptr);
    return page;
}

// A pattern that was edited before: reading into it must either replace it
// whole or leave it alone.
Sequence editedPattern()
{
    Sequence s;
    s.setTitle ("before");
    s.count = 3;
    s.tracks = 9;
    s.swing = 40;
    // Pages are indexed by track and then step: this is block 1, track 2, step 3.
    s.pageForWrite (1)[2][3].on = true;
    return s;
}

struct SequenceTree : ::testing::Test
{
    Bank bank = fixtureBank();

    bool read (const juce::ValueTree& tree, Sequence& target) { return readSequenceTree (tree, bank, target); }

    // A minimal tree of 4 tracks with one "Page" child.
    juce::ValueTree treeWithPage (const std::vector<uint8_t>& records)
    {
        // With 4 tracks the first byte of a record may be 0 to 3. The page is always block 0.
        juce::ValueTree tree ("Sequence");
        tree.setProperty ("tracks", 4, nullptr);
        tree.appendChild (pageElement (0, encode (records)), nullptr);
        return tree;
    }

    void expectRefused (const juce::ValueTree& tree)
    {
        Sequence target = editedPattern();
        // The copy is taken before the read, so it keeps the state that a refused read must leave
        // behind.
        const Sequence before = target;
        EXPECT_FALSE (read (tree, target));
        EXPECT_TRUE (untouched (before, target));
    }
};

TEST_F (SequenceTree, DefaultPatternWritesNoPageAndReadsBackIdentical)
{
    const Sequence original;
    const auto tree = writeSequenceTree (original, bank);
    EXPECT_EQ (tree.getType().toString(), "Sequence");
    EXPECT_EQ (tree.getNumChildren(), 0);

    // Reading into an edited pattern shows that success replaces it whole: the tree has no Page,
    // so the step set in block 1 has to disappear too.
    Sequence back = editedPattern();
    ASSERT_TRUE (read (tree, back));
    EXPECT_TRUE (samePattern (original, back));
}

TEST_F (SequenceTree, AttributesAreWrittenInTheirOrder)
{
    Sequence s;
    s.tracks = 2;
    const auto tree = writeSequenceTree (s, bank);
    juce::StringArray names;
    // The order is compared as one string, so moving, adding or dropping an attribute fails here.
    // The per-track cycle and lane entries stop at the two tracks in use.
    for (int i = 0; i < tree.getNumProperties(); ++i)
        names.add (tree.getPropertyName (i).toString());
    EXPECT_EQ (names.joinIntoString (" "),
               "title count bar program loopBlock host midiOnly padMidi swing midiBank cycle0 cycle1 "
               "tracks length rangeStart rangeEnd lane0 lane1");
    // A lane is stored as the name of its sound, not as its bank number, so the reader has to look
    // it up again.
    EXPECT_EQ (tree["lane1"].toString(), "Snare A");
    EXPECT_EQ ((int) tree["length"], 16);
}

TEST_F (SequenceTree, EditedPatternSurvivesTheXmlRoundTrip)
{
    Sequence s;
    s.setTitle ("Night Shift \xc3\xa9");
    s.count = 3;
    // Three blocks with 7 steps in the last make 2 * 16 + 7 = 39 steps, which leaves the range 4
    // to 30 inside the pattern.
    s.lastBlockSteps = 7;
    s.bar = 2;
    s.program = 5;
    s.tracks = 12;
    s.rangeStart = 4;
    s.rangeEnd = 30;
    s.swing = 57;
    s.midiBank = 0;
    s.cycle[3] = 12;
    s.cycle[11] = 1024;
    s.loopBlock = true;
    s.host = false;
    s.midiOnly = true;
    s.padMidi = true;
    s.lanes[7] = 9;
    s.lanes[11] = 8;
    auto& first = s.pageForWrite (0);
    // These two steps sit at opposite ends of the field ranges: velocity 127 and 1, chance 0 and
    // 100, shift -45 and 45, repeat 8 and 1, pitch 0 and 127, length 16 and 1.
    first[0][0] = { true, 127, 0, -45, 8, 0, 16 };
    first[11][15] = { true, 1, 100, 45, 1, 127, 1 };
    first[5][2].vel = 30; // off, but edited: must survive
    // Step 6 of block 2 is pattern step 2 * 16 + 6 = 38, the last one of the 39.
    s.pageForWrite (2)[3][6].on = true;
    s.pageForWrite (40); // a page of empty steps writes nothing

    const auto tree = writeSequenceTree (s, bank);
    // Blocks 0 and 2 have something to store, block 40 does not, hence two children.
    EXPECT_EQ (tree.getNumChildren(), 2);

    // Going through text turns the typed properties into strings, so the reader must also parse
    // numbers and flags from text, as it would for a saved document.
    auto xml = tree.createXml();
    ASSERT_NE (xml, nullptr);
    auto parsed = juce::parseXML (xml->toString());
    ASSERT_NE (parsed, nullptr);

    Sequence back;
    ASSERT_TRUE (read (juce::ValueTree::fromXml (*parsed), back));
    EXPECT_TRUE (samePattern (s, back));
}

// One row of inputs and results. The inputs are text so that a row can hold numbers too big for an
// int or no number at all, and a null pointer means the attribute is left out.
struct LengthCase
{
    const char* count;
    const char* length;
    const char* bar;
    int expectedCount, expectedLast, expectedBar;
};

// A given length sets both block fields: 20 steps are 16 + 4, so count 4 becomes 2, the last block
// has 4 steps and bar 3 drops to 1. Lengths stay within 1 and 64 * 16 = 1024, so 5000 gives 64
// full blocks, and text without a number counts as 0 and ends up as 1. Without a length the last
// block is full.
TEST_F (SequenceTree, LengthWinsOverCount)
{
    const LengthCase cases[] = {
        { "4", nullptr, "3", 4, 16, 3 },
        { "4", "20", "3", 2, 4, 1 },
        { nullptr, "0", nullptr, 1, 1, 0 },
        { nullptr, "-7", nullptr, 1, 1, 0 },
        { nullptr, "5000", "70", 64, 16, 0 }, // "bar" is first clamped to the one block of "count"
        { "64", "5000", "70", 64, 16, 63 },
        { "99", nullptr, nullptr, 64, 16, 0 },
        { "0", nullptr, "5", 1, 16, 0 },
        { "99999999999", nullptr, nullptr, 64, 16, 0 },
        { nullptr, "-99999999999", nullptr, 1, 1, 0 },
        { "2", "garbage", nullptr, 1, 1, 0 },
    };
    for (const auto& c : cases)
    {
        juce::ValueTree tree ("Sequence");
        if (c.count != nullptr)
            tree.setProperty ("count", c.count, nullptr);
        if (c.length != nullptr)
            tree.setProperty ("length", c.length, nullptr);
        if (c.bar != nullptr)
            tree.setProperty ("bar", c.bar, nullptr);
        Sequence s;
        ASSERT_TRUE (read (tree, s));
        // Streaming a null char pointer is fine here, since GoogleTest's message class prints it
        // as (null).
        EXPECT_EQ (s.count, c.expectedCount) << c.count << " " << c.length;
        EXPECT_EQ (s.lastBlockSteps, c.expectedLast) << c.count << " " << c.length;
        EXPECT_EQ (s.bar, c.expectedBar) << c.count << " " << c.length;
    }
}

TEST_F (SequenceTree, ScalarsAreClampedNeverRefused)
{
    juce::ValueTree tree ("Sequence");
    tree.setProperty ("tracks", "4294967302", nullptr); // would wrap to 6
    tree.setProperty ("swing", 250, nullptr);
    tree.setProperty ("midiBank", -3, nullptr);
    tree.setProperty ("program", 100000, nullptr);
    tree.setProperty ("cycle0", 5000, nullptr);
    tree.setProperty ("cycle1", -1, nullptr);
    // Gives the range its upper limit: both ends are held within 0 and 40, and the end may equal
    // the length.
    tree.setProperty ("length", 40, nullptr);
    tree.setProperty ("rangeStart", 30, nullptr);
    tree.setProperty ("rangeEnd", 12, nullptr);
    tree.setProperty ("title", juce::String::repeatedString ("\xc3\xa9", 100000), nullptr);

    Sequence s;
    ASSERT_TRUE (read (tree, s));
    EXPECT_EQ (s.tracks, 256);
    EXPECT_EQ (s.swing, 100);
    EXPECT_EQ (s.midiBank, 0);
    EXPECT_EQ (s.program, programNames().size() - 1);
    EXPECT_EQ (s.cycle[0], 1024);
    EXPECT_EQ (s.cycle[1], 0);
    EXPECT_EQ (s.rangeStart, 30);
    EXPECT_EQ (s.rangeEnd, 30); // below the start reads as the start
    const std::string title = s.titleText();
    // 254 bytes are 127 characters of two bytes each. One byte more would keep half a character
    // and fail the UTF-8 check below.
    EXPECT_EQ (title.size(), 254u); // whole two-byte characters only
    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (title.c_str(), (int) title.size()));

    tree.setProperty ("rangeStart", -5, nullptr);
    tree.setProperty ("rangeEnd", 900, nullptr);
    ASSERT_TRUE (read (tree, s));
    EXPECT_EQ (s.rangeStart, 0);
    // 900 is cut to the pattern length of 40, not to the longest possible pattern.
    EXPECT_EQ (s.rangeEnd, 40);
}

TEST_F (SequenceTree, LanesResolveByNameThroughTheBank)
{
    juce::ValueTree tree ("Sequence");
    tree.setProperty ("tracks", 8, nullptr);
    tree.setProperty ("lane0", "Conga A", nullptr);
    // A name the bank does not know falls back to the track's own number, here 1. Track 2, which
    // has no lane attribute, does the same.
    tree.setProperty ("lane1", "No Such Sound", nullptr);
    tree.setProperty ("lane3", "TR-606 Mod Bass 01", nullptr); // renamed sound
    tree.setProperty ("lane7", "Cowbell A", nullptr);
    tree.setProperty ("lane8", "Cowbell A", nullptr); // beyond the tracks
    Sequence s;
    ASSERT_TRUE (read (tree, s));
    EXPECT_EQ (s.lanes[0], 9);
    EXPECT_EQ (s.lanes[1], 1);
    EXPECT_EQ (s.lanes[2], 2);
    EXPECT_EQ (s.lanes[3], 8);
    EXPECT_EQ (s.lanes[7], 7);
    // The name at lane8 would resolve to 7, so the 0 shows that attributes past the track count
    // are not read.
    EXPECT_EQ (s.lanes[8], 0);
}

// The bytes of a record are track, step, velocity, chance, shift, repeat, pitch and length. Adding
// 16 to the step byte marks the step as on, so 20 is step 4 on and 4 is step 4 off. The shift is
// stored with 45 added: 40 reads as -5 and 55 as 10.
TEST_F (SequenceTree, RecordSetsOnFlagFromItsStepByte)
{
    Sequence s;
    ASSERT_TRUE (read (treeWithPage ({ 2, 20, 90, 50, 40, 3, 100, 9, 1, 4, 17, 60, 55, 2, 70, 12 }), s));
    EXPECT_EQ (s.pageAt (0)[2][4], (Step { true, 90, 50, -5, 3, 100, 9 }));
    EXPECT_EQ (s.pageAt (0)[1][4], (Step { false, 17, 60, 10, 2, 70, 12 }));
    // A revision other than 0 marks the block as having been given a page by the read.
    EXPECT_NE (s.revisions[0], 0u);
}

TEST_F (SequenceTree, EveryOutOfRangeRecordByteRefusesTheRead)
{
    const std::vector<uint8_t> good { 0, 0, 100, 100, 45, 1, 60, 4 };
    struct Bad
    {
        size_t byte;
        uint8_t value;
    };
    // The values sit outside the accepted ranges, mostly by one: track below 4, step byte below
    // 32, velocity 1 to 127, chance up to 100, shift byte up to 90, repeat 1 to 8, pitch up to
    // 127, length 1 to 16.
    const Bad cases[] = { { 0, 4 },  { 0, 255 }, { 1, 32 }, { 2, 0 },   { 2, 128 }, { 3, 101 },
                          { 4, 91 }, { 5, 0 },   { 5, 9 },  { 6, 128 }, { 7, 0 },   { 7, 17 } };
    for (const auto& c : cases)
    {
        auto records = good;
        // The first record stays good, so a reader that stored records as it went would have
        // changed the target by the time it met the second.
        records.insert (records.end(), good.begin(), good.end());
        records[8 + c.byte] = c.value; // the second record is the bad one
        // The cast makes the trace show a number, since a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE (::testing::Message() << "byte " << c.byte << " = " << (int) c.value);
        expectRefused (treeWithPage (records));
    }
}

TEST_F (SequenceTree, MalformedEventsRefuseTheRead)
{
    // The cases fail at different stages. The first is proper Base64 whose 12 bytes do not divide
    // into records, the next five are faulty as text, and the last two test the size limit: one
    // character too many, then the permitted length without padding, which decodes to one byte
    // more than a full page.
    const juce::String cases[] = {
        encode (std::vector<uint8_t> (12, 1)),                // not a multiple of 8
        "AAAAAAAAAAA",                                        // not a multiple of 4
        "AAAA AAAAAAA",                                       // white space
        "AA==AAAAAAAA",                                       // padding in the middle
        "AAAAAAAAAA=A",                                       // padding then data
        "AAAAAAAAAAA\xc3\xa9",                                // outside the alphabet
        juce::String::repeatedString ("A", maxEventText + 1), // 43,693 characters
        juce::String::repeatedString ("A", maxEventText),     // 32,769 bytes
    };
    for (const auto& events : cases)
    {
        // Just the start of the text goes into the trace, because two of the cases are over 43,000
        // characters long.
        SCOPED_TRACE (events.substring (0, 20).toStdString());
        juce::ValueTree tree ("Sequence");
        tree.appendChild (pageElement (0, events), nullptr);
        expectRefused (tree);
    }
}

TEST_F (SequenceTree, PageBlockOutsideTheChainRefusesTheRead)
{
    for (const auto* block : { "-1", "64", "99999999999" })
    {
        juce::ValueTree tree ("Sequence");
        tree.appendChild (pageElement (0, ""), nullptr);
        // Set afterwards because pageElement takes an int, and the last value does not fit in one.
        // The valid blocks are 0 to 63.
        tree.getChild (0).setProperty ("b", block, nullptr);
        expectRefused (tree);
    }
    // A Page without attributes is refused too, not taken as an empty block 0.
    juce::ValueTree noBlock ("Sequence");
    noBlock.appendChild (juce::ValueTree ("Page"), nullptr);
    expectRefused (noBlock);
}

// With 4 tracks the highest track number is 3. The record holds an off step with default values,
// which would change nothing if stored, yet its track byte is still checked.
TEST_F (SequenceTree, TrackByteEqualToTracksRefusesEvenAnEmptyStep)
{
    expectRefused (treeWithPage ({ 4, 0, 100, 100, 45, 1, 60, 4 }));
}

// A full page is 256 tracks * 16 steps * 8 bytes = 32,768 bytes. Base64 turns each started group
// of 3 bytes into 4 characters, so that is 10,923 * 4 = 43,692 characters, one of them padding,
// and the limit has to admit exactly this text.
TEST_F (SequenceTree, FullPageOfEventsIsAccepted)
{
    std::vector<uint8_t> records;
    for (int t = 0; t < maxTracks; ++t)
        for (int i = 0; i < stepsPerBlock; ++i)
            records.insert (records.end(), { (uint8_t) t, (uint8_t) (i + 16), 100, 100, 45, 1, 60, 4 });
    const auto text = encode (records);
    ASSERT_EQ (text.length(), maxEventText);

    juce::ValueTree tree ("Sequence");
    // Needed for the read to pass: with fewer tracks the records of the higher ones would be
    // refused.
    tree.setProperty ("tracks", 256, nullptr);
    tree.appendChild (pageElement (63, text), nullptr);
    Sequence s;
    ASSERT_TRUE (read (tree, s));
    EXPECT_TRUE (s.pageAt (63)[255][15].on);
}

TEST_F (SequenceTree, NotePitchIsClampedButPagePitchIsNot)
{
    // The Note goes past its limits on purpose: velocity 0 becomes 1, shift -90 becomes -45,
    // repeat 20 becomes 8 and pitch 100 becomes 84. Chance and length are left out and take 100
    // and 4.
    juce::ValueTree note ("Note");
    note.setProperty ("b", 1, nullptr);
    note.setProperty ("l", 0, nullptr);
    note.setProperty ("i", 2, nullptr);
    note.setProperty ("on", true, nullptr);
    note.setProperty ("pitch", 100, nullptr);
    note.setProperty ("vel", 0, nullptr);
    note.setProperty ("ms", -90, nullptr);
    note.setProperty ("repeat", 20, nullptr);

    auto tree = treeWithPage ({ 1, 16, 100, 100, 45, 1, 100, 4 });
    tree.appendChild (note, nullptr);
    Sequence s;
    ASSERT_TRUE (read (tree, s));
    EXPECT_EQ (s.pageAt (1)[0][2], (Step { true, 1, 100, -45, 8, 84, 4 }));
    // The same pitch of 100 in a Page record is kept, because records are checked against 0 to 127
    // and not clamped.
    EXPECT_EQ (s.pageAt (0)[1][0].pitch, 100);
}

TEST_F (SequenceTree, NoteOutsideTheTracksIsIgnored)
{
    juce::ValueTree tree ("Sequence");
    tree.setProperty ("tracks", 2, nullptr);
    // Each tuple has one index out of range: track 2 of 2, block 64, step 16, block -1. A Page
    // with a bad block fails the read, but a Note like these is skipped.
    for (const auto& [b, l, i] : { std::tuple { 0, 2, 0 }, { 64, 0, 0 }, { 0, 0, 16 }, { -1, 0, 0 } })
    {
        juce::ValueTree note ("Note");
        note.setProperty ("b", b, nullptr);
        note.setProperty ("l", l, nullptr);
        note.setProperty ("i", i, nullptr);
        note.setProperty ("on", true, nullptr);
        tree.appendChild (note, nullptr);
    }
    tree.appendChild (juce::ValueTree ("Note"), nullptr); // all indices default to -1
    Sequence s;
    ASSERT_TRUE (read (tree, s));
    // No page may even be allocated, so an index has to be checked before the page is fetched for
    // writing.
    for (const auto& page : s.pages)
        EXPECT_EQ (page, nullptr);
}

TEST_F (SequenceTree, LaterElementWins)
{
    // The Note has no "on" attribute and therefore reads as off. It replaces the step whole, which
    // is why the step that the record switched on ends up off.
    juce::ValueTree note ("Note");
    note.setProperty ("b", 0, nullptr);
    note.setProperty ("l", 1, nullptr);
    note.setProperty ("i", 0, nullptr);
    note.setProperty ("vel", 20, nullptr);
    const std::vector<uint8_t> record { 1, 16, 90, 100, 45, 1, 60, 4 };

    auto pageThenNote = treeWithPage (record);
    pageThenNote.appendChild (note.createCopy(), nullptr);
    Sequence s;
    ASSERT_TRUE (read (pageThenNote, s));
    EXPECT_EQ (s.pageAt (0)[1][0], (Step { false, 20, 100, 0, 1, 60, 4 }));

    auto noteThenPage = treeWithPage (record);
    // Index 0 puts the Note before the Page, so now the record is applied last and its values
    // stand.
    noteThenPage.addChild (note.createCopy(), 0, nullptr);
    ASSERT_TRUE (read (noteThenPage, s));
    EXPECT_EQ (s.pageAt (0)[1][0], (Step { true, 90, 100, 0, 1, 60, 4 }));
}

TEST_F (SequenceTree, WrongTypeOrLateFaultLeavesTheTargetAlone)
{
    expectRefused (juce::ValueTree ("Pattern"));
    // A default-constructed tree is invalid and has no type, so it is refused like a wrong type.
    expectRefused (juce::ValueTree());

    // A good page and attributes first, the fault in the last child.
    auto tree = treeWithPage ({ 1, 16, 90, 100, 45, 1, 60, 4 });
    tree.setProperty ("title", "after", nullptr);
    // Four characters pass the length check but lie outside the Base64 alphabet. The fault comes
    // after a valid title and page, so neither may have reached the target yet.
    tree.appendChild (pageElement (2, "!!!!"), nullptr);
    expectRefused (tree);
}

TEST_F (SequenceTree, UnknownChildrenAreSkipped)
{
    // Clip elements are read by clip storage and fail the read when malformed.
    auto tree = treeWithPage ({ 1, 16, 90, 100, 45, 1, 60, 4 });
    tree.appendChild (juce::ValueTree ("Whatever"), nullptr);
    Sequence s;
    ASSERT_TRUE (read (tree, s));
    EXPECT_TRUE (s.pageAt (0)[1][0].on);
}
} // namespace
