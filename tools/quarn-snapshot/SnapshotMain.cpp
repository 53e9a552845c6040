// Opens the editor in-process on a real processor and writes PNG pictures of
// the whole window for every view, and with the groove browser open, at the
// window sizes that matter:
//     quarn-snapshot [output folder] [program]
// Run it under xvfb-run when there is no display.

#include "GridShots.h"
#include "GrooveBrowserShots.h"
#include "core/Processor.h"
#include "support/ProcessorAccess.h"
#include "ui/Editor.h"
#include "ui/Surface.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
using namespace quarn;

// Pairs a view with the word that stands for it in the picture's file name.
struct ViewShot
{
    EditSession::View view;
    const char* name;
};

constexpr ViewShot views[] { { EditSession::View::steps, "steps" },
                             { EditSession::View::midi, "midi" },
                             { EditSession::View::pads, "pads" },
                             { EditSession::View::audio, "audio" } };
// Each size yields 15 pictures: four views, six grid situations and five browser states.
constexpr juce::Point<int> sizes[] { { 1280, 800 }, { 1920, 800 }, { 1024, 640 } };

// The MIDI view is pictured with a short melody of notes of several lengths
// on the selected track, one note selected and the playhead inside the roll.
Sequence showMelody (Processor& processor, Surface& surface)
{
    // A copy taken before the edit and returned, so that the caller can hand it to
    // restorePattern() after the picture.
    const auto saved = processor.snapshot();
    const int track = surface.session().selectedTrack();
    processor.edit ([track] (Sequence& s) {
        // Each row is step, pitch, length and velocity: { 8, 70, 4, 124 } starts on step 8 with
        // pitch 70 and lasts four steps.
        static constexpr int notes[][4] { { 0, 60, 3, 112 }, { 4, 63, 2, 84 },  { 6, 67, 1, 64 },
                                          { 8, 70, 4, 124 }, { 12, 58, 2, 52 }, { 14, 55, 6, 96 } };
        // The track's first page is emptied so that the old steps there do not mix with the
        // melody.
        for (int position = 0; position < stepsPerBlock; ++position)
            s.pageForWrite (0)[(size_t) track][(size_t) position] = Step {};
        for (const auto& n : notes)
        {
            auto& step = s.pageForWrite (0)[(size_t) track][(size_t) n[0]];
            step.on = true;
            step.pitch = (uint8_t) n[1];
            step.len = (uint8_t) n[2];
            step.vel = (uint8_t) n[3];
        }
    });
    surface.selectAt (track, 8);
    // Position 5.5 falls inside the second note, which starts on step 4 and lasts two steps.
    ProcessorTestAccess::display (processor).displayPosition = 5.5f;
    return saved;
}

// Undoes showMelody(): hides the playhead, puts the pattern back, then refreshes the session so
// that it follows the edit.
void restorePattern (Processor& processor, Surface& surface, const Sequence& saved)
{
    ProcessorTestAccess::display (processor).displayPosition = -1.0f;
    processor.edit ([&saved] (Sequence& s) { s = saved; });
    surface.session().refresh();
}

// The Steps view is pictured with the output meters showing a level.
void showLevels (Processor& processor, float left, float right)
{
    ProcessorTestAccess::display (processor).peakLeft = left;
    ProcessorTestAccess::display (processor).peakRight = right;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    // A JUCE file stream opens an existing file at its end, so without the delete a new picture
    // would be appended to the old one.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}

// Returns the exit code of the program and stops at the first file that cannot be written;
// pictures written before that stay on disk.
int run (const juce::File& folder, int program)
{
    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }
    Processor processor;
    processor.setCurrentProgram (program);
    // Declared after the processor it refers to, so it is destroyed first.
    Editor editor (processor);
    auto& surface = editor.getSurface();
    for (const auto& size : sizes)
    {
        editor.setSize (size.x, size.y);
        for (const auto& shot : views)
        {
            surface.switchView (shot.view);
            const bool melody = shot.view == EditSession::View::midi;
            // Outside the MIDI view this is an empty pattern that is not used again.
            const auto saved = melody ? showMelody (processor, surface) : Sequence {};
            const bool levels = shot.view == EditSession::View::steps;
            if (levels)
                showLevels (processor, 0.71f, 0.93f);
            // Called by hand, as no message loop runs, so that the levels and playhead set above
            // reach the picture.
            surface.timerCallback();
            const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
            // Restored straight after the picture and before the file is written, so the next view
            // starts from the program's own pattern.
            if (melody)
                restorePattern (processor, surface, saved);
            if (levels)
            {
                showLevels (processor, 0.0f, 0.0f);
                // A second update takes the zeroed levels over, or the next view could still show
                // the old ones.
                surface.timerCallback();
            }
            const auto file = folder.getChildFile (juce::String ("editor-") + shot.name + "-" + juce::String (size.x)
                                                   + "x" + juce::String (size.y) + ".png");
            if (! writePng (image, file))
            {
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
                return 1;
            }
            std::cout << file.getFullPathName() << "\n";
        }
        // These shots use the editor's current size, so they must stay inside the size loop.
        for (const auto& [name, image] : stepGridShots (editor, processor))
        {
            const auto file = folder.getChildFile ("editor-grid-" + name + "-" + juce::String (size.x) + "x"
                                                   + juce::String (size.y) + ".png");
            if (! writePng (image, file))
            {
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
                return 1;
            }
            std::cout << file.getFullPathName() << "\n";
        }
        // This makes up an unused name without creating anything; grooveBrowserShots() creates the
        // folder and deletes it again.
        const auto favourites = juce::File::createTempFile ("snapshot-favourites");
        for (const auto& [name, image] : grooveBrowserShots (editor, processor, favourites))
        {
            const auto file = folder.getChildFile ("editor-grooves-" + name + "-" + juce::String (size.x) + "x"
                                                   + juce::String (size.y) + ".png");
            if (! writePng (image, file))
            {
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
                return 1;
            }
            std::cout << file.getFullPathName() << "\n";
        }
    }
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    // JUCE must be running before the editor is built and must outlast it, which holds because the
    // editor lives inside run().
    juce::ScopedJuceInitialiser_GUI juceRunning;
    // getChildFile() takes an absolute path as it is, so the argument may be absolute or relative
    // to the working directory.
    const auto folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                 : juce::File::getCurrentWorkingDirectory().getChildFile ("docs/screens");
    // Text that does not start with a number gives 0, the same as no argument.
    const int program = argc > 2 ? juce::String (argv[2]).getIntValue() : 0;
    return run (folder, program);
}
