// quarn-render: plays a factory program, a groove or a preset through the
// real processor offline and writes the sound to a WAV or FLAC file.

#include "OfflineRender.h"
#include "ProgressBar.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
using namespace quarn::render;

// Runs the command line through parsing, loading, rendering and reporting. Failures pass through
// one function that prints to stderr and returns the exit code: 2 for a wrong command line, 1 for
// the rest. The finished path goes to stdout, apart from the statistics and progress on stderr.
int fail (const juce::String& message, int code = 1)
{
    std::cerr << "quarn-render: " << message << std::endl;
    return code;
}

int renderFile (const RenderOptions& options)
{
    // The output first: a wrong name fails before the library is built.
    OutputFile file (options.out, options.sampleRate, options.bits);
    if (file.error().isNotEmpty())
        return fail (file.error());

    quarn::Processor processor;
    // Must precede the MIDI export and the length calculation, which both read the loaded pattern
    // and tempo.
    if (const auto problem = loadSource (processor, options); problem.isNotEmpty())
        return fail (problem);
    // Written before the audio, so the MIDI file remains even if the render fails later.
    if (options.midi != juce::File() && ! writeMidi (processor, options.midi))
        return fail ("the MIDI file could not be written: " + options.midi.getFullPathName());

    const auto length = renderLength (processor, options);
    ProgressBar bar (length.total(), options.sampleRate, ! options.quiet);
    const auto started = juce::Time::getMillisecondCounterHiRes();
    const auto result = renderInto (processor, length, options, file, [&bar] (int64_t done) { bar.update (done); });
    // Ends the bar's line before an error or the summary is printed.
    bar.finish();
    // A failed block write leaves no problem text, hence the general message as a fallback.
    if (! result.written)
        return fail (file.error().isNotEmpty() ? file.error()
                                               : "the output could not be written: " + options.out.getFullPathName());

    const double seconds = (double) length.total() / options.sampleRate;
    // The time covers rendering and the final move of the file, not the loading. The floor used
    // below prevents a division by zero.
    const double took = (juce::Time::getMillisecondCounterHiRes() - started) / 1000.0;
    if (! options.quiet)
        std::cerr << "quarn-render: " << juce::String (seconds, 2) << " s at "
                  << juce::String (currentTempo (processor), 1) << " BPM, peak "
                  << juce::String (juce::Decibels::gainToDecibels (result.peak), 1) << " dBFS, "
                  << juce::roundToInt (seconds / std::max (took, 1.0e-6)) << "x real time" << std::endl;
    std::cout << options.out.getFullPathName() << std::endl;
    return 0;
}

int run (const juce::StringArray& args)
{
    const auto parsed = parseOptions (args, juce::File::getCurrentWorkingDirectory());
    if (parsed.error.isNotEmpty())
        return fail (parsed.error, 2);
    // Help wins over the list, and both return before an output file or processor is created.
    if (parsed.options.help)
    {
        std::cout << usageText << std::endl;
        return 0;
    }
    if (parsed.options.list)
    {
        std::cout << programList();
        return 0;
    }
    return renderFile (parsed.options);
}
} // namespace

int main (int argc, char** argv)
{
    // Must outlive the processor that renderFile() creates.
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));
    return run (args);
}
