/*
 * Loads a program or preset into a processor, works out how many frames to play and writes the
 * processed blocks to an audio file. loadSource() comes first, because renderLength(), writeMidi()
 * and renderInto() all read the state it leaves behind. renderInto() then drives the transport and
 * hands each block to an OutputFile, which keeps the audio in a temporary file until commit()
 * moves it over the target.
 */
#include "OfflineRender.h"

#include "document/PresetFile.h"
#include "export/ProcessorClip.h"
#include "library/Programs.h"

#include <cmath>

namespace quarn::render
{
std::optional<int> findProgram (const juce::String& text)
{
    const auto& catalogue = programCatalogue();
    // Text made only of digits counts as a number and is never looked up as a name.
    if (text.isNotEmpty() && text.containsOnly ("0123456789"))
    {
        const int number = text.getIntValue();
        // Six digits at most keep the value well inside an int, so a very long number cannot
        // overflow into a valid index.
        return text.length() <= 6 && number < catalogue.count() ? std::optional<int> (number) : std::nullopt;
    }
    const int index = catalogue.programNames().indexOf (text.trim(), true);
    return index >= 0 ? std::optional<int> (index) : std::nullopt;
}

juce::String programList()
{
    const auto& catalogue = programCatalogue();
    juce::String list;
    // The tempo is trimmed in two passes, zeros first and then the dot: "120.0" becomes "120." and
    // then "120", while "92.5" stays. Trimming both characters at once would eat into the number
    // and leave "12".
    for (int p = 0; p < catalogue.count(); ++p)
        list << p << '\t' << catalogue.name (p) << '\t' << catalogue.bankNames()[catalogue.bankIndex (p)] << '\t'
             << juce::String (catalogue.tempo (p), 1).trimCharactersAtEnd ("0").trimCharactersAtEnd (".") << " BPM\n";
    return list;
}

// An empty string means success. The order matters: the source is loaded first, then the clock
// settings and the tempo override what it brought along.
juce::String loadSource (Processor& processor, const RenderOptions& options)
{
    if (options.preset != juce::File())
    {
        juce::MemoryBlock bytes;
        if (! readPresetFile (options.preset, bytes) || ! processor.restore (bytes.getData(), (int) bytes.getSize()))
            return "the preset could not be opened: " + options.preset.getFullPathName();
    }
    else
    {
        // An empty name stands for program 0.
        const auto program = findProgram (options.program.isEmpty() ? juce::String ("0") : options.program);
        if (! program)
            return "there is no program \"" + options.program + "\" (see --list)";
        processor.setCurrentProgram (*program);
    }
    // The sequencer plays on its own clock over the whole chain of blocks.
    processor.edit ([] (Sequence& s) {
        s.host = false;
        s.midiOnly = false;
        s.loopBlock = false;
    });
    // After the load, or the program's or preset's own tempo would replace the one asked for.
    if (options.bpm)
        processor.setParameterNotifyingHost ("bpm", (float) *options.bpm);
    return {};
}

double currentTempo (Processor& processor)
{
    return (double) processor.getState().getRawParameterValue ("bpm")->load();
}

RenderLength renderLength (Processor& processor, const RenderOptions& options)
{
    const double rate = options.sampleRate;
    const auto frames = [rate] (double seconds) { return (int64_t) std::llround (seconds * rate); };
    // A length in seconds has no tail: the transport runs to the last frame.
    if (options.seconds)
        return { frames (*options.seconds), 0 };

    // Four steps make a beat, so a step lasts 60 / 4 = 15 seconds divided by the tempo. At 120 BPM
    // that is 0.125 s, or 6000 frames at 48000 Hz.
    const double secondsPerStep = 15.0 / currentTempo (processor);
    const double steps = options.bars ? *options.bars * stepsPerBlock : 2.0 * processor.snapshot().length();
    return { frames (steps * secondsPerStep), frames (processor.getTailLengthSeconds()) };
}

// ---------------------------------------------------------------------------

namespace
{
    // The format follows the file extension; null means it is not supported.
    std::unique_ptr<juce::AudioFormat> formatFor (const juce::File& file)
    {
        if (file.hasFileExtension ("wav"))
            return std::make_unique<juce::WavAudioFormat>();
        if (file.hasFileExtension ("flac"))
            return std::make_unique<juce::FlacAudioFormat>();
        return nullptr;
    }
} // namespace

// Each failing step sets the problem text and returns with no writer, which makes write() and
// commit() return false.
OutputFile::OutputFile (const juce::File& file, double sampleRate, int bits) : target (file)
{
    auto format = formatFor (target);
    if (format == nullptr)
    {
        problem = "the output must be a .wav or a .flac file: " + target.getFullPathName();
        return;
    }
    // The format decides which depths it can hold, so 32 bits can pass the option check and still
    // be refused here for FLAC.
    if (! format->getPossibleBitDepths().contains (bits))
    {
        problem = format->getFormatName() + " cannot hold " + juce::String (bits) + "-bit samples";
        return;
    }
    if (target.isDirectory() || ! target.getParentDirectory().createDirectory().wasOk())
    {
        problem = "the output could not be written: " + target.getFullPathName();
        return;
    }
    // The temporary file lies in the target's folder, and its destructor deletes it if it was
    // never moved.
    temporary = std::make_unique<juce::TemporaryFile> (target, juce::TemporaryFile::useHiddenFile);
    // The stream stays owned here until a writer exists, so it is freed if createWriterFor()
    // fails.
    auto stream = std::make_unique<juce::FileOutputStream> (temporary->getFile());
    if (stream->openedOk())
        writer.reset (format->createWriterFor (stream.get(), sampleRate, 2, bits, {}, 0));
    if (writer == nullptr)
    {
        problem = "the output could not be written: " + target.getFullPathName();
        return;
    }
    stream.release(); // the writer owns it now
}

// Members go in reverse order of declaration, so the writer closes its stream before the temporary
// file is deleted. Keep the writer declared after it.
OutputFile::~OutputFile() = default;

bool OutputFile::write (const juce::AudioBuffer<float>& buffer, int frames)
{
    return writer != nullptr && writer->writeFromAudioSampleBuffer (buffer, 0, frames);
}

bool OutputFile::commit()
{
    // Also the answer to a second call, since the first one gives the writer up. No problem text
    // is set here.
    if (writer == nullptr)
        return false;
    // Must come before the move: samples may still be buffered, and Windows does not replace a
    // file from one that is open.
    writer.reset(); // flushes and closes the stream
    if (target.isDirectory() || ! temporary->overwriteTargetFileWithTemporary())
    {
        problem = "the output could not be written: " + target.getFullPathName();
        return false;
    }
    return true;
}

RenderResult renderInto (Processor& processor, const RenderLength& length, const RenderOptions& options,
                         OutputFile& file, const std::function<void (int64_t)>& progress)
{
    const int block = options.blockSize;
    // Offline mode, rate and block size are set before prepareToPlay(), and playback starts only
    // after it.
    processor.setNonRealtime (true);
    processor.setRateAndBufferSizeDetails (options.sampleRate, block);
    processor.prepareToPlay (options.sampleRate, block);
    processor.play();

    juce::AudioBuffer<float> buffer (2, block);
    juce::MidiBuffer midi;
    RenderResult result;
    for (int64_t done = 0; done < length.total();)
    {
        // The last block of the playing part ends where the transport stops.
        const int64_t until = done < length.playFrames ? length.playFrames : length.total();
        // With 256-frame blocks and 600 frames to play, the blocks are 256, 256 and 88, so the
        // tail starts exactly at frame 600.
        const int frames = (int) std::min<int64_t> (block, until - done);
        // That cut makes done meet playFrames exactly, so this holds once. Without a tail the loop
        // ends first, and the stop after the loop does the work.
        if (done == length.playFrames)
            processor.stop();
        // Shrinks or regrows within the memory already allocated, as frames never exceeds the
        // block size.
        buffer.setSize (2, frames, false, false, true);
        processor.processBlock (buffer, midi);
        // A linear gain over both channels, tail included.
        result.peak = std::max (result.peak, buffer.getMagnitude (0, frames));
        // Returns without commit(), so written stays false and the target is left alone.
        if (! file.write (buffer, frames))
            return result;
        done += frames;
        progress (done);
    }
    processor.stop();
    result.written = file.commit();
    return result;
}

bool writeMidi (Processor& processor, const juce::File& target)
{
    MidiClipSettings settings;
    settings.exportRange = static_cast<int> (ExportRange::fullPattern);
    // Uses the processor's tempo, so a --bpm applied by loadSource() shows in the clip too. The -1
    // selects no track.
    const auto clip = buildProcessorClip (processor, processor.snapshot(), currentTempo (processor), settings, -1);
    juce::MemoryOutputStream bytes;
    return ! target.isDirectory() && clip.writeTo (bytes, 1) && target.getParentDirectory().createDirectory().wasOk()
        && target.replaceWithData (bytes.getData(), bytes.getDataSize());
}
} // namespace quarn::render
