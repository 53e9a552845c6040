#pragma once

#include "RenderOptions.h"
#include "core/Processor.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <functional>
#include <memory>
#include <optional>

namespace quarn::render
{
// A program by its 0-based number or by its name in any letter case.
std::optional<int> findProgram (const juce::String& text);

// The program list, one line each: number, name, bank and tempo, tab-separated.
juce::String programList();

// Puts the chosen program (default 0) or preset into the processor, on the
// internal clock over the whole pattern, at the tempo asked for. Returns the
// one-line reason when that is impossible.
juce::String loadSource (Processor& processor, const RenderOptions& options);

// Frames with the transport running, then frames of tail after it stops.
struct RenderLength
{
    int64_t playFrames = 0;
    int64_t tailFrames = 0;
    int64_t total() const noexcept { return playFrames + tailFrames; }
};

// The tempo in use (the "bpm" parameter) and the length the options ask for:
// --seconds as given, --bars plus the tail, by default two passes plus the tail.
double currentTempo (Processor& processor);
RenderLength renderLength (Processor& processor, const RenderOptions& options);

// An audio file being written beside its target, moved over it only once
// it is complete, so a failed render never leaves a half-written file.
class OutputFile
{
public:
    // Empty error() when the writer is open.
    OutputFile (const juce::File& target, double sampleRate, int bits);
    ~OutputFile();

    const juce::String& error() const noexcept { return problem; }
    bool write (const juce::AudioBuffer<float>& buffer, int frames);
    bool commit();

private:
    juce::File target;
    std::unique_ptr<juce::TemporaryFile> temporary;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    juce::String problem;
};

struct RenderResult
{
    bool written = false;
    float peak = 0.0f;
};

// Runs the processor offline for the whole length, block by block, into the
// file; progress gets the frames done so far.
RenderResult renderInto (Processor& processor, const RenderLength& length, const RenderOptions& options,
                         OutputFile& file, const std::function<void (int64_t)>& progress);

// The pattern as the editor's full-pattern MIDI clip; false if it cannot be written.
bool writeMidi (Processor& processor, const juce::File& target);
} // namespace quarn::render
