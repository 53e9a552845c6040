#pragma once

#include "library/Bank.h"

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace quarn::testing
{
// A small catalogue standing in for the real one: sound n is "Sound n".
inline std::vector<Sound> fixtureSounds (int count = 32)
{
    std::vector<Sound> sounds ((size_t) count);
    for (int n = 0; n < count; ++n)
        sounds[(size_t) n].name = "Sound " + juce::String (n);
    return sounds;
}

inline juce::MemoryBlock bytesOf (const juce::MidiFile& file)
{
    juce::MemoryOutputStream out;
    file.writeTo (out, 1);
    return out.getMemoryBlock();
}

// Reads written bytes back the way a host would.
inline juce::MidiFile parse (const juce::MemoryBlock& bytes)
{
    juce::MemoryInputStream in (bytes, false);
    juce::MidiFile file;
    int type = -1;
    if (! file.readFrom (in, false, &type) || type != 1)
        ADD_FAILURE() << "not a type 1 MIDI file";
    return file;
}

inline juce::MidiFile roundTrip (const juce::MidiFile& file)
{
    return parse (bytesOf (file));
}

struct ReadNote
{
    int start = 0;
    int end = 0;
    int channel = 0;
    int note = 0;
    int velocity = 0;

    int length() const { return end - start; }
};

// The notes of one track in note-on order, each paired with the next note-off
// of its channel and number.
inline std::vector<ReadNote> notesOf (const juce::MidiMessageSequence& track)
{
    std::vector<ReadNote> notes;
    for (int i = 0; i < track.getNumEvents(); ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        if (! m.isNoteOn())
            continue;
        ReadNote n { (int) m.getTimeStamp(), -1, m.getChannel(), m.getNoteNumber(), m.getVelocity() };
        for (int j = i + 1; j < track.getNumEvents() && n.end < 0; ++j)
        {
            const auto& off = track.getEventPointer (j)->message;
            if (off.isNoteOff (false) && off.getChannel() == n.channel && off.getNoteNumber() == n.note)
                n.end = (int) off.getTimeStamp();
        }
        notes.push_back (n);
    }
    return notes;
}

inline std::vector<int> startsOf (const std::vector<ReadNote>& notes)
{
    std::vector<int> starts;
    for (const auto& n : notes)
        starts.push_back (n.start);
    return starts;
}

inline std::vector<int> lengthsOf (const std::vector<ReadNote>& notes)
{
    std::vector<int> lengths;
    for (const auto& n : notes)
        lengths.push_back (n.length());
    return lengths;
}

// The text of a track's name meta event, or "<none>".
inline juce::String trackName (const juce::MidiMessageSequence& track)
{
    for (int i = 0; i < track.getNumEvents(); ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        if (m.isTrackNameEvent())
            return m.getTextFromTextMetaEvent();
    }
    return "<none>";
}

// The port byte of a track's port meta event (FF 21 01 p), or -1.
inline int portOf (const juce::MidiMessageSequence& track)
{
    for (int i = 0; i < track.getNumEvents(); ++i)
    {
        const auto& m = track.getEventPointer (i)->message;
        const auto* d = m.getRawData();
        if (m.getRawDataSize() == 4 && d[0] == 0xFF && d[1] == 0x21 && d[2] == 0x01)
            return d[3];
    }
    return -1;
}
} // namespace quarn::testing
