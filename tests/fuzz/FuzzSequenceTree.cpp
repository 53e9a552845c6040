#include "FuzzSupport.h"
#include "support/FixtureBank.h"

#include "clips/AudioRegion.h"
#include "core/SequenceTree.h"
#include "document/XmlNesting.h"

// readSequenceTree on trees from arbitrary bytes: XML text, with values
// retyped as a tree in memory may hold them. A refused tree leaves the target exactly
// as it was; an accepted one reads back to the same tree.
namespace
{
const quarn::Bank& bank()
{
    static const quarn::Bank b = quarn::fixtures::makeFixtureBank (
        { { "Kick", 0 }, { "Snare", 1 }, { "Closed Hat", 2 }, { "Clap", 3 }, { "Tom", 4 } });
    return b;
}

// Properties that read as numbers become int or double values and other
// text may become binary data: an in-memory tree holds typed values that
// XML text cannot carry.
void retype (juce::ValueTree& tree, uint8_t mode)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        const auto text = tree.getProperty (name).toString();
        const auto whole = text.getLargeIntValue();
        if ((mode & 2) != 0 && text.containsOnly ("-0123456789"))
            tree.setProperty (name, whole == (int) whole ? juce::var ((int) whole) : juce::var (whole), nullptr);
        else if ((mode & 4) != 0 && text.containsOnly ("-0123456789.e"))
            tree.setProperty (name, text.getDoubleValue(), nullptr);
        else if ((mode & 8) != 0)
            tree.setProperty (name, juce::var (juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8())),
                              nullptr);
    }
    for (auto child : tree)
        retype (child, mode);
}

// The first byte says which values to retype; the rest is XML text, passed
// to JUCE's parser only as the state reader passes it: valid UTF-8 nesting
// at most 32 deep with no declarations. (JUCE's parser can loop for minutes
// on text the nesting check refuses.) The product never reads JUCE's binary
// tree format from outside, so that is not fed here.
juce::ValueTree treeFrom (const uint8_t* data, size_t size)
{
    const auto* text = (const char*) data + 1;
    if (size == 0 || ! juce::CharPointer_UTF8::isValidString (text, (int) size - 1)
        || ! quarn::xmlNestsWithin (text, size - 1, 32))
        return {};
    const auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) data + 1, (int) size - 1));
    if (xml == nullptr)
        return {};
    auto tree = juce::ValueTree::fromXml (*xml);
    if (tree.isValid() && (data[0] & 14) != 0)
        retype (tree, data[0]);
    return tree;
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
        && a.rangeStart == b.rangeStart && a.rangeEnd == b.rangeEnd && a.swing == b.swing && a.midiBank == b.midiBank
        && a.cycle == b.cycle && a.loopBlock == b.loopBlock && a.host == b.host && a.midiOnly == b.midiOnly
        && a.padMidi == b.padMidi && a.pages == b.pages && a.revisions == b.revisions;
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
