/*
 * Runs one audio block from start to finish: it reads the clock, takes the requests left by other
 * threads, then renders in chunks and publishes what the display shows. connect must come before
 * render, which otherwise returns at once, and connect prepares the engine itself. Inside a chunk,
 * scheduled hits, MIDI and clips add to per-track accumulators, which the mix turns into output
 * and which are then cleared. Hits from the sequencer and from auditions meet in trigger, which
 * picks a clip or a voice. Requests cross threads as single atomic words.
 */
#include "engine/Engine.h"

#include "engine/ParameterCache.h"
#include "library/Bank.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quarn
{
namespace
{
    constexpr int padTracks = 16;
    constexpr double auditionSeconds = 2.0;
} // namespace

Engine::Engine() : previewScratch ((size_t) maxChunk, 0.0f)
{
    // -1 marks a track with no step to skip.
    suppressedStep.fill (-1);
    clipPosition.fill (-1.0);
    clipGain.fill (0.0f);
}

void Engine::connect (const ParameterCache& p, const Bank& b, TransportState& t, DisplayState& d)
{
    parameters = &p;
    bank = &b;
    transport = &t;
    display = &d;
    prepare (sampleRate, scratchCapacity); // usable before the host prepares it
}

// Falls back to 48000 Hz for a rate that is not positive and keeps the capacity at 64 or more, so
// chunkLength can't return 0 while frames are left. Both pointers tested here may still be null,
// as a call before connect is allowed. It ends in a full reset, so sounding voices and one-shots
// are lost.
void Engine::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : 48000.0;
    scratchCapacity = std::max (64, maxBlockSize);
    clock.prepare (transport != nullptr ? transport->stopCount.load() : 0);
    voices.prepare (sampleRate);
    previews.prepare (sampleRate);
    groovePreview.prepare (sampleRate);
    if (parameters != nullptr)
        mix.prepare (sampleRate, *parameters);
    reset();
}

void Engine::reset() noexcept
{
    voices.reset();
    previews.reset();
    mix.reset();
    groovePreview.reset();
    // Also drops an audition that no block has taken yet.
    auditionRequest.store (-1);
    forgetSuppressedSteps();
    clipPosition.fill (-1.0);
}

void Engine::forgetSuppressedSteps() noexcept
{
    suppressedStep.fill (-1);
}

// The track is not checked here; it must lie in [0, maxTracks).
void Engine::resetClipPosition (int track) noexcept
{
    clipPosition[(size_t) track] = -1.0;
}

int Engine::chunkLength (int framesLeft, int capacity) noexcept
{
    // With a capacity of 512 and chunks of at most 256, a block of 600 frames is cut into 256, 256
    // and 88.
    return std::min ({ framesLeft, capacity, maxChunk });
}

void Engine::requestAudition (int track, int pitch, int velocity) noexcept
{
    // Values that do not fit their bits would play some other track or note.
    if (track < 0 || track >= maxTracks || pitch < 0 || pitch > 127 || velocity < 0 || velocity > 127)
        return;
    // Track takes bits 0 to 7, pitch 8 to 14 and velocity 15 to 21: track 2, pitch 60, velocity
    // 100 give 3292162. The result is never negative, which leaves -1 free for "no request". There
    // is one slot, so a second request before the next block replaces the first.
    const int32_t word = (track & 0xFF) | (((pitch & 0x7F) | ((velocity & 0x7F) << 7)) << 8);
    auditionRequest.store (word, std::memory_order_release);
}

RecordingClock Engine::recordingClock() const noexcept
{
    return { block.running, block.position, block.samplesPerStep, block.range.start, block.range.end };
}

// ---------------------------------------------------------------------------
// The block

void Engine::render (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, const Sequence& s,
                     const BlockContext& context) noexcept
{
    const int frames = buffer.getNumSamples();
    if (parameters == nullptr || bank == nullptr || buffer.getNumChannels() < 2 || frames <= 0)
        return;
    // Kept after the block ends, so trigger can work against the last pattern; midiInput by
    // contrast is cleared at the end.
    sequence = &s;
    midiInput = &midi;

    // Must come first: it sets the block clock that the steps below read, and it stops clips
    // before the audition and pads are taken, so a hit arriving together with a stop request still
    // sounds.
    beginBlock (s, context);
    takeAudition();
    previews.takeRequest (*bank);
    takePads(); // before the clips, so that a pad on an idle audio track joins this block
    beginMidi (midi);
    beginClips();

    float* left = buffer.getWritePointer (0);
    float* right = buffer.getWritePointer (1);
    for (int done = 0; done < frames;)
    {
        const int n = chunkLength (frames - done, scratchCapacity);
        processChunk (left + done, right + done, done, n);
        done += n;
    }
    finishBlock (left, right, frames, context.nonRealtime);
    endMidi();
    midiInput = nullptr;
}

std::optional<HostPosition> Engine::readHost (const Sequence& s, const BlockContext& context) const noexcept
{
    // Without a host position the clock runs on the internal transport.
    if (! s.host || context.standalone || context.playHead == nullptr)
        return std::nullopt;
    const auto info = context.playHead->getPosition();
    // A position or tempo that is not a number is treated as missing: it
    // would otherwise turn every frame offset into undefined arithmetic.
    if (! info.hasValue() || ! info->getPpqPosition().hasValue() || ! std::isfinite (*info->getPpqPosition()))
        return std::nullopt;
    HostPosition host;
    host.playing = info->getIsPlaying();
    host.ppq = *info->getPpqPosition();
    // A missing tempo leaves bpm empty, and the clock then keeps the tempo parameter while still
    // following the host's position.
    if (const auto bpm = info->getBpm(); bpm.hasValue() && std::isfinite (*bpm))
        host.bpm = *bpm;
    return host;
}

void Engine::beginBlock (const Sequence& s, const BlockContext& context) noexcept
{
    ClockInputs in;
    in.playing = transport->playing.load();
    in.paused = transport->paused.load();
    in.stopCount = transport->stopCount.load();
    // The exchange takes the request and clears it in one operation, so one request stops the
    // clips once and a request made meanwhile is not lost.
    in.clipStopRequested = transport->clipStopRequest.exchange (false);
    in.bpm = ParameterCache::read (parameters->bpm);
    in.host = readHost (s, context);
    in.sampleRate = sampleRate;

    block = clock.begin (in, s);
    if (block.stopClips)
        stopClips();
    if (block.positionJumped)
        forgetSuppressedSteps();
    display->hostSynced.store (block.hostSynced);
    display->displayTempo.store ((float) block.tempo);
}

void Engine::takeAudition() noexcept
{
    const int32_t word = auditionRequest.exchange (-1, std::memory_order_acquire);
    if (word < 0)
        return;
    const int track = word & 0xFF, pitch = (word >> 8) & 0x7F, velocity = (word >> 15) & 0x7F;
    // The length is in frames: 2 seconds at 48000 Hz are 96000. With the last argument false, a
    // track beyond the pattern stays silent.
    trigger (track, pitch, velocity, (int) (auditionSeconds * sampleRate), false, false);
}

void Engine::processChunk (float* left, float* right, int blockFrame, int frames) noexcept
{
    if (block.running && sequence->tracks > 0)
    {
        ChunkTiming timing;
        // Computed from the block's start for each chunk rather than summed chunk by chunk, so
        // rounding does not build up within a block.
        timing.start = block.position + blockFrame / block.samplesPerStep;
        timing.frames = frames;
        timing.tempo = block.tempo;
        timing.samplesPerStep = block.samplesPerStep;
        timing.sampleRate = sampleRate;
        timing.range = block.range;
        events.schedule (*sequence, timing);
    }
    else
    {
        // Hits of the previous chunk would otherwise be played again while stopped.
        events.clear();
    }

    // Has to follow the scheduling, since it counts this chunk's hits. When nothing can sound,
    // only the frame walk is skipped; the mix still runs and framesRendered still advances.
    const bool somethingSounds = events.size() > 0 || voices.anyInUse() || nextMidiFrame() != INT32_MAX
                              || hasClipEntries();
    if (somethingSounds)
        playChunkFrames (blockFrame, frames);

    const bool previewing = previews.isPlaying();
    if (previewing)
    {
        std::fill_n (previewScratch.data(), frames, 0.0f);
        previews.render (previewScratch.data(), frames);
    }
    ChunkMixing chunk;
    chunk.frames = frames;
    chunk.start = framesRendered;
    chunk.trackCount = sequence->tracks;
    chunk.tempo = block.tempo;
    chunk.somethingSounds = somethingSounds;
    chunk.preview = previewing ? previewScratch.data() : nullptr;
    mix.mixChunk (*parameters, accumulators, chunk, left, right);
    // Voices and clips add to these sums, so they must be back at zero before the next chunk.
    accumulators.clear();
    voices.lowerHighWaterMark();
    framesRendered += frames;
}

// Frame by frame: MIDI due at a frame first, then the scheduled hits of that
// frame, then the voices up to the next frame where something starts.
void Engine::playChunkFrames (int blockFrame, int frames) noexcept
{
    // The walk relies on hits ordered by offset. With a hit at 100 and a message at 40 in a first
    // chunk of 256 frames, it renders 0 to 40, 40 to 100 and 100 to 256.
    const ScheduledHit* hit = events.begin();
    const ScheduledHit* const end = events.end();
    const int trackCount = sequence->tracks;

    for (int f = 0; f < frames;)
    {
        handleMidiUpTo (blockFrame + f);
        // A suppressed hit is still stepped over, otherwise the loop would wait on it.
        for (; hit != end && hit->offset == f; ++hit)
            if (hit->stepIndex != suppressedStep[(size_t) hit->track])
                trigger (hit->track, hit->pitch, hit->velocity, hit->length, false, false);

        int next = frames;
        if (hit != end)
            next = std::min (next, hit->offset);
        const int midiFrame = nextMidiFrame();
        // At least one frame ahead, so f advances even if a message is reported at or before the
        // current frame.
        if (midiFrame != INT32_MAX)
            next = std::min (next, std::max (midiFrame - blockFrame, f + 1));
        voices.render (accumulators, f, next - f, trackCount);
        renderClips (blockFrame + f, f, next - f);
        f = next;
    }
}

void Engine::finishBlock (float* left, float* right, int frames, bool nonRealtime) noexcept
{
    // Moves the clock past this block, so it runs once, after the last chunk.
    const auto shown = clock.finish (block, frames, transport->paused.load());
    display->displayPosition.store (shown.position);
    display->displayStep.store (shown.step);
    display->displayBlock.store (shown.block);
    voices.lowerHighWaterMark();
    ClipPlayer::publishDisplay (*sequence, clipVoices(), display->clipDisplayTrack, display->clipDisplayPosition);

    float peakLeft = display->peakLeft.load(), peakRight = display->peakRight.load();
    mix.updatePeaks (peakLeft, peakRight, frames);
    display->peakLeft.store (peakLeft);
    display->peakRight.store (peakRight);

    if (! nonRealtime)
        groovePreview.process (left, right, frames, mix.currentMasterGain());
}

// ---------------------------------------------------------------------------
// Hits

void Engine::trigger (int track, int pitch, int velocity, int lengthFrames, bool respondsToNoteOff,
                      bool mayExceedTracks) noexcept
{
    // Before the first block there is no pattern to play against.
    if (sequence == nullptr || track < 0 || track >= maxTracks)
        return;
    const int n = sequence->tracks;
    // Pads 0 to 15 may sound beyond the pattern's tracks if the caller allows it; this bound also
    // keeps the index into defaultPadLanes below 16.
    if (track >= n && (! mayExceedTracks || track >= padTracks))
        return;
    // An audio track has no voice: pitch, length and note-off are ignored, and the hit only
    // restarts the clip.
    if (sequence->regions[(size_t) track] != nullptr)
    {
        restartClip (track, velocity);
        return;
    }

    const int lane = track < n ? sequence->lanes[(size_t) track] : defaultPadLanes[(size_t) track];
    if (lane < 0 || lane >= (int) bank->sounds.size())
        return; // a lane the catalogue does not have plays nothing

    VoiceStart start;
    start.track = track;
    start.pitch = pitch;
    start.velocity = velocity;
    start.lengthFrames = lengthFrames;
    start.respondsToNoteOff = respondsToNoteOff;
    start.mayExceedTracks = mayExceedTracks;
    // Read once per hit and handed over with the start.
    start.tune = ParameterCache::read (parameters->tune[(size_t) track]);
    start.decay = ParameterCache::read (parameters->decay[(size_t) track]);
    start.volumeDb = ParameterCache::read (parameters->volume[(size_t) track]);
    voices.trigger (bank->sounds[(size_t) lane], start);
}

// Entry point of audio-track playback: a hit restarts the track's clip.
void Engine::restartClip (int track, int velocity) noexcept
{
    // Any position from 0 up counts as playing, so this also cuts off a one-shot under way and
    // begins it again.
    clipPosition[(size_t) track] = 0.0;
    clipGain[(size_t) track] = velocity / 127.0f;
    display->clipDisplayTrack.store (track);
}

// The audio tracks of this block and the pattern position they follow.
void Engine::beginClips() noexcept
{
    clipTimeline = { block.running, block.position, block.samplesPerStep, block.range.start, block.range.end };
    // The list of tracks is fixed for the whole block. If the block has MIDI, idle audio tracks
    // are listed too, because a note halfway through may start them.
    clips.beginBlock (*sequence, *parameters, sampleRate, block.running, midiInput->getNumEvents() == 0, clipVoices());
}

// Ends one-shots only; clips that follow the pattern depend on the timeline's running flag.
void Engine::stopClips() noexcept
{
    clipPosition.fill (-1.0);
    display->clipDisplayTrack.store (-1);
    display->clipDisplayPosition.store (-1.0);
}

// ---------------------------------------------------------------------------
// Audio-track playback hook

bool Engine::hasClipEntries() const noexcept
{
    return clips.hasEntries();
}

void Engine::renderClips (int blockFrame, int first, int count) noexcept
{
    // ClipPlayer adds first back itself, so it needs the block frame of the chunk's start: 296
    // with first 40 becomes 256.
    if (clips.hasEntries())
        clips.render (clipTimeline, blockFrame - first, first, count, clipVoices(), accumulators);
}
} // namespace quarn
