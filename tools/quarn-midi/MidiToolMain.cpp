// quarn-midi: writes the MIDI clip the editor would drag out, for a preset
// file or the start-up pattern, without a host or a window.

#include "core/Processor.h"
#include "export/AudibleTracks.h"
#include "export/MidiClip.h"
#include "export/MidiClipFile.h"
#include "export/MidiClipSettings.h"

#include <juce_events/juce_events.h>

#include <iostream>
#include <optional>

namespace
{
const char* usage =
    "usage: quarn-midi [--preset FILE.quarn] [--range selection|block|full|track] [--track N]\n"
    "                  [--drum-keys] [--bpm BPM] [--out FILE.mid]\n"
    "  Exports the preset's pattern (or the start-up pattern) as a MIDI clip.\n"
    "  --range   the clip range, as in the editor's menu (default: selection)\n"
    "  --track   the track (1-based) for --range track\n"
    "  --bpm     the tempo to write (default: the \"bpm\" parameter)\n"
    "  --out     the file to write (default: the editor's temporary clip file)";

struct Options
{
    juce::File preset;
    quarn::MidiClipSettings settings;
    int selectedTrack = -1;
    std::optional<double> bpm;
    juce::File out;
};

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
    const auto here = juce::File::getCurrentWorkingDirectory();
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& name = args[i];
        if (name == "--drum-keys")
        {
            o.settings.drumKeys = true;
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const auto& value = args[++i];
        if (name == "--preset")
            o.preset = here.getChildFile (value);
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
    return o;
}

bool loadPreset (quarn::Processor& processor, const juce::File& file)
{
    juce::MemoryBlock bytes;
    return file.loadFileAsData (bytes) && processor.restore (bytes.getData(), (int) bytes.getSize());
}

juce::MidiFile buildClip (quarn::Processor& processor, const Options& o)
{
    const auto sequence = processor.snapshot();
    auto& state = processor.getState();
    const double bpm = o.bpm ? *o.bpm : (double) state.getRawParameterValue ("bpm")->load();
    return quarn::buildMidiClip (sequence, processor.getBank().sounds, quarn::audibleTracks (state, sequence.tracks),
                                 bpm, o.settings.exportRange, o.selectedTrack, o.settings.drumKeys);
}

juce::File writeClip (const juce::MidiFile& clip, const juce::File& out)
{
    if (out == juce::File())
        return quarn::writeMidiClipFile (clip);
    juce::MemoryOutputStream bytes;
    if (! clip.writeTo (bytes, 1) || ! out.getParentDirectory().createDirectory().wasOk()
        || ! out.replaceWithData (bytes.getData(), bytes.getDataSize()))
        return {};
    return out;
}

int run (const juce::StringArray& args)
{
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

    quarn::Processor processor;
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
    std::cout << written.getFullPathName() << std::endl;
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));
    return run (args);
}
