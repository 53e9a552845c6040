// quarn-midi: writes the MIDI clip the editor would drag out, for a preset
// file or the start-up pattern, without a host or a window.

#include "core/Processor.h"
#include "export/MidiClipFile.h"
#include "export/ProcessorClip.h"
#include "library/Programs.h"

#include <juce_events/juce_events.h>

#include <iostream>
#include <optional>

namespace
{
// Turns a program number or a preset file into a MIDI clip and prints the path of the file it
// wrote. The arguments become an Options value, or a usage error with exit code 2. A processor
// then takes the program or preset, or keeps its start-up state, and its snapshot is built into
// the clip and written. Loading must come before building, since pattern and tempo are both read
// from the processor. A load or write that fails ends with a message on stderr and exit code 1.
const char* usage =
    "usage: quarn-midi [--program N | --preset FILE.quarn] [--range selection|block|full|track]\n"
    "                  [--track N] [--drum-keys] [--bpm BPM] [--out FILE.mid]\n"
    "  Exports a program's or a preset's pattern (default: the start-up pattern) as a MIDI clip.\n"
    "  --program the host program number, 0-based (13 factory programs, then the grooves)\n"
    "  --range   the clip range, as in the editor's menu (default: selection)\n"
    "  --track   the track (1-based) for --range track\n"
    "  --bpm     the tempo to write (default: the \"bpm\" parameter)\n"
    "  --out     the file to write (default: the editor's temporary clip file)";

struct Options
{
    // An empty File means that no preset was named.
    juce::File preset;
    std::optional<int> program;
    quarn::MidiClipSettings settings;
    // Held from 0, while the command line counts from 1: "--track 3" is stored as 2. Without the
    // option it stays -1.
    int selectedTrack = -1;
    std::optional<double> bpm;
    juce::File out;
};

// The position in the list is the number stored in exportRange, so the order of the names carries
// meaning: "block" gives 1 and "track" gives 3. Case must match, and an unlisted name gives
// nullopt.
std::optional<int> rangeMode (const juce::String& name)
{
    const juce::StringArray names { "selection", "block", "full", "track" };
    const int mode = names.indexOf (name);
    return mode >= 0 ? std::optional<int> (mode) : std::nullopt;
}

// "--name value" pairs and the one switch; anything else is a usage error.
std::optional<Options> parse (const juce::StringArray& args)
{
    Options o;
    // Relative paths resolve against the working directory, while getChildFile keeps an absolute
    // path as it is.
    const auto here = juce::File::getCurrentWorkingDirectory();
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& name = args[i];
        if (name == "--drum-keys")
        {
            o.settings.drumKeys = true;
            continue;
        }
        // From here on an option needs a value, so a name in last place is a usage error.
        if (i + 1 >= args.size())
            return std::nullopt;
        // Steps past the value, so that the loop's own increment lands on the next option name.
        const auto& value = args[++i];
        if (name == "--preset")
            o.preset = here.getChildFile (value);
        else if (name == "--program" && value.containsOnly ("0123456789") && value.isNotEmpty())
            o.program = value.getIntValue();
        else if (name == "--out")
            o.out = here.getChildFile (value);
        else if (name == "--track" && value.containsOnly ("0123456789"))
            o.selectedTrack = value.getIntValue() - 1;
        else if (name == "--bpm" && value.containsOnly ("0123456789.") && value.isNotEmpty())
            o.bpm = value.getDoubleValue();
        else if (const auto mode = rangeMode (value); name == "--range" && mode)
            o.settings.exportRange = *mode;
        else
            return std::nullopt;
    }
    // Tested after the loop, so the two options exclude each other in whichever order they come.
    if (o.program && o.preset != juce::File())
        return std::nullopt;
    return o;
}

// A fresh processor holds default parameters, so the pattern, the tempo and
// the groove's mix are all a program change adds that a clip can show.
bool loadProgram (quarn::Processor& processor, int program)
{
    const auto& catalogue = quarn::programCatalogue();
    // Rejected before the processor is touched; run() then reports the number.
    if (program >= catalogue.count())
        return false;
    // The pattern is built against this processor's own bank, then copied into its sequence by the
    // edit below.
    auto pattern = quarn::buildProgramSequence (program, processor.getBank());
    processor.edit ([&pattern] (quarn::Sequence& s) { s = pattern; }, true);
    processor.setParameterNotifyingHost ("bpm", catalogue.tempo (program));
    for (const auto& [id, value] : catalogue.mix (program))
        processor.setParameterNotifyingHost (id, value);
    return true;
}

bool loadPreset (quarn::Processor& processor, const juce::File& file)
{
    juce::MemoryBlock bytes;
    // The file must load before restore() is tried, and either failure gives false.
    return file.loadFileAsData (bytes) && processor.restore (bytes.getData(), (int) bytes.getSize());
}

juce::MidiFile buildClip (quarn::Processor& processor, const Options& o)
{
    // A tempo from --bpm goes to the clip alone; the processor's parameter is left as it was.
    // Without it, the tempo set by the program or the preset counts.
    const double bpm = o.bpm ? *o.bpm : (double) processor.currentTempo();
    return quarn::buildProcessorClip (processor, processor.snapshot(), bpm, o.settings, o.selectedTrack);
}

// Returns the file written, or an empty File on failure, which run() tests for.
juce::File writeClip (const juce::MidiFile& clip, const juce::File& out)
{
    if (out == juce::File())
        return quarn::writeMidiClipFile (clip);
    // The clip is encoded in memory first, as MIDI file type 1, so an encoding failure leaves an
    // existing file at the target untouched.
    juce::MemoryOutputStream bytes;
    if (! clip.writeTo (bytes, 1) || ! out.getParentDirectory().createDirectory().wasOk()
        || ! out.replaceWithData (bytes.getData(), bytes.getDataSize()))
        return {};
    return out;
}

int run (const juce::StringArray& args)
{
    // Looked for before parsing, so help is shown even beside arguments that parse() would refuse.
    if (args.contains ("--help") || args.contains ("-h"))
    {
        std::cout << usage << std::endl;
        return 0;
    }
    const auto options = parse (args);
    if (! options)
    {
        std::cerr << usage << std::endl;
        return 2;
    }

    // Built only once the arguments have parsed, so a usage error costs no processor.
    quarn::Processor processor;
    if (options->program && ! loadProgram (processor, *options->program))
    {
        std::cerr << "quarn-midi: there is no program " << *options->program << std::endl;
        return 1;
    }
    if (options->preset != juce::File() && ! loadPreset (processor, options->preset))
    {
        std::cerr << "quarn-midi: the preset could not be opened: " << options->preset.getFullPathName() << std::endl;
        return 1;
    }
    const auto written = writeClip (buildClip (processor, *options), options->out);
    if (written == juce::File())
    {
        std::cerr << "quarn-midi: the MIDI file could not be written." << std::endl;
        return 1;
    }
    // The path is the only output on stdout here; errors go to stderr, so a script can capture the
    // path.
    std::cout << written.getFullPathName() << std::endl;
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    // Must outlive the processor, which is created and destroyed inside run().
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));
    return run (args);
}
