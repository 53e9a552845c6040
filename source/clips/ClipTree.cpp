/*
 * Stores a pattern's audio regions and their clips as tree elements and restores them. Regions
 * refer to media by a small integer id that has meaning only within one tree: the writer hands ids
 * out by pointer, and the reader collects the decoded clips in a map from id to shared pointer.
 * Reading takes two passes so that a lane can refer to media placed anywhere in the tree, and
 * tracks that shared a clip share one object again. The pattern is touched only in the second
 * pass.
 */
#include "clips/ClipTree.h"

#include "clips/AudioRegion.h"
#include "clips/ClipDecoding.h"
#include "document/StrictBase64.h"
#include "document/TreeValues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace quarn
{
namespace
{
    const juce::Identifier clipMediaType ("ClipMedia");
    const juce::Identifier audioLaneType ("AudioLane");

    juce::ValueTree mediaElement (int id, const ClipMedia& media)
    {
        juce::ValueTree element (clipMediaType);
        element.setProperty ("id", id, nullptr);
        element.setProperty ("name", media.name, nullptr);
        element.setProperty ("bytes", juce::Base64::toBase64 (media.bytes.getData(), media.bytes.getSize()), nullptr);
        return element;
    }

    juce::ValueTree laneElement (int lane, int mediaId, const AudioRegion& r)
    {
        juce::ValueTree element (audioLaneType);
        element.setProperty ("lane", lane, nullptr);
        // A region without a clip gets no media property, and readLane takes its absence to mean
        // the same.
        if (mediaId >= 0)
            element.setProperty ("media", mediaId, nullptr);
        element.setProperty ("first", r.first, nullptr);
        element.setProperty ("end", r.end, nullptr);
        element.setProperty ("at", r.at, nullptr);
        element.setProperty ("fadeIn", r.fadeIn, nullptr);
        element.setProperty ("fadeOut", r.fadeOut, nullptr);
        element.setProperty ("gain", (double) r.gain, nullptr);
        element.setProperty ("reverse", r.reverse, nullptr);
        element.setProperty ("loop", r.loop, nullptr);
        return element;
    }

    using MediaById = std::map<int, std::shared_ptr<const ClipMedia>>;

    bool readMedia (const juce::ValueTree& element, int tracks, MediaById& media)
    {
        const int id = readInt (element, "id", -1);
        // The writer numbers media from 0 and adds at most one for each track, so a written id is
        // below the track count. Three tracks sharing two clips give ids 0 and 1.
        if (id < 0 || id >= tracks || media.count (id) != 0)
            return false;

        const juce::String text = element.getProperty ("bytes").toString();
        const size_t length = text.getNumBytesAsUTF8();
        std::vector<uint8_t> decoded;
        // The length is tested first, so oversized text is refused before any of it is decoded.
        if ((int64_t) length > maxClipBytesText || ! decodeBase64 (text.toRawUTF8(), length, decoded))
            return false;

        juce::String error; // a document read reports only success or failure
        auto clip = decodeClip (element.getProperty ("name").toString(),
                                juce::MemoryBlock (decoded.data(), decoded.size()), error);
        if (clip == nullptr)
            return false;
        media.emplace (id, std::move (clip));
        return true;
    }

    float readGain (const juce::ValueTree& element)
    {
        const auto* value = element.getPropertyPointer ("gain");
        if (value == nullptr)
            return 1.0f;
        const double gain = (double) *value;
        // Finite values are limited, so 2000 becomes 1000, while an infinity becomes NaN rather
        // than the nearest limit. That NaN is passed on to clampRegion with the rest of the
        // region.
        return std::isfinite (gain) ? (float) std::clamp (gain, -1.0, 1000.0) : NAN;
    }

    bool readLane (const juce::ValueTree& element, const MediaById& media, Sequence& s)
    {
        const int lane = readInt (element, "lane", -1);
        // A filled slot counts as a repeated lane, even if it was filled before the read began, so
        // the pattern should arrive with no regions on the lanes to be read.
        if (lane < 0 || lane >= s.tracks || s.regions[(size_t) lane] != nullptr)
            return false;

        auto region = std::make_shared<AudioRegion>();
        if (const auto* id = element.getPropertyPointer ("media"))
        {
            // The fallback of -1 matches no entry, since readMedia admits only ids from 0 up.
            const auto found = media.find (readInt (*id, -1));
            if (found == media.end())
                return false;
            setMedia (*region, found->second);
        }
        region->first = readInt (element, "first", 0);
        region->end = readInt (element, "end", 0);
        region->at = readInt (element, "at", 0);
        region->fadeIn = readInt (element, "fadeIn", 0);
        region->fadeOut = readInt (element, "fadeOut", 0);
        region->gain = readGain (element);
        region->reverse = readBool (element, "reverse", false);
        region->loop = readBool (element, "loop", false);
        // Has to come after the media and every stored value are set, as the numbers are taken
        // from the tree without range checks.
        clampRegion (*region);
        s.regions[(size_t) lane] = std::move (region);
        return true;
    }
} // namespace

void writeClipElements (const Sequence& s, juce::ValueTree& tree)
{
    std::map<const ClipMedia*, int> ids;
    for (int t = 0; t < s.tracks; ++t)
    {
        const auto& region = s.regions[(size_t) t];
        if (region == nullptr)
            continue;
        int id = -1;
        if (const auto* media = region->media.get())
        {
            // The size is evaluated before the insertion, so the first clip gets id 0 and the next
            // new one 1. For a clip already in the map, emplace changes nothing and returns the
            // existing entry with its id.
            const auto [entry, added] = ids.emplace (media, (int) ids.size());
            if (added)
                tree.appendChild (mediaElement (entry->second, *media), nullptr);
            id = entry->second;
        }
        tree.appendChild (laneElement (t, id, *region), nullptr);
    }
}

bool readClipElements (const juce::ValueTree& tree, Sequence& s)
{
    MediaById media;
    for (const auto& child : tree)
        if (child.hasType (clipMediaType) && ! readMedia (child, s.tracks, media))
            return false;

    // Copying the pointers is enough for a full undo, because readLane puts new region objects
    // into empty slots and never alters an existing one.
    const auto before = s.regions;
    for (const auto& child : tree)
    {
        if (child.hasType (audioLaneType) && ! readLane (child, media, s))
        {
            s.regions = before;
            return false;
        }
    }
    return true;
}
} // namespace quarn
