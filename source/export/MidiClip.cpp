/*
 * Converts a range of pattern steps into a MIDI file. buildMidiClip() fixes the range, tempo and
 * length in a ClipContext; then, for each exported track, collectSpans() turns steps into note
 * spans, sortAndTrim() removes overlaps of equal notes and clipTrack() writes the events. The trim
 * has to come before the writing, because a note-off names just a channel and a note and could cut
 * a later note short. Ticks count from the start of the range, while swing follows the position in
 * the pattern.
 */
#include "export/MidiClip.h"

#include "engine/MidiMap.h"
#include "export/MidiClipSettings.h"

#include <algorithm>
#include <cmath>

namespace quarn
{
namespace
{
    // The sequencer's probability rule: a stateless hash of track and step
    // index, so the clip makes the same choices as playback of that pass.
    bool chancePlays (int track, int index, int chance) noexcept
    {
        // The + 1 keeps track 0 from multiplying to 0, which would leave its hash to the step
        // index alone. The arithmetic is unsigned, so it wraps by definition.
        auto h = (uint32_t) (track + 1) * 0x9E3779B9u;
        h ^= (uint32_t) index;
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
        // The remainder is 0..99, so a chance of 100 passes every time and 0 never does.
        return (int) (h % 100u) < chance;
    }

    struct ClipContext
    {
        // A reference: the context must not outlive the sequence given to buildMidiClip().
        const Sequence& sequence;
        StepRange range;
        int passOffset; // subtracted from the step index of the chance hash
        int totalTicks;
        double bpm;
        bool drumKeys;
    };

    int noteOf (const ClipContext& c, int track, const Step& step) noexcept
    {
        return c.drumKeys ? gmDrumKeys[(size_t) placeInMidiBank (track)] : std::clamp ((int) step.pitch, 0, 127);
    }

    // Ratchet hits of one step, with swing and micro shift in the start tick.
    void addStepSpans (const ClipContext& c, int track, int position, const Step& step, std::vector<NoteSpan>& spans)
    {
        // Swing lengthens even steps and delays and shortens odd ones by the same share. At swing
        // 50, e is 0.25: the even step spans 1.25 steps, the odd one starts 0.25 late and spans
        // 0.75, and the pair still fills two steps.
        const double e = c.sequence.swing / 200.0;
        const bool odd = (position % 2) != 0;
        const double span = odd ? 1.0 - e : 1.0 + e;
        const double late = odd ? e : 0.0;
        const double shift = step.ms * c.bpm / 15000.0; // milliseconds in steps
        const int note = noteOf (c, track, step);
        const int velocity = std::clamp ((int) step.vel, 1, 127);

        for (int d = 0; d < step.repeat; ++d)
        {
            // With that swing, two hits on position 5 of a range starting at 4 fall at 1.25 and
            // 1.625 steps, ticks 300 and 390. A micro shift of 25 ms at 120 BPM would add 0.2
            // steps, or 48 ticks.
            const double p = (position - c.range.start) + (double) d / step.repeat * span + late + shift;
            // A hit shifted to before the clip is moved to tick 0, while one at or past the end is
            // dropped.
            const auto start = (int) std::max (0LL, std::llround (p * midiClipTicksPerStep));
            if (start >= c.totalTicks)
                continue;
            // The length is not divided among the ratchet hits, so they may overlap here;
            // sortAndTrim() shortens them afterwards.
            const int end = std::min (start + step.len * midiClipTicksPerStep, c.totalTicks);
            spans.push_back ({ start, end, note, velocity });
        }
    }

    void collectSpans (const ClipContext& c, int track, std::vector<NoteSpan>& spans)
    {
        spans.clear();
        for (int i = c.range.start; i < c.range.end; ++i)
        {
            const Step& step = c.sequence.stepAt (track, i); // applies the track's cycle
            if (step.on && chancePlays (track, std::max (0, i - c.passOffset), step.chance))
                addStepSpans (c, track, i, step, spans);
        }
    }

    // A note ends no later than the next start of the same note number.
    void sortAndTrim (std::vector<NoteSpan>& spans, int totalTicks)
    {
        std::stable_sort (spans.begin(), spans.end(),
                          [] (const NoteSpan& a, const NoteSpan& b) { return a.start < b.start; });
        std::array<int32_t, 128> nextStart;
        nextStart.fill (totalTicks);
        // Walking backwards, nextStart holds the closest later start of each note number. Of two
        // equal notes on the same tick, the one sorted first gets length zero, and clipTrack()
        // leaves it out.
        for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        {
            auto& next = nextStart[(size_t) it->note];
            it->end = std::min (it->end, next);
            next = it->start;
        }
    }

    juce::MidiMessageSequence conductorTrack (double bpm, int totalTicks)
    {
        juce::MidiMessageSequence track;
        track.addEvent (juce::MidiMessage::tempoMetaEvent ((int) std::lround (60000000.0 / bpm)), 0.0);
        track.addEvent (juce::MidiMessage::timeSignatureMetaEvent (4, 4), 0.0);
        // Placed at the clip's end rather than after the last note, so trailing silent steps still
        // count towards its length.
        track.addEvent (juce::MidiMessage::endOfTrack(), totalTicks);
        return track;
    }

    juce::String soundName (const Sequence& sequence, const std::vector<Sound>& sounds, int track)
    {
        const int lane = sequence.lanes[(size_t) track];
        return lane >= 0 && lane < (int) sounds.size() ? sounds[(size_t) lane].name : juce::String();
    }

    juce::MidiMessageSequence clipTrack (const ClipContext& c, int track, const juce::String& name,
                                         const std::vector<NoteSpan>& spans)
    {
        juce::MidiMessageSequence out;
        // Channels repeat from bank to bank, so a pattern larger than one bank marks each track
        // with its bank as the MIDI port.
        if (c.sequence.tracks > tracksPerMidiBank)
            out.addEvent (juce::MidiMessage (0xFF, 0x21, 0x01, midiBankOfTrack (track)), 0.0);
        out.addEvent (juce::MidiMessage::textMetaEvent (3, name), 0.0);

        const int channel = c.drumKeys ? drumChannel : pitchedChannelOfPlace (placeInMidiBank (track));
        for (const auto& s : spans)
        {
            if (s.start >= s.end)
                continue;
            out.addEvent (juce::MidiMessage::noteOn (channel, s.note, (juce::uint8) s.velocity), s.start);
            // Events on the same tick keep the order they were added in, so the note-off of a
            // trimmed note comes before the note-on that cut it.
            out.addEvent (juce::MidiMessage::noteOff (channel, s.note, (juce::uint8) 0), s.end);
        }
        out.addEvent (juce::MidiMessage::endOfTrack(), c.totalTicks);
        return out;
    }

    StepRange editingBlock (const Sequence& sequence) noexcept
    {
        const int first = sequence.bar * stepsPerBlock;
        // If the pattern ends before this block begins, the outer max makes the range empty
        // instead of reversed.
        return { first, std::max (first, std::min (first + stepsPerBlock, sequence.length())) };
    }

    StepRange defaultRange (const Sequence& sequence) noexcept
    {
        return sequence.loopBlock ? clipPlayRange (sequence) : StepRange { 0, sequence.length() };
    }
} // namespace

StepRange clipPlayRange (const Sequence& sequence) noexcept
{
    if (sequence.rangeStart < sequence.rangeEnd)
        return { sequence.rangeStart, sequence.rangeEnd };
    return editingBlock (sequence);
}

StepRange clipExportRange (const Sequence& sequence, int rangeMode) noexcept
{
    switch (static_cast<ExportRange> (rangeMode))
    {
        case ExportRange::editingBlock: return editingBlock (sequence);
        case ExportRange::fullPattern: return { 0, sequence.length() };
        case ExportRange::selection:
        case ExportRange::selectedTrack:
        default:
            if (sequence.rangeStart < sequence.rangeEnd)
                return { sequence.rangeStart, sequence.rangeEnd };
            return defaultRange (sequence);
    }
}

juce::MidiFile buildMidiClip (const Sequence& sequence, const std::vector<Sound>& sounds,
                              const std::array<bool, maxTracks>& audible, double bpm, int rangeMode, int selectedTrack,
                              bool drumKeys)
{
    const auto range = clipExportRange (sequence, rangeMode);
    // When the clip covers exactly the looped range, the chance hash counts from the range start;
    // otherwise it uses the pattern position. Limiting the tempo to 10..600 BPM keeps the
    // microseconds per quarter between 100000 and 6000000, which fits the three bytes of a tempo
    // event.
    const ClipContext c { sequence,
                          range,
                          sequence.loopBlock && range == clipPlayRange (sequence) ? range.start : 0,
                          std::max (0, range.end - range.start) * midiClipTicksPerStep,
                          std::clamp (bpm, 10.0, 600.0),
                          drumKeys };

    juce::MidiFile file;
    file.setTicksPerQuarterNote (midiClipTicksPerQuarter);
    file.addTrack (conductorTrack (c.bpm, c.totalTicks));

    const bool oneTrack = rangeMode == static_cast<int> (ExportRange::selectedTrack);
    std::vector<NoteSpan> spans;
    for (int k = 0; k < std::clamp (sequence.tracks, 0, maxTracks); ++k)
    {
        // Skipped tracks get no track in the file at all, so a muted selected track leaves just
        // the conductor track.
        if (sequence.regions[(size_t) k] != nullptr || ! audible[(size_t) k] || (oneTrack && k != selectedTrack))
            continue;
        collectSpans (c, k, spans);
        sortAndTrim (spans, c.totalTicks);
        file.addTrack (clipTrack (c, k, soundName (sequence, sounds, k), spans));
    }
    return file;
}
} // namespace quarn
