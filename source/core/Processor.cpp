/*
 * Keeps the pattern in two copies and carries changes from the editing side to the audio side.
 * edit() changes editSequence under sequenceLock and raises version; processBlock() compares that
 * with appliedVersion and, if it gets the lock without waiting, copies the difference into
 * audioSequence, which the engine renders. Recorded hits travel the other way: they are merged
 * into editSequence before it is edited or copied out, and by the timer. The other methods hand
 * transport, pad and preview requests to the engine.
 */
#include "core/Processor.h"

#include "clips/AudioRegion.h"
#include "core/ParameterBinding.h"
#include "core/ParameterLayout.h"
#include "engine/mix/TailLength.h"
#include "library/Programs.h"
#if QUARN_WITH_EDITOR
#include "ui/Editor.h"
#endif

#include <algorithm>

namespace quarn
{
namespace
{
    constexpr int housekeepingPeriodMs = 60;
} // namespace

Processor::Processor() : Processor (acquireBank()) {}

Processor::Processor (std::shared_ptr<const Bank> bankToPlay)
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      bank (std::move (bankToPlay)),
      state (*this, nullptr, "Controls", params::createLayout()),
      hostAnnouncements (*this)
{
    bindParameterCache (parameters, state);
    engine.connect (parameters, *bank, transportState, displayState);
    engine.connectLiveInput ({ &padQueue, &recordedHits, &audioEpoch });

    // The start-up pattern: the audio copy owns 64 private pages so that a
    // refresh only ever copies step data, never allocates.
    editSequence = buildProgramSequence (0, *bank);
    applyStartupPans();
    // copyIntoAudioSequence() writes through these pointers without a null check, so they must be
    // filled before the first copy.
    for (auto& page : audioSequence.pages)
        page = std::make_shared<Page> (defaultPage());
    copyIntoAudioSequence();
    appliedVersion = version.load();

    startTimer (housekeepingPeriodMs);
}

Processor::~Processor()
{
    // Stopped before any member is destroyed, because timerCallback() uses the lock, the pattern
    // and the retired list.
    stopTimer();
}

void Processor::applyStartupPans()
{
    // Covers at least 16 tracks even if the pattern has fewer. The six defaults repeat: t = 6 sets
    // the pan numbered 7 to panDefaults[0].
    const int count = std::max (16, editSequence.tracks);
    for (int t = 0; t < count; ++t)
        setParameterNotifyingHost (params::trackId ("pan", t + 1), params::panDefaults[t % 6]);
}

// An unknown id is ignored. The real value is converted through the parameter's own range, since
// hosts work with values from 0 to 1.
void Processor::setParameterNotifyingHost (const juce::String& id, float realValue)
{
    auto* parameter = state.getParameter (id);
    if (parameter == nullptr)
        return;
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (realValue));
    parameter->endChangeGesture();
    hostAnnouncements.changedOffMessageThread (*parameter);
}

void Processor::prepareToPlay (double newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate;
    displayState.displayPosition = -1.0f;
    displayState.displayStep = -1;
    displayState.displayBlock = -1;
    displayState.peakLeft = 0.0f;
    displayState.peakRight = 0.0f;
    // Presses queued before this point are dropped instead of sounding in the first block.
    padQueue.discard();
    engine.prepare (newSampleRate, maxBlockSize);
}

void Processor::reset()
{
    engine.reset();
    padQueue.discard();
    displayState.peakLeft = 0.0f;
    displayState.peakRight = 0.0f;
}

bool Processor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainInputChannelSet().size() == 0
        && layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

juce::AudioProcessorEditor* Processor::createEditor()
{
#if QUARN_WITH_EDITOR
    return new Editor (*this);
#else
    return new juce::GenericAudioProcessorEditor (*this);
#endif
}

float Processor::currentTempo() const
{
    return displayState.hostSynced.load() ? displayState.displayTempo.load() : ParameterCache::read (parameters.bpm);
}

double Processor::getTailLengthSeconds() const
{
    return tailLengthSeconds (tailSettingsFrom (parameters, (double) currentTempo()));
}

void Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) QUARN_NONBLOCKING
{
    juce::ScopedNoDenormals noDenormals;
    // Cleared first, so a buffer that skips the engine for lack of channels or samples is left
    // silent.
    buffer.clear();
    refreshAudioSequence();
    if (buffer.getNumChannels() >= 2 && buffer.getNumSamples() > 0)
        engine.render (buffer, midi, audioSequence,
                       { getPlayHead(), wrapperType == wrapperType_Standalone, isNonRealtime() });
    // The plug-in declares that it produces no MIDI, so the incoming events must not travel on to
    // the host.
    midi.clear();
}

// ---------------------------------------------------------------------------
// Pattern hand-off

void Processor::edit (const std::function<void (Sequence&)>& fn, bool restart)
{
    {
        const juce::SpinLock::ScopedLockType lock (sequenceLock);
        // Merged before the epoch can move and before fn runs, so the merge still gets the epoch
        // in force until now and fn sees the hits in the pattern.
        if (mergeRecordedHitsLocked())
        {
            ++version;
            stateChanged = true;
        }
        if (restart)
            ++epoch;

        // This copy of the shared pointers keeps each clip alive while fn replaces or removes it.
        const auto oldRegions = editSequence.regions;
        fn (editSequence);

        // A clip that fn took out is parked in retiredRegions, so that the audio thread, which
        // drops its own reference later, is not the one to free it. The search prevents a second
        // entry for the same clip: two entries would hold use_count() at 2 or more, and the timer
        // would never erase either.
        for (int t = 0; t < maxTracks; ++t)
        {
            const auto& old = oldRegions[(size_t) t];
            if (old != nullptr && old != editSequence.regions[(size_t) t]
                && std::find (retiredRegions.begin(), retiredRegions.end(), old) == retiredRegions.end())
                retiredRegions.push_back (old);
        }
        editSequence.clampMidiBank();
        ++version;
    }
    // Called after the lock is released: a listener that responds with snapshot() would otherwise
    // spin on a lock its own thread holds.
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
}

void Processor::mergeRecordedHits()
{
    const juce::SpinLock::ScopedLockType lock (sequenceLock);
    if (mergeRecordedHitsLocked())
    {
        ++version;
        // Only flags the change; timerCallback() tells the host on its next run.
        stateChanged = true;
    }
}

Sequence Processor::snapshot()
{
    // Merged and copied under one lock: no hit lands between the two.
    const juce::SpinLock::ScopedLockType lock (sequenceLock);
    if (mergeRecordedHitsLocked())
    {
        ++version;
        stateChanged = true;
    }
    return editSequence;
}

// The caller must hold sequenceLock. It is not taken here because juce::SpinLock is not
// re-entrant. Returns true when the pattern changed, and the caller then raises version.
bool Processor::mergeRecordedHitsLocked()
{
    return quarn::mergeRecordedHits (recordedHits, editSequence, epoch.load());
}

void Processor::recordHit (int track, int frame, int velocity, int pitch, const RecordingClock& clock) noexcept
{
    engine.recordHit (track, frame, velocity, pitch, clock);
}

int Processor::retiredRegionCount() const
{
    const juce::SpinLock::ScopedLockType lock (sequenceLock);
    return (int) retiredRegions.size();
}

// A block without a new version costs one atomic load. When there is one, the lock is tried but
// not waited for, and a failed try leaves appliedVersion as it was.
void Processor::refreshAudioSequence() noexcept
{
    const int current = version.load (std::memory_order_acquire);
    if (current == appliedVersion)
        return;
    if (! sequenceLock.tryEnter())
        return; // keep playing the previous copy; retried next block

    // Re-read under the lock: an edit may have finished between the two loads.
    const int locked = version.load (std::memory_order_acquire);
    copyIntoAudioSequence();
    // If 7 was read first and 8 under the lock, the copy holds version 8; storing 7 would make the
    // next block copy again for nothing.
    appliedVersion = locked;
    sequenceLock.exit();
}

// Runs under sequenceLock, except in the constructor, where no block is being processed yet.
void Processor::copyIntoAudioSequence() noexcept
{
    auto& dst = audioSequence;
    const auto& src = editSequence;

    const int currentEpoch = epoch.load();
    if (currentEpoch != audioEpoch)
    {
        engine.forgetSuppressedSteps();
        audioEpoch = currentEpoch;
    }

    // The larger track count is used so that a track the edit removed is compared too. This must
    // happen before the regions are overwritten below. A different region object with the same
    // media keeps its play position; a clip added, removed or given other media starts afresh.
    const int tracksToCheck = std::max (dst.tracks, src.tracks);
    for (int t = 0; t < tracksToCheck; ++t)
    {
        const auto& before = dst.regions[(size_t) t];
        const auto& after = src.regions[(size_t) t];
        if (before != after && (before == nullptr || after == nullptr || before->media != after->media))
            engine.resetClipPosition (t);
    }

    // Every field but the pages. The references dropped here cannot be the
    // last ones: the edit copy or the retired list still holds every clip.
    dst.regions = src.regions;
    dst.lanes = src.lanes;
    dst.title = src.title;
    dst.count = src.count;
    dst.bar = src.bar;
    dst.program = src.program;
    dst.tracks = src.tracks;
    dst.lastBlockSteps = src.lastBlockSteps;
    dst.rangeStart = src.rangeStart;
    dst.rangeEnd = src.rangeEnd;
    dst.swing = src.swing;
    dst.midiBank = src.midiBank;
    dst.cycle = src.cycle;
    dst.loopBlock = src.loopBlock;
    dst.host = src.host;
    dst.midiOnly = src.midiOnly;
    dst.padMidi = src.padMidi;

    // Step data only for the blocks whose stamps moved, compared eight at a time.
    constexpr int group = 8;
    // Equal stamps skip a whole group. The comparison reads full groups, so maxBlocks has to be a
    // multiple of eight.
    for (int first = 0; first < maxBlocks; first += group)
    {
        if (std::equal (src.revisions.begin() + first, src.revisions.begin() + first + group,
                        dst.revisions.begin() + first))
            continue;
        for (int b = first; b < first + group; ++b)
        {
            if (src.revisions[(size_t) b] == dst.revisions[(size_t) b])
                continue;
            *dst.pages[(size_t) b] = src.pageAt (b);
            dst.revisions[(size_t) b] = src.revisions[(size_t) b];
        }
    }
}

void Processor::timerCallback()
{
    bool changed = false;
    {
        const juce::SpinLock::ScopedLockType lock (sequenceLock);
        if (mergeRecordedHitsLocked())
        {
            ++version;
            stateChanged = true;
        }
        // Reads and clears the flag in one step, so several merges since the last run lead to a
        // single host notification.
        changed = stateChanged.exchange (false);
        // A count of 1 means this list holds the last reference, so the clip is freed here. The
        // audio copy gives up its references under the same lock, so none is being dropped during
        // the check.
        retiredRegions.erase (std::remove_if (retiredRegions.begin(), retiredRegions.end(),
                                              [] (const auto& region) { return region.use_count() == 1; }),
                              retiredRegions.end());
    }
    if (changed)
        updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
}

// ---------------------------------------------------------------------------
// Transport

void Processor::play()
{
    transportState.paused = false;
    transportState.playing = true;
}

void Processor::pause()
{
    transportState.paused = true;
    transportState.playing = false;
}

void Processor::stop()
{
    transportState.recordArmed = false;
    transportState.playing = false;
    transportState.paused = false;
    // Changes with every call, even when the flags above already had these values.
    ++transportState.stopCount;
}

void Processor::setRecording (bool arm)
{
    transportState.recordArmed = arm;
    // While the host drives the transport, arming leaves playback alone; otherwise it also starts
    // it. Disarming does not stop playback.
    if (arm && ! displayState.hostSynced.load())
    {
        transportState.paused = false;
        transportState.playing = true;
    }
}

void Processor::audition (int track, int pitch, int velocity)
{
    engine.requestAudition (track, pitch, velocity);
}

void Processor::triggerPad (int pad, int velocity)
{
    if (pad >= 0 && pad < 16)
        padQueue.push (pad, std::clamp (velocity, 1, 127));
}

void Processor::previewSound (int sound)
{
    if (sound >= 0 && sound < (int) bank->sounds.size())
        engine.requestPreview (sound);
}

void Processor::setGroovePreview (Processor* preview)
{
    // Passing this processor itself acts like nullptr and removes the current preview.
    // PreviewSource is a private base, so the conversion is possible only inside this class.
    engine.installGroovePreview (preview == this || preview == nullptr ? nullptr
                                                                       : static_cast<PreviewSource*> (preview));
}

void Processor::renderPreview (float* left, float* right, int frames) noexcept
{
    // The AudioBuffer refers to the caller's two channels without copying them, so processBlock()
    // renders straight into them.
    float* channels[2] = { left, right };
    juce::AudioBuffer<float> view (channels, 2, frames);
    previewMidi.clear();
    processBlock (view, previewMidi);
}
} // namespace quarn

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The plug-in wrapper that calls this takes ownership of the object.
    return new quarn::Processor();
}
