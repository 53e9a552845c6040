#pragma once

#include "core/HostAnnouncements.h"
#include "core/Realtime.h"
#include "document/Sequence.h"
#include "engine/DisplayState.h"
#include "engine/Engine.h"
#include "engine/LiveRecording.h"
#include "engine/ParameterCache.h"
#include "engine/PreviewSource.h"
#include "engine/TransportState.h"
#include "library/Bank.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace quarn
{
class Processor : public juce::AudioProcessor, private PreviewSource, private juce::Timer
{
public:
    Processor();
    // An instance playing the given catalogue (tests and tools use their own).
    explicit Processor (std::shared_ptr<const Bank> bankToPlay);
    ~Processor() override;

    // juce::AudioProcessor
    const juce::String getName() const override { return "Quarn Lab"; }
    void prepareToPlay (double sampleRate, int maxBlockSize) override;
    void releaseResources() override {}
    void reset() override;
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) QUARN_NONBLOCKING override;
    using juce::AudioProcessor::processBlock;

    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool supportsMPE() const override { return false; }
    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;
    double getTailLengthSeconds() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool restore (const void* data, int size);

    // The pattern hand-off. Every change of the pattern goes through edit();
    // the editor reads it only through snapshot().
    void edit (const std::function<void (Sequence&)>& fn, bool restart = false);
    // Folds the live hits recorded since the last merge into the pattern, as
    // a new version that the audio copy and the host then see. snapshot(),
    // edit() and the housekeeping timer merge first, so reading the pattern
    // can change it.
    void mergeRecordedHits();
    // A copy of the pattern, after mergeRecordedHits().
    Sequence snapshot();

    // Transport, from the editor.
    void play();
    void pause();
    void stop();
    void setRecording (bool arm);
    // Stops the clip that an audition plays on its own, at the next block.
    void requestClipStop() noexcept { transportState.clipStopRequest = true; }

    // What the transport calls above wrote, and what the audio thread
    // published after its last block (lock-free, read-only for the editor).
    const TransportState& transport() const noexcept { return transportState; }
    const DisplayState& display() const noexcept { return displayState; }
    // The tempo that plays: the host's while following it, else "bpm".
    float currentTempo() const;
    // Every parameter's live value, for reading mute, solo, tune and the rest
    // without looking parameters up by name.
    const ParameterCache& parameterValues() const noexcept { return parameters; }

    // Editor requests taken at the start of the next block; a later request
    // before then replaces an earlier one.
    void audition (int track, int pitch, int velocity);
    // A performance pad 0..15 (others are ignored), velocity clamped to
    // 1..127; a press that finds the pad queue full is dropped.
    void triggerPad (int pad, int velocity);
    void previewSound (int sound);

    // Plays another processor in place of this one's output, or stops doing
    // so with nullptr; this processor itself is refused. Give the preview its
    // play configuration and prepare it before installing it, and remove it
    // before destroying it (removal waits for a block that is rendering it).
    void setGroovePreview (Processor* preview);

    juce::AudioProcessorValueTreeState& getState() noexcept { return state; }
    const Bank& getBank() const noexcept { return *bank; }
    std::shared_ptr<const Bank> getBankReference() const noexcept { return bank; }
    int getVersion() const noexcept { return version.load(); }
    int getEpoch() const noexcept { return epoch.load(); }

    // The audio thread's copy; read it only from the audio thread or while
    // no block is being processed (tests, offline tools).
    const Sequence& audioCopy() const noexcept { return audioSequence; }
    int retiredRegionCount() const;

    // Audio thread: records a live hit of a track at a frame of the current
    // block (quantised, lock-free) and keeps the sequencer from replaying
    // that step in this pass. Does nothing unless armed and running.
    void recordHit (int track, int frame, int velocity, int pitch, const RecordingClock& clock) noexcept;

    // Parameter set as a host-notified change of the real value inside a
    // gesture; made off the message thread, it is announced again from there.
    void setParameterNotifyingHost (const juce::String& id, float realValue);

protected:
    // Called by the timer; also callable from tests that drive time by hand.
    void timerCallback() override;
    friend struct ProcessorTestAccess;

private:
    // PreviewSource: this processor played as another one's groove preview.
    double previewSampleRate() const noexcept override { return getSampleRate(); }
    void renderPreview (float* left, float* right, int frames) noexcept override;

    void refreshAudioSequence() noexcept;
    void copyIntoAudioSequence() noexcept;
    bool mergeRecordedHitsLocked();
    void applyStartupPans();

    std::shared_ptr<const Bank> bank;
    juce::AudioProcessorValueTreeState state;
    HostAnnouncements hostAnnouncements;
    ParameterCache parameters;
    TransportState transportState;
    DisplayState displayState;

    juce::SpinLock sequenceLock;
    Sequence editSequence;
    Sequence audioSequence;
    std::atomic<int32_t> version { 1 };
    int32_t appliedVersion = 0;
    std::atomic<int32_t> epoch { 1 };
    int32_t audioEpoch = 1;
    std::vector<std::shared_ptr<AudioRegion>> retiredRegions;
    RecordedHits recordedHits;
    PadQueue padQueue;
    std::atomic<bool> stateChanged { false };

    double sampleRate = 48000.0;
    juce::MidiBuffer previewMidi; // a preview plays without MIDI input
    Engine engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Processor)
};
} // namespace quarn
