// quarn-render as a user runs it: the files it writes are read back with the
// plug-in's own audio formats and compared with what the processor promises.

#include "core/Processor.h"
#include "document/PresetFile.h"
#include "library/Programs.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace
{
using namespace quarn;

struct ToolRun
{
    // Stays -1 if the tool cannot be started, which matches none of the exit codes the tests
    // expect.
    int exitCode = -1;
    juce::String output;
};

// Runs the tool as a child process and merges its standard output and error into one string, so
// the tests that count lines see both.
ToolRun runTool (const juce::StringArray& args)
{
    juce::StringArray command { QUARN_RENDER_TOOL, "--quiet" };
    command.addArray (args);
    juce::ChildProcess child;
    ToolRun run;
    if (! child.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;
    // The output is drained before waiting, because a child blocked on a full pipe would never
    // exit. The four-minute limit below therefore starts only once the output has ended.
    run.output = child.readAllProcessOutput();
    child.waitForProcessToFinish (240000);
    run.exitCode = (int) child.getExitCode();
    return run;
}

juce::File outFolder()
{
    // The folder is not emptied here, so files from an earlier run may still be in it.
    const juce::File folder (QUARN_RENDER_OUT);
    folder.createDirectory();
    return folder;
}

struct Audio
{
    double sampleRate = 0.0;
    int channels = 0, bits = 0;
    juce::AudioBuffer<float> samples;
};

// A missing or unreadable file gives an Audio with zero channels and no samples instead of a
// crash; the tests' channel or length checks then fail.
Audio readAudio (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    Audio audio;
    if (reader == nullptr)
        return audio;
    audio.sampleRate = reader->sampleRate;
    audio.channels = (int) reader->numChannels;
    audio.bits = (int) reader->bitsPerSample;
    audio.samples.setSize (audio.channels, (int) reader->lengthInSamples);
    reader->read (&audio.samples, 0, (int) reader->lengthInSamples, 0, true, true);
    return audio;
}

// What the processor itself says a program lasts: the pattern's steps (or the
// bars asked for) at the program's tempo, then its tail.
int64_t expectedFrames (int program, double rate, double bars = 0.0, double bpm = 0.0)
{
    Processor processor;
    processor.setCurrentProgram (program);
    // The tempo is overridden after the program change, since the program brings its own tempo.
    // With bpm at 0 the program's tempo stays and is read back below.
    if (bpm > 0.0)
        processor.setParameterNotifyingHost ("bpm", (float) bpm);
    const double tempo = processor.getState().getRawParameterValue ("bpm")->load();
    // A step lasts 15 / tempo seconds and a bar has 16 steps. Two bars at 120 BPM are 32 * 15 /
    // 120 = 4 seconds, or 192000 frames at 48 kHz before the tail. Without a bar count the
    // pattern's length is doubled, for the two passes the tool plays.
    const double steps = bars > 0.0 ? bars * 16.0 : 2.0 * processor.snapshot().length();
    // Play time and tail are rounded separately; rounding their sum could give a length one frame
    // off.
    return std::llround (steps * 15.0 / tempo * rate) + std::llround (processor.getTailLengthSeconds() * rate);
}

// Needs a buffer with at least two channels and a range that lies inside it.
float peakOf (const juce::AudioBuffer<float>& b, int start, int frames)
{
    return std::max (b.getMagnitude (0, start, frames), b.getMagnitude (1, start, frames));
}

TEST (RenderTool, programZeroPlaysTwoPassesAndItsTailWithoutClipping)
{
    const auto out = outFolder().getChildFile ("program0.wav");
    // A file left by an earlier run could otherwise be read back as if this run had written it.
    out.deleteFile();
    const auto run = runTool ({ "--program", "0", "--out", out.getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_EQ (run.output.trim(), out.getFullPathName());

    const auto audio = readAudio (out);
    ASSERT_EQ (audio.channels, 2);
    EXPECT_EQ (audio.sampleRate, 48000.0);
    EXPECT_EQ (audio.bits, 24);
    const int frames = audio.samples.getNumSamples();
    EXPECT_EQ (frames, expectedFrames (0, 48000.0));

    const float peak = peakOf (audio.samples, 0, frames);
    EXPECT_GT (peak, 0.1f);
    EXPECT_LT (peak, 0.99f);
    // The average level over the first half shows lasting sound, which a single click could not
    // fake as it could the peak above.
    EXPECT_GT (audio.samples.getRMSLevel (0, 0, frames / 2), 0.01f);
    // The transport stopped: the end of the tail has died away.
    EXPECT_LT (peakOf (audio.samples, frames - 4800, 4800), 0.01f);
}

struct FormatCase
{
    const char* file;
    juce::StringArray args;
    double rate;
    int bits;
    // With --seconds the file has exactly that length and no tail is added: 2.5 * 44100 = 110250.
    int64_t frames; // 0: the given bars at 120 BPM plus program 0's tail
};

// GoogleTest finds this by argument-dependent lookup and shows the file name in its messages
// instead of the raw bytes of the struct.
void PrintTo (const FormatCase& c, std::ostream* os)
{
    *os << c.file;
}

class RenderFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P (RenderFormats, writeTheRateDepthAndLengthAskedFor)
{
    const auto& c = GetParam();
    const auto out = outFolder().getChildFile (c.file);
    out.deleteFile();
    auto args = c.args;
    args.addArray ({ "--out", out.getFullPathName() });
    const auto run = runTool (args);
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto audio = readAudio (out);
    ASSERT_EQ (audio.channels, 2);
    EXPECT_EQ (audio.sampleRate, c.rate);
    EXPECT_EQ (audio.bits, c.bits);
    // Cases without a fixed length ask the processor, because program 0's tail is not a number
    // known here.
    const int64_t frames = c.frames > 0 ? c.frames : expectedFrames (0, c.rate, 2.0, 120.0);
    EXPECT_EQ (audio.samples.getNumSamples(), frames);
    EXPECT_GT (peakOf (audio.samples, 0, audio.samples.getNumSamples()), 0.05f);
}

// The block sizes do not divide the lengths: 110250 frames in blocks of 100 leave 50, and 36000 in
// blocks of 4096 leave 3232. A length rounded to whole blocks would fail. Test names drop the file
// extension because GoogleTest does not accept a dot in them.
INSTANTIATE_TEST_SUITE_P (
    Cases, RenderFormats,
    ::testing::Values (
        FormatCase { "flac.flac", { "--seconds", "2.5", "--rate", "44100", "--block", "100" }, 44100.0, 24, 110250 },
        FormatCase { "float.wav", { "--seconds", "1", "--rate", "96000", "--bits", "32" }, 96000.0, 32, 96000 },
        FormatCase { "short.wav", { "--seconds", "0.75", "--bits", "16", "--block", "4096" }, 48000.0, 16, 36000 },
        FormatCase { "bars.wav", { "--bars", "2", "--bpm", "120", "--block", "333" }, 48000.0, 24, 0 }),
    [] (const auto& info) { return juce::File (info.param.file).getFileNameWithoutExtension().toStdString(); });

TEST (RenderTool, aGrooveByNameSoundsAsByNumber)
{
    const int program = 20;
    const auto name = programCatalogue().name (program);
    const auto byNumber = outFolder().getChildFile ("number.wav"), byName = outFolder().getChildFile ("name.wav");
    ASSERT_EQ (runTool ({ "--program", juce::String (program), "--seconds", "2", "--out", byNumber.getFullPathName() })
                   .exitCode,
               0);
    // The upper-case name must still find the program, so the lookup has to ignore case.
    ASSERT_EQ (
        runTool ({ "--program", name.toUpperCase(), "--seconds", "2", "--out", byName.getFullPathName() }).exitCode, 0);

    const auto a = readAudio (byNumber), b = readAudio (byName);
    ASSERT_EQ (a.samples.getNumSamples(), b.samples.getNumSamples());
    // Two silent files would also be equal, so one of them has to be audible before the comparison
    // means anything.
    EXPECT_GT (peakOf (a.samples, 0, a.samples.getNumSamples()), 0.05f);
    // Samples are compared exactly, which requires two separate runs of the tool to render
    // identical audio.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < a.samples.getNumSamples(); ++i)
            ASSERT_EQ (a.samples.getSample (ch, i), b.samples.getSample (ch, i)) << "frame " << i;
}

// A preset saved in "Incoming MIDI only" mode still plays its pattern, at its own tempo.
TEST (RenderTool, aPresetPlaysOnTheInternalClockAtItsTempo)
{
    const auto preset = outFolder().getChildFile ("midi-only.quarn");
    {
        Processor processor;
        processor.setCurrentProgram (3);
        processor.setParameterNotifyingHost ("bpm", 100.0f);
        // Set after the program change and before the state is taken, so that the preset carries
        // the mode.
        processor.edit ([] (Sequence& s) { s.midiOnly = true; });
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        ASSERT_TRUE (writePresetFile (preset, state));
    }
    const auto out = outFolder().getChildFile ("preset.wav");
    const auto run = runTool ({ "--preset", preset.getFullPathName(), "--bars", "1", "--out", out.getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto audio = readAudio (out);
    // One bar at 100 BPM is 16 * 15 * 48000 / 100 = 115200 frames. The level is measured over
    // these alone, so the quiet tail does not pull it down.
    const int playFrames = 16 * 15 * 48000 / 100;
    EXPECT_EQ (audio.samples.getNumSamples(), expectedFrames (3, 48000.0, 1.0, 100.0));
    EXPECT_GT (audio.samples.getRMSLevel (0, 0, playFrames), 0.01f);
}

TEST (RenderTool, writesThePatternAsAMidiFileToo)
{
    const auto midi = outFolder().getChildFile ("pattern.mid");
    // Without this, a MIDI file from an earlier run would satisfy the checks below even if the
    // tool wrote none.
    midi.deleteFile();
    const auto run = runTool ({ "--program", "1", "--seconds", "0.5", "--midi", midi.getFullPathName(), "--out",
                                outFolder().getChildFile ("with-midi.wav").getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    juce::FileInputStream in (midi);
    juce::MidiFile file;
    // The order matters: the stream is read only if it opened.
    ASSERT_TRUE (in.openedOk() && file.readFrom (in));
    EXPECT_GT (file.getNumTracks(), 0);
}

TEST (RenderTool, listsEveryProgramWithBankAndTempo)
{
    const auto run = runTool ({ "--list" });
    ASSERT_EQ (run.exitCode, 0);
    const auto lines = juce::StringArray::fromLines (run.output.trim());
    const auto& catalogue = programCatalogue();
    ASSERT_EQ (lines.size(), catalogue.count());
    // Samples both ends of the list and two neighbours inside it, so the catalogue must hold at
    // least 14 programs.
    for (int p : { 0, 12, 13, catalogue.count() - 1 })
    {
        // Splits at tabs only and treats no character as a quote, so a name with spaces or
        // quotation marks stays one field.
        const auto fields = juce::StringArray::fromTokens (lines[p], "\t", "");
        ASSERT_EQ (fields.size(), 4) << lines[p];
        EXPECT_EQ (fields[0], juce::String (p));
        EXPECT_EQ (fields[1], catalogue.name (p));
        EXPECT_EQ (fields[2], catalogue.bankNames()[catalogue.bankIndex (p)]);
        // The tolerance accepts a tempo printed with one decimal.
        EXPECT_NEAR (fields[3].upToFirstOccurrenceOf (" BPM", false, false).getDoubleValue(), catalogue.tempo (p),
                     0.05);
    }
}

struct FailureCase
{
    const char* name;
    juce::StringArray args;
    // Among the cases below, a missing output, a rejected tempo and an unknown option expect 2;
    // the others expect 1.
    int exitCode;
    const char* says;
};

void PrintTo (const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenderFailures : public ::testing::TestWithParam<FailureCase>
{
};

// Every failure is one line on the console, and no output file is left behind.
TEST_P (RenderFailures, sayWhyInOneLineAndWriteNothing)
{
    const auto& c = GetParam();
    // Each case has its own folder, so cases running in parallel cannot disturb each other's file
    // count.
    const auto folder = outFolder().getChildFile ("failure-" + juce::String (c.name));
    folder.deleteRecursively();
    folder.createDirectory();
    // Three obstacles for the cases to run into: a plain file where a folder is needed, a preset
    // with unusable content, and a folder that already has the output's name.
    folder.getChildFile ("not-a-folder").replaceWithText ("x");
    folder.getChildFile ("garbage.quarn").replaceWithText ("not a preset");
    folder.getChildFile ("folder.wav").createDirectory();

    juce::StringArray args;
    // The cases are written before the folder's full path is known, so $DIR stands for it until
    // here.
    for (const auto& a : c.args)
        args.add (a.replace ("$DIR", folder.getFullPathName()));
    const auto run = runTool (args);
    EXPECT_EQ (run.exitCode, c.exitCode) << run.output;
    const auto lines = juce::StringArray::fromLines (run.output.trim());
    ASSERT_EQ (lines.size(), 1) << run.output;
    EXPECT_TRUE (lines[0].startsWith ("quarn-render: ")) << lines[0];
    EXPECT_TRUE (lines[0].contains (c.says)) << lines[0];

    juce::Array<juce::File> left;
    folder.findChildFiles (left, juce::File::findFilesAndDirectories, true);
    // The search is recursive and also looks inside folder.wav. Only the three items set up above
    // may remain; a partly written output would make it four.
    EXPECT_EQ (left.size(), 3);
}

// The names serve as test names and folder names, so they must be unique and keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P (
    Cases, RenderFailures,
    ::testing::Values (
        FailureCase { "unknownNumber", { "--program", "100000", "--out", "$DIR/a.wav" }, 1, "there is no program" },
        FailureCase {
            "unknownName", { "--program", "No Such Groove", "--out", "$DIR/a.wav" }, 1, "there is no program" },
        FailureCase {
            "missingPreset", { "--preset", "$DIR/none.quarn", "--out", "$DIR/a.wav" }, 1, "could not be opened" },
        FailureCase {
            "garbagePreset", { "--preset", "$DIR/garbage.quarn", "--out", "$DIR/a.wav" }, 1, "could not be opened" },
        FailureCase {
            "unwritableOutput", { "--seconds", "1", "--out", "$DIR/not-a-folder/a.wav" }, 1, "could not be written" },
        FailureCase { "outputIsAFolder", { "--seconds", "1", "--out", "$DIR/folder.wav" }, 1, "could not be written" },
        FailureCase { "unknownExtension", { "--seconds", "1", "--out", "$DIR/a.mp3" }, 1, "must be a .wav or a .flac" },
        FailureCase { "flacFloat", { "--bits", "32", "--out", "$DIR/a.flac" }, 1, "cannot hold 32-bit" },
        FailureCase { "noOutput", { "--program", "0" }, 2, "no output file" },
        FailureCase { "badTempo", { "--bpm", "500", "--out", "$DIR/a.wav" }, 2, "--bpm" },
        FailureCase { "unknownOption", { "--loud", "1", "--out", "$DIR/a.wav" }, 2, "unknown option --loud" }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace
