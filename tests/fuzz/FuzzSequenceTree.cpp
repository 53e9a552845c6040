#include "FuzzSupport.h"
#include "support/FixtureBank.h"

#include "clips/AudioRegion.h"
#include "document/SequenceTree.h"

// readSequenceTree on trees from arbitrary bytes: the first byte picks JUCE's
// binary tree format or XML text. A refused tree leaves the target exactly
// as it was; an accepted one reads back to the same tree.
namespace
{
const quarn::Bank& bank()
{
    static const quarn::Bank b = quarn::fixtures::makeFixtureBank (
        { { "Kick", 0 }, { "Snare", 1 }, { "Closed Hat", 2 }, { "Clap", 3 }, { "Tom", 4 } });
    return b;
}

juce::ValueTree treeFrom (const uint8_t* data, size_t size)
{
    if (size == 0)
        return {};
    if (data[0] % 2 == 0)
        return juce::ValueTree::readFromData (data + 1, size - 1);
    // As the state reader does: only valid UTF-8 reaches JUCE's XML parser.
    if (! juce::CharPointer_UTF8::isValidString ((const char*) data + 1, (int) size - 1))
        return {};
    const auto text = juce::String::fromUTF8 ((const char*) data + 1, (int) size - 1);
    if (const auto xml = juce::parseXML (text))
        return juce::ValueTree::fromXml (*xml);
    return {};
}

// The target: a pattern that differs from a new one in every scalar, with
// written pages and a clip, so that a partial write would show.
quarn::Sequence makeTarget()
{
    quarn::Sequence s;
    s.tracks = 9;
    s.count = 3;
    s.swing = 33;
    s.bar = 2;
    s.program = 4;
    s.midiBank = 1;
    s.lastBlockSteps = 12;
    s.host = false;
    s.padMidi = true;
    s.lanes[3] = 2;
    s.cycle[1] = 5;
    s.pageForWrite (1)[2][3].on = true;
    s.regions[7] = std::make_shared<quarn::AudioRegion>();
    return s;
}

bool sameSequence (const quarn::Sequence& a, const quarn::Sequence& b)
{
    return a.regions == b.regions && a.lanes == b.lanes && a.title == b.title && a.count == b.count && a.bar == b.bar
        && a.program == b.program && a.tracks == b.tracks && a.lastBlockSteps == b.lastBlockSteps
        && a.rangeStart == b.rangeStart && a.rangeEnd == b.rangeEnd && a.swing == b.swing
        && a.midiBank == b.midiBank && a.cycle == b.cycle && a.loopBlock == b.loopBlock && a.host == b.host
        && a.midiOnly == b.midiOnly && a.padMidi == b.padMidi && a.pages == b.pages && a.revisions == b.revisions;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    quarnfuzz::initialiseJuce();
    static const quarn::Sequence original = makeTarget();

    const auto tree = treeFrom (data, size);
    quarn::Sequence target = original;
    if (! quarn::readSequenceTree (tree, bank(), target))
    {
        quarnfuzz::check (sameSequence (target, original), "a refused tree changed the target");
        return 0;
    }
    quarn::Sequence again = original;
    quarnfuzz::check (quarn::readSequenceTree (quarn::writeSequenceTree (target, bank()), bank(), again),
                      "a pattern read from a tree does not read back");
    return 0;
}
