// The engine's live input: MIDI messages handled frame by frame inside the
// chunk loop, the editor's pad presses taken at the top of a block, and the
// recording of every live hit.

#include "engine/Engine.h"

#include <climits>

namespace quarn
{
namespace
{
    constexpr double padSeconds = 5.0;      // pads and drum keys
    constexpr double pitchedSeconds = 20.0; // pitched notes, until their note-off
    constexpr int padCount = 16;
} // namespace

void Engine::beginMidi (const juce::MidiBuffer& midi) noexcept
{
    midiNext = midi.cbegin();
    midiEnd = midi.cend();
}

void Engine::endMidi() noexcept
{
    midiNext = midiEnd = juce::MidiBufferIterator();
}

int Engine::nextMidiFrame() const noexcept
{
    return midiNext != midiEnd ? (*midiNext).samplePosition : INT32_MAX;
}

// Messages are handled in buffer order, each once, as soon as their frame is due.
void Engine::handleMidiUpTo (int blockFrame) noexcept
{
    for (; midiNext != midiEnd; ++midiNext)
    {
        const auto message = *midiNext;
        if (message.samplePosition > blockFrame)
            return;
        const MidiInputMode mode { sequence->padMidi, sequence->midiBank, sequence->tracks };
        playMidi (routeMidi (message.data, message.numBytes, mode), blockFrame);
    }
}

void Engine::playMidi (const MidiAction& action, int blockFrame) noexcept
{
    using Kind = MidiAction::Kind;
    switch (action.kind)
    {
        case Kind::pad: playLiveHit (action.track, 60, action.velocity, padSeconds, false, true, blockFrame); break;
        case Kind::drumKey:
            playLiveHit (action.track, 60, action.velocity, padSeconds, false, false, blockFrame);
            break;
        case Kind::pitchedNote:
            playLiveHit (action.track, action.pitch, action.velocity, pitchedSeconds, true, false, blockFrame);
            break;
        case Kind::releaseKey: releaseKey (action.track, action.pitch); break;
        case Kind::releaseAll: releaseAll(); break;
        case Kind::none: break;
    }
}

void Engine::takePads() noexcept
{
    if (live.padQueue == nullptr)
        return;
    live.padQueue->drain (
        [this] (int pad, int velocity) { playLiveHit (pad, 60, velocity, padSeconds, false, true, 0); });
}

// A live hit sounds, lights its pad and, while recording, lands in the pattern.
void Engine::playLiveHit (int track, int pitch, int velocity, double seconds, bool respondsToNoteOff,
                          bool mayExceedTracks, int blockFrame) noexcept
{
    trigger (track, pitch, velocity, (int) (seconds * sampleRate), respondsToNoteOff, mayExceedTracks);
    if (track >= 0 && track < padCount)
        display->padHitCounts[(size_t) track].fetch_add (1, std::memory_order_relaxed);
    recordHit (track, blockFrame, velocity, pitch, recordingClock());
}

void Engine::recordHit (int track, int frame, int velocity, int pitch, const RecordingClock& clock) noexcept
{
    if (live.recordedHits == nullptr || sequence == nullptr)
        return;
    const auto step = recordLiveHit (*live.recordedHits, *sequence, clock, transport->recordArmed.load(), track, frame,
                                     velocity, pitch, *live.audioEpoch);
    if (step >= 0)
        suppressedStep[(size_t) track] = step;
}
} // namespace quarn
