/*
 * Converts a Sequence to a "Sequence" value tree and back. Writing stores the settings as
 * properties, packs the non-empty steps of each block as Base64 records in a "Page" child and then
 * adds the clip elements. Reading takes the settings first, because the track count limits which
 * steps are valid, then the steps from "Page" or "Note" children, then the clips. It fills a
 * separate Sequence and moves it to the target only when every part has succeeded, so a failure
 * leaves the target as it was.
 */
#include "core/SequenceTree.h"

#include "clips/ClipTree.h"

#include "document/StrictBase64.h"
#include "document/TreeValues.h"
#include "library/Bank.h"
#include "library/Programs.h"

#include <algorithm>
#include <vector>

namespace quarn
{
namespace
{
    const juce::Identifier sequenceType ("Sequence");
    const juce::Identifier pageType ("Page");
    const juce::Identifier noteType ("Note");

    // Micro shift is stored offset so that it fits an unsigned byte.
    constexpr int msOffset = 45;

    // The index is appended as given and counts from 0: the first track's sound is under "lane0".
    juce::Identifier indexed (const char* word, int index)
    {
        return juce::String (word) + juce::String (index);
    }

    // --- writing -------------------------------------------------------------

    void writeAttributes (const Sequence& s, const Bank& bank, juce::ValueTree& tree)
    {
        tree.setProperty ("title", juce::String::fromUTF8 (s.titleText()), nullptr);
        tree.setProperty ("count", s.count, nullptr);
        tree.setProperty ("bar", s.bar, nullptr);
        tree.setProperty ("program", s.program, nullptr);
        tree.setProperty ("loopBlock", s.loopBlock, nullptr);
        tree.setProperty ("host", s.host, nullptr);
        tree.setProperty ("midiOnly", s.midiOnly, nullptr);
        tree.setProperty ("padMidi", s.padMidi, nullptr);
        tree.setProperty ("swing", s.swing, nullptr);
        tree.setProperty ("midiBank", s.midiBank, nullptr);
        for (int t = 0; t < s.tracks; ++t)
            tree.setProperty (indexed ("cycle", t), s.cycle[(size_t) t], nullptr);
        tree.setProperty ("tracks", s.tracks, nullptr);
        // Stored besides "count" because the last block may be used only in part, which a number
        // of blocks cannot express.
        tree.setProperty ("length", s.length(), nullptr);
        tree.setProperty ("rangeStart", s.rangeStart, nullptr);
        tree.setProperty ("rangeEnd", s.rangeEnd, nullptr);
        for (int t = 0; t < s.tracks; ++t)
        {
            // The sound is stored by name rather than position, so it is still found in a bank
            // with another order. An index outside the bank is written as an empty name.
            const int lane = s.lanes[(size_t) t];
            const bool valid = lane >= 0 && lane < (int) bank.sounds.size();
            tree.setProperty (indexed ("lane", t), valid ? bank.sounds[(size_t) lane].name : juce::String(), nullptr);
        }
    }

    // Packs one step into a fixed-size record; recordInRange() and readPage() rely on this byte
    // order. The second byte holds both position and on/off: position 3 is stored as 3 when off
    // and as 3 + stepsPerBlock when on. A micro shift of -10 is stored as 35, so -45 to 45 becomes
    // 0 to 90.
    void appendRecord (std::vector<uint8_t>& out, int track, int index, const Step& step)
    {
        const uint8_t record[eventRecordBytes] = { (uint8_t) track,
                                                   (uint8_t) (index + (step.on ? stepsPerBlock : 0)),
                                                   step.vel,
                                                   step.chance,
                                                   (uint8_t) (step.ms + msOffset),
                                                   step.repeat,
                                                   step.pitch,
                                                   step.len };
        out.insert (out.end(), record, record + eventRecordBytes);
    }

    void writePages (const Sequence& s, juce::ValueTree& tree)
    {
        std::vector<uint8_t> records;
        for (int b = 0; b < maxBlocks; ++b)
        {
            const auto& page = s.pages[(size_t) b];
            if (page == nullptr)
                continue;
            records.clear();
            // Tracks beyond the sequence's count are left out; the reader would reject the page if
            // it held records for them.
            for (int t = 0; t < s.tracks; ++t)
                for (int i = 0; i < stepsPerBlock; ++i)
                    if (const auto& step = (*page)[(size_t) t][(size_t) i]; ! step.isEmpty())
                        appendRecord (records, t, i, step);
            // Blocks without content get no element, and on reading they stay as a new Sequence
            // has them.
            if (records.empty())
                continue;
            juce::ValueTree element (pageType);
            element.setProperty ("b", b, nullptr);
            element.setProperty ("events", juce::Base64::toBase64 (records.data(), records.size()), nullptr);
            tree.appendChild (element, nullptr);
        }
    }

    // --- reading -------------------------------------------------------------

    void setLength (Sequence& s, int steps)
    {
        // Splits a step total into blocks and the steps used in the last one. A total of exactly
        // stepsPerBlock gives count 1 and a full last block; one step more gives count 2 and
        // lastBlockSteps 1. Subtracting one before the remainder and adding it after keeps a full
        // block from turning into 0.
        const int length = std::clamp (steps, 1, maxSteps);
        s.count = (length + stepsPerBlock - 1) / stepsPerBlock;
        s.lastBlockSteps = (length - 1) % stepsPerBlock + 1;
        // The count may now be smaller than the one bar was first clamped to.
        s.bar = std::clamp (s.bar, 0, s.count - 1);
    }

    void readAttributes (const juce::ValueTree& tree, const Bank& bank, Sequence& s)
    {
        s.setTitle (tree.getProperty ("title").toString().toRawUTF8());
        s.count = readClamped (tree, "count", 1, 1, maxBlocks);
        s.bar = readClamped (tree, "bar", 0, 0, s.count - 1);
        // A stored length overrides the count read above; without one, all blocks are taken as
        // full.
        setLength (s, readInt (tree, "length", s.count * stepsPerBlock));

        s.tracks = readClamped (tree, "tracks", 6, 0, maxTracks);
        s.padMidi = readBool (tree, "padMidi", false);
        s.swing = readClamped (tree, "swing", 0, 0, 100);
        s.midiBank = readClamped (tree, "midiBank", 0, 0, 17);
        for (int t = 0; t < s.tracks; ++t)
            s.cycle[(size_t) t] = readClamped (tree, indexed ("cycle", t), 0, 0, maxCycle);

        // Needs the final length from setLength(). The end is also bounded by the start, so a
        // stored start of 8 with an end of 4 gives an empty range at 8.
        const int total = s.length();
        s.rangeStart = readClamped (tree, "rangeStart", 0, 0, total);
        s.rangeEnd = readClamped (tree, "rangeEnd", 0, s.rangeStart, total);
        s.program = readClamped (tree, "program", 0, 0, programNames().size() - 1);
        s.loopBlock = readBool (tree, "loopBlock", false);
        s.host = readBool (tree, "host", true);
        s.midiOnly = readBool (tree, "midiOnly", false);

        for (int t = 0; t < s.tracks; ++t)
        {
            const auto* name = tree.getPropertyPointer (indexed ("lane", t));
            if (name == nullptr)
                continue;
            // A name the bank does not know leaves the track with the sound a new Sequence gives
            // it, and the read still succeeds.
            const int position = bank.find (name->toString());
            if (position >= 0 && position < (int) bank.sounds.size())
                s.lanes[(size_t) t] = position;
        }
    }

    // Accepts just what appendRecord() can encode for valid steps: positions up to twice
    // stepsPerBlock, for off and on, and shifts up to twice msOffset. readPage() uses the track
    // and position bytes as array indices without checking again, so this test must come first.
    bool recordInRange (const uint8_t* r, int tracks)
    {
        return r[0] < tracks && r[1] < 2 * stepsPerBlock && r[2] >= 1 && r[2] <= 127 && r[3] <= 100
            && r[4] <= 2 * msOffset && r[5] >= 1 && r[5] <= 8 && r[6] <= 127 && r[7] >= 1 && r[7] <= 16;
    }

    bool readPage (const juce::ValueTree& element, Sequence& s)
    {
        // A missing "b" becomes -1 and fails the page, unlike in readNote(), which skips the
        // element.
        const int b = readInt (element, "b", -1);
        if (b < 0 || b >= maxBlocks)
            return false;

        const auto* events = element.getPropertyPointer ("events");
        const juce::String text = events != nullptr ? events->toString() : juce::String();
        const size_t textBytes = text.getNumBytesAsUTF8();
        std::vector<uint8_t> bytes;
        // The text size is tested before decoding, so an oversized string is refused without the
        // work of decoding it.
        if (textBytes > (size_t) maxEventText || ! decodeBase64 (text.toRawUTF8(), textBytes, bytes))
            return false;
        // A trailing partial record would make the loops below read past the end of the bytes.
        if (bytes.size() > (size_t) maxEventBytes || bytes.size() % eventRecordBytes != 0)
            return false;

        // All records are checked before the first one is stored, so a bad record further on does
        // not leave a half-filled page.
        for (size_t at = 0; at < bytes.size(); at += eventRecordBytes)
            if (! recordInRange (bytes.data() + at, s.tracks))
                return false;

        auto& page = s.pageForWrite (b);
        for (size_t at = 0; at < bytes.size(); at += eventRecordBytes)
        {
            const uint8_t* r = bytes.data() + at;
            // The remainder removes the on/off part from the position. If two records name the
            // same step, the later one wins.
            auto& step = page[r[0]][r[1] % stepsPerBlock];
            step.on = r[1] >= stepsPerBlock;
            step.vel = r[2];
            step.chance = r[3];
            // Undoes the offset: a stored 35 becomes -10.
            step.ms = (int8_t) (r[4] - msOffset);
            step.repeat = r[5];
            step.pitch = r[6];
            step.len = r[7];
        }
        return true;
    }

    // The verbose per-step form of older documents. Out-of-range indices are
    // ignored rather than failing the read.
    void readNote (const juce::ValueTree& element, Sequence& s)
    {
        const int b = readInt (element, "b", -1);
        const int l = readInt (element, "l", -1);
        const int i = readInt (element, "i", -1);
        if (b < 0 || b >= maxBlocks || l < 0 || l >= s.tracks || i < 0 || i >= stepsPerBlock)
            return;

        // Values outside their range are clamped here, whereas in a "Page" record they fail the
        // whole read: a velocity of 200 becomes 127. The step is built complete and replaces
        // whatever the position held.
        Step step;
        step.on = readBool (element, "on", false);
        step.vel = (uint8_t) readClamped (element, "vel", 100, 1, 127);
        step.chance = (uint8_t) readClamped (element, "chance", 100, 0, 100);
        step.ms = (int8_t) readClamped (element, "ms", 0, -msOffset, msOffset);
        step.repeat = (uint8_t) readClamped (element, "repeat", 1, 1, 8);
        step.pitch = (uint8_t) readClamped (element, "pitch", 60, 36, 84);
        step.len = (uint8_t) readClamped (element, "len", 4, 1, 16);
        s.pageForWrite (b)[(size_t) l][(size_t) i] = step;
    }

    bool readSteps (const juce::ValueTree& tree, Sequence& s)
    {
        // Children are applied in tree order, so a later one overwrites steps that an earlier one
        // set. Only a bad "Page" ends the read.
        for (const auto& child : tree)
        {
            if (child.hasType (pageType))
            {
                if (! readPage (child, s))
                    return false;
            }
            else if (child.hasType (noteType))
            {
                readNote (child, s);
            }
            // "ClipMedia" and "AudioLane" belong to clip storage; other
            // children are unknown and ignored.
        }
        return true;
    }
} // namespace

juce::ValueTree writeSequenceTree (const Sequence& sequence, const Bank& bank)
{
    juce::ValueTree tree (sequenceType);
    writeAttributes (sequence, bank, tree);
    writePages (sequence, tree);
    writeClipElements (sequence, tree);
    return tree;
}

bool readSequenceTree (const juce::ValueTree& tree, const Bank& bank, Sequence& target)
{
    if (! tree.hasType (sequenceType))
        return false;

    Sequence read;
    readAttributes (tree, bank, read);
    if (! readSteps (tree, read))
        return false;
    if (! readClipElements (tree, read))
        return false;

    target = std::move (read);
    return true;
}
} // namespace quarn
