#pragma once

#include "document/Sequence.h"
#include "engine/ClipPlayer.h"
#include "engine/Clock.h"
#include "engine/DisplayState.h"
#include "engine/GroovePreview.h"
#include "engine/LiveRecording.h"
#include "engine/MidiRouting.h"
#include "engine/Mix.h"
#include "engine/PadQueue.h"
#include "engine/Previews.h"
#include "engine/Scheduler.h"
#include "engine/TrackAccumulators.h"
#include "engine/TransportState.h"
#include "engine/VoicePool.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace juce
{
class AudioPlayHead;
}

namespace quarn
{
struct Bank;
struct ParameterCache;

// The processor's live-input state: the editor's pad queue and what
// recording a live hit needs.
struct LiveInputLink
{
    PadQueue* padQueue = nullptr;
    RecordedHits* recordedHits = nullptr;
    const int32_t* audioEpoch = nullptr; // written by the audio thread only
};

// Where a block comes from: the host's play head (may be null) and whether
// the plug-in runs as the stand-alone application.
struct BlockContext
{
    juce::AudioPlayHead* playHead = nullptr;
    bool standalone = false;
    bool nonRealtime = false; // offline rendering plays no groove preview
};

// Everything the audio thread owns between blocks. Sized in the constructor
// and in prepare(); nothing here allocates while a block is processed.
class Engine
{
public:
    static constexpr int maxChunk = TrackAccumulators::maxFrames;

    Engine();

    // Called once by the owner before the first block: the engine reads the
    // transport words (and takes the clip stop request) and publishes the
    // display values; both outlive it.
    void connect (const ParameterCache& parameters, const Bank& bank, TransportState& transport, DisplayState& display);
    void connectLiveInput (const LiveInputLink& link) noexcept { live = link; }

    void prepare (double sampleRate, int maxBlockSize);
    void reset() noexcept;

    // The position jumped or the pattern was replaced: no step is skipped any more.
    void forgetSuppressedSteps() noexcept;
    void resetClipPosition (int track) noexcept;

    // Renders one block from the audio copy of the pattern into a cleared buffer
    // of at least two channels and one frame.
    void render (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, const Sequence& sequence,
                 const BlockContext& context = {}) noexcept;

    // Audio thread: starts a hit on a track (a voice, or the track's clip for
    // an audio track) against the pattern of the current or last block.
    // Ignored for tracks beyond the pattern unless it may exceed them and is
    // one of the 16 pads.
    void trigger (int track, int pitch, int velocity, int lengthFrames, bool respondsToNoteOff,
                  bool mayExceedTracks) noexcept;
    void releaseKey (int track, int key) noexcept { voices.releaseKey (track, key); }
    void releaseAll() noexcept { voices.releaseAll(); }

    // Message thread: single-word requests taken at the start of the next block.
    void requestAudition (int track, int pitch, int velocity) noexcept;
    void requestPreview (int sound) noexcept { previews.request (sound); }
    void installGroovePreview (PreviewSource* source) noexcept { groovePreview.install (source); }

    // Audio thread: records a live hit of a track at a frame of the current
    // block and keeps the sequencer from replaying that step in this pass.
    // Does nothing unless armed and running.
    void recordHit (int track, int frame, int velocity, int pitch, const RecordingClock& clock) noexcept;

    // The current block's clock as live recording needs it.
    RecordingClock recordingClock() const noexcept;
    const BlockClock& blockClock() const noexcept { return block; }

    double getSampleRate() const noexcept { return sampleRate; }
    int getScratchCapacity() const noexcept { return scratchCapacity; }
    const VoicePool& voicePool() const noexcept { return voices; }
    const Scheduler& scheduler() const noexcept { return events; }
    const ClipPlayer& clipPlayer() const noexcept { return clips; }

    std::array<int64_t, maxTracks> suppressedStep {};
    std::array<double, maxTracks> clipPosition {};
    std::array<float, maxTracks> clipGain {};

    // Frames of the next chunk: at most 256 and at most the scratch capacity.
    static int chunkLength (int framesLeft, int scratchCapacity) noexcept;

private:
    void beginBlock (const Sequence& sequence, const BlockContext& context) noexcept;
    std::optional<HostPosition> readHost (const Sequence& sequence, const BlockContext& context) const noexcept;
    void takeAudition() noexcept;
    void processChunk (float* left, float* right, int blockFrame, int frames) noexcept;
    void playChunkFrames (int blockFrame, int frames) noexcept;
    void finishBlock (float* left, float* right, int frames, bool nonRealtime) noexcept;
    void restartClip (int track, int velocity) noexcept;
    void stopClips() noexcept;
    void beginClips() noexcept;
    ClipVoices clipVoices() noexcept { return { clipPosition, clipGain }; }

    // Audio-track playback hook: whether the block has clip entries, and the
    // clips' frames [first, first + count) of the chunk (block frame given)
    // added to their tracks' stereo accumulators. Filled in by clip playback.
    bool hasClipEntries() const noexcept;
    void renderClips (int blockFrame, int first, int count) noexcept;

    // MIDI input hook: handles every message of the block at or before the
    // block frame, and says where the next unhandled one is (INT32_MAX when
    // none). Live input (LiveInput.cpp) plays them.
    void handleMidiUpTo (int blockFrame) noexcept;
    int nextMidiFrame() const noexcept;

    // Live input (MIDI, pads): what a block does with it.
    void beginMidi (const juce::MidiBuffer& midi) noexcept;
    void endMidi() noexcept;
    void takePads() noexcept;
    void playMidi (const MidiAction& action, int blockFrame) noexcept;
    void playLiveHit (int track, int pitch, int velocity, double seconds, bool respondsToNoteOff, bool mayExceedTracks,
                      int blockFrame) noexcept;

    const ParameterCache* parameters = nullptr;
    const Bank* bank = nullptr;
    TransportState* transport = nullptr;
    DisplayState* display = nullptr;
    const Sequence* sequence = nullptr; // the audio copy of the last block
    juce::MidiBuffer* midiInput = nullptr;
    LiveInputLink live;
    juce::MidiBufferIterator midiNext, midiEnd; // the unhandled messages of the block

    Clock clock;
    BlockClock block;
    Scheduler events;
    VoicePool voices;
    Previews previews;
    Mix mix;
    GroovePreview groovePreview;
    TrackAccumulators accumulators;
    ClipPlayer clips;
    ClipTimeline clipTimeline;
    std::vector<float> previewScratch;
    std::atomic<int32_t> auditionRequest { -1 };

    double sampleRate = 48000.0;
    int scratchCapacity = 64;
    int64_t framesRendered = 0;
};
} // namespace quarn
