/*
 * Turns the argument list into RenderOptions or a single error line. parseOptions() handles the
 * switches itself and passes name and value pairs to applyValue(), which checks each value alone.
 * Rules between options wait for checkCombination(), once all arguments are read. An empty string
 * means success throughout, and the first error ends the parse.
 */
#include "RenderOptions.h"

namespace quarn::render
{
// The ranges and defaults here are plain text. The limits are enforced in applyValue() and the
// defaults live in RenderOptions, so a change there needs one here as well.
const char* const usageText =
    "usage: quarn-render [--program N|NAME | --preset FILE.quarn] [--bars N | --seconds S]\n"
    "                    [--bpm BPM] [--rate HZ] [--block FRAMES] [--bits 16|24|32]\n"
    "                    [--midi FILE.mid] [--quiet] --out FILE.wav|FILE.flac\n"
    "       quarn-render --list | --help\n"
    "  Plays a program or a preset on the internal clock, offline, and writes the sound.\n"
    "  --program  a host program by number (0-based: 13 factory programs, then the grooves)\n"
    "             or by name (any letter case); default: program 0\n"
    "  --preset   a preset file saved by the plug-in, with its own mix and tempo\n"
    "  --bars     bars of 16 steps to play, then the effect tail\n"
    "  --seconds  the whole length, in seconds, playing throughout\n"
    "             default: two passes of the pattern, then the effect tail\n"
    "  --bpm      the tempo (40 to 260); default: the program's or the preset's\n"
    "  --rate     the sample rate (8000 to 384000); default 48000\n"
    "  --block    frames per processed block (16 to 8192); default 256\n"
    "  --bits     bits per sample; default 24 (32 writes float WAV)\n"
    "  --midi     also write the pattern as a MIDI file (the editor's full-pattern clip)\n"
    "  --quiet    no progress bar\n"
    "  --list     prints the program list: number, name, bank, tempo";

namespace
{
    // Accepts digits with at most one dot. In "1.2.3" the first and last dot differ, so it fails;
    // signs and exponents fail too, which leaves no way to type a negative number.
    bool isNumber (const juce::String& text)
    {
        return text.isNotEmpty() && text.containsOnly ("0123456789.")
            && text.indexOfChar ('.') == text.lastIndexOfChar ('.');
    }

    // A number within [low, high], or nullopt.
    std::optional<double> numberIn (const juce::String& text, double low, double high)
    {
        if (! isNumber (text))
            return std::nullopt;
        const double value = text.getDoubleValue();
        // Both bounds are allowed: 40 and 260 are valid tempos.
        if (value < low || value > high)
            return std::nullopt;
        return value;
    }

    // Stores one value, or returns the reason it was refused. An option given twice keeps the
    // later value.
    juce::String applyValue (RenderOptions& o, const juce::String& name, const juce::String& value,
                             const juce::File& here)
    {
        // Builds the message around the allowed range, quoting the text as typed.
        const auto bad = [&name, &value] (const char* range) {
            return "the value of " + name + " must be " + range + ", not \"" + value + "\"";
        };
        // Kept as typed; whether such a program exists is found out later by findProgram().
        if (name == "--program")
            o.program = value;
        else if (name == "--preset")
            o.preset = here.getChildFile (value);
        else if (name == "--out")
            o.out = here.getChildFile (value);
        else if (name == "--midi")
            o.midi = here.getChildFile (value);
        else if (name == "--bars")
        {
            // Assigns and tests in one go: a refused value leaves the optional empty. The lower
            // limit of 0.0625 is one step of a 16-step bar.
            if (! (o.bars = numberIn (value, 0.0625, 100000.0)))
                return bad ("a number of bars from 0.0625");
        }
        else if (name == "--seconds")
        {
            if (! (o.seconds = numberIn (value, 0.001, 86400.0)))
                return bad ("a number of seconds up to 86400");
        }
        else if (name == "--bpm")
        {
            if (! (o.bpm = numberIn (value, 40.0, 260.0)))
                return bad ("a tempo from 40 to 260");
        }
        else if (name == "--rate")
        {
            // Goes through a local optional because sampleRate is a plain number, whose default
            // must not be overwritten by a failed parse.
            const auto rate = numberIn (value, 8000.0, 384000.0);
            if (! rate)
                return bad ("a sample rate from 8000 to 384000");
            o.sampleRate = *rate;
        }
        else if (name == "--block")
        {
            const auto block = numberIn (value, 16.0, 8192.0);
            // The dot is refused separately, since numberIn() would accept "256.5" and the cast
            // below would cut it to 256.
            if (! block || value.containsChar ('.'))
                return bad ("a whole number of frames from 16 to 8192");
            o.blockSize = (int) *block;
        }
        else if (name == "--bits")
        {
            // Compared as text, so "024" or "24.0" is refused. Whether the chosen file format can
            // hold the depth is settled when the output is opened.
            if (value != "16" && value != "24" && value != "32")
                return bad ("16, 24 or 32");
            o.bits = value.getIntValue();
        }
        else
            return "unknown option " + name + " (see --help)";
        return {};
    }

    // Runs after all arguments are read, so the order in which they were given does not matter.
    juce::String checkCombination (const RenderOptions& o)
    {
        if (o.program.isNotEmpty() && o.preset != juce::File())
            return "give either --program or --preset, not both";
        if (o.bars && o.seconds)
            return "give either --bars or --seconds, not both";
        // Help and the list write no file, so they alone may omit --out. The two conflicts above
        // are errors even beside them.
        if (! o.help && ! o.list && o.out == juce::File())
            return "no output file: give --out FILE.wav or FILE.flac (see --help)";
        return {};
    }
} // namespace

ParsedOptions parseOptions (const juce::StringArray& args, const juce::File& here)
{
    ParsedOptions parsed;
    // Refers into the result, so options read before an error remain in what is returned.
    auto& o = parsed.options;
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& name = args[i];
        // Switches are tested first because they take no value and may stand last. Anything else
        // needs a following argument, which is taken as it stands: in "--out --quiet" the file is
        // named "--quiet".
        if (name == "--help" || name == "-h")
            o.help = true;
        else if (name == "--list")
            o.list = true;
        else if (name == "--quiet")
            o.quiet = true;
        else if (i + 1 >= args.size() || ! name.startsWith ("--"))
            parsed.error = name.startsWith ("--") ? "the option " + name + " needs a value"
                                                  : "unexpected argument \"" + name + "\" (see --help)";
        else
            parsed.error = applyValue (o, name, args[++i], here);
        // Stops at the first error, so a later argument cannot overwrite its message.
        if (parsed.error.isNotEmpty())
            return parsed;
    }
    parsed.error = checkCombination (o);
    return parsed;
}
} // namespace quarn::render
