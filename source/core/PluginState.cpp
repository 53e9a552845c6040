/*
 * Saves and restores the plug-in's state as a binary block of XML holding the sequence and the
 * parameter values. Saving builds a tree with makeStateTree and writes it with writeStateBlock.
 * Restoring goes the other way: readStateBlock checks the block, decodes the sequence, brings
 * older controls up to date and fills a RestoredState. Only when all of that succeeds does
 * Processor::restore change the processor, so a rejected block leaves the current state as it was.
 */
#include "core/PluginState.h"

#include "core/ParameterLayout.h"
#include "core/Processor.h"
#include "core/SequenceTree.h"
#include "document/TreeValues.h"
#include "document/XmlNesting.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quarn
{
namespace
{
    const juce::Identifier rootType ("QuarnLab");
    const juce::Identifier controlsType ("Controls");
    const juce::Identifier sequenceType ("Sequence");
    const juce::Identifier paramType ("PARAM");
    const juce::Identifier idName ("id");
    const juce::Identifier valueName ("value");

    void appendParam (juce::ValueTree& controls, const juce::String& id, float value)
    {
        juce::ValueTree param (paramType);
        param.setProperty (idName, id, nullptr);
        param.setProperty (valueName, value, nullptr);
        controls.appendChild (param, nullptr);
    }

    constexpr juce::uint32 blockMagic = 0x21324356;
    constexpr int headerBytes = 8;
    // Saved states nest three elements deep; anything far deeper is hostile.
    constexpr int maxNesting = 32;

    // The XML of a block in the layout JUCE's processor base class writes:
    // magic number, text length, UTF-8 text.
    std::unique_ptr<juce::XmlElement> parseBlock (const void* data, int size)
    {
        // The size test comes before the four-byte read, so a short block is never read past its
        // end.
        if (data == nullptr || size <= headerBytes || juce::ByteOrder::littleEndianInt (data) != blockMagic)
            return nullptr;
        const auto* bytes = static_cast<const char*> (data);
        // A length above the int range turns negative here and is rejected by the next test.
        const int declared = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
        if (declared <= 0)
            return nullptr;
        // The smaller length wins: a 108-byte block declaring 120 bytes of text yields 100, and
        // one declaring 80 yields 80 with the rest ignored.
        const size_t length = (size_t) std::min (size - headerBytes, declared);
        // Checked on the raw text, before the parser has to follow the nesting.
        if (! xmlNestsWithin (bytes + headerBytes, length, maxNesting))
            return nullptr;
        // A cut-off UTF-8 sequence would make JUCE's XML parser step past the
        // end of the text; no writer produces one.
        if (! juce::CharPointer_UTF8::isValidString (bytes + headerBytes, (int) length))
            return nullptr;
        return juce::parseXML (juce::String::fromUTF8 (bytes + headerBytes, (int) length));
    }

    // A value that is not a finite number would reach the audio thread as NaN.
    bool valuesAreFinite (const juce::ValueTree& controls)
    {
        // Looks at direct children only; a child with no value property passes.
        for (const auto& child : controls)
            if (const auto* value = child.getPropertyPointer (valueName))
                if (! std::isfinite ((double) *value))
                    return false;
        return true;
    }
} // namespace

juce::ValueTree makeStateTree (const Sequence& sequence, const Bank& bank, const juce::ValueTree& controls)
{
    juce::ValueTree root (rootType);
    root.setProperty ("version", stateVersion, nullptr);
    root.appendChild (writeSequenceTree (sequence, bank), nullptr);
    // A ValueTree node can have only one parent, so a copy is attached and the caller's tree stays
    // untouched. Its type must be the one in controlsType, or readStateBlock will not find it.
    root.appendChild (controls.createCopy(), nullptr);
    return root;
}

void writeStateBlock (const juce::ValueTree& stateTree, juce::MemoryBlock& out)
{
    if (auto xml = stateTree.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, out);
}

// Adds only parameters that are absent; saved values are never changed. Pans must be filled before
// the general defaults, because those would add each missing pan as 0 and mark it present.
void migrateControls (juce::ValueTree& controls, int version, const Sequence& restored)
{
    std::set<juce::String> present;
    for (const auto& child : controls)
        present.insert (child.getProperty (idName).toString());

    if (version < 6)
    {
        // With 20 restored tracks, a missing pan on track 9 becomes -18 and one on track 21
        // becomes 0. A track that has an audio region also gets 0.
        const int panned = std::max (16, restored.tracks);
        for (int n = 1; n <= maxTracks; ++n)
        {
            const auto id = params::trackId ("pan", n);
            if (present.count (id) != 0)
                continue;
            const bool soundTrack = restored.regions[(size_t) (n - 1)] == nullptr;
            appendParam (controls, id, n <= panned && soundTrack ? params::panDefaults[(n - 1) % 6] : 0.0f);
            present.insert (id);
        }
    }
    if (version < 3)
    {
        for (const auto& spec : params::table())
            if (present.insert (spec.id).second)
                appendParam (controls, spec.id, spec.defaultValue);
    }
    if (present.count ("punch") == 0)
        appendParam (controls, "punch", 0.0f);
}

bool readStateBlock (const void* data, int size, const Bank& bank, RestoredState& out)
{
    const auto xml = parseBlock (data, size);
    if (xml == nullptr || ! xml->hasTagName (rootType.toString()))
        return false;
    const auto root = juce::ValueTree::fromXml (*xml);

    // A missing version reads as 0 and fails the range test below.
    const int version = readInt (root, "version", 0);
    const auto controls = root.getChildWithName (controlsType);
    if (version < 1 || version > stateVersion || ! controls.isValid() || ! valuesAreFinite (controls))
        return false;

    // Decoded into a local, so out is written only once nothing can be rejected any more.
    Sequence sequence;
    if (! readSequenceTree (root.getChildWithName (sequenceType), bank, sequence))
        return false;

    auto migrated = controls.createCopy();
    // Needs the decoded sequence for its track count and regions, so it runs before the sequence
    // is moved out.
    migrateControls (migrated, version, sequence);
    out.sequence = std::move (sequence);
    out.controls = std::move (migrated);
    return true;
}

// ---------------------------------------------------------------------------
// The processor's side: save from the edit copy, restore all or nothing.

void Processor::getStateInformation (juce::MemoryBlock& destData)
{
    writeStateBlock (makeStateTree (snapshot(), *bank, state.copyState()), destData);
}

void Processor::setStateInformation (const void* data, int sizeInBytes)
{
    restore (data, sizeInBytes);
}

bool Processor::restore (const void* data, int size)
{
    // Everything is decoded here first; the steps after the check have no failure path.
    RestoredState restored;
    if (! readStateBlock (data, size, *bank, restored))
        return false;

    transportState.recordArmed = false;
    state.replaceState (restored.controls);
    // The lambda moves from a local captured by reference, so it must run before this function
    // returns, and only once.
    edit ([&restored] (Sequence& s) { s = std::move (restored.sequence); }, true);
    return true;
}
} // namespace quarn
