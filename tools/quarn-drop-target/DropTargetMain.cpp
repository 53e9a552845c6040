// A small window that accepts files dragged from another program (XDND on
// Linux, OLE drag and drop on Windows) and reports each MIDI file dropped on
// it: the editor's "Drag MIDI" handle is checked by dragging onto it.
//     quarn-drop-target REPORT_FILE [seconds]
// Writes one line per dropped file: "ok <tracks> <path>" for a standard MIDI
// file that reads back, "bad <path>" otherwise; quits after the first drop or
// after the given time (default 60 s).

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class DropArea : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    explicit DropArea (juce::File reportFile) : report (std::move (reportFile)) { setSize (320, 240); }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (hovering ? juce::Colours::darkgreen : juce::Colours::darkslategrey);
        g.setColour (juce::Colours::white);
        g.drawText ("Drop a MIDI file here", getLocalBounds(), juce::Justification::centred);
    }

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void fileDragEnter (const juce::StringArray&, int, int) override { setHovering (true); }
    void fileDragExit (const juce::StringArray&) override { setHovering (false); }

    void filesDropped (const juce::StringArray& files, int, int) override
    {
        setHovering (false);
        juce::String lines;
        for (const auto& path : files)
            lines << describe (juce::File (path)) << "\n";
        report.appendText (lines);
        juce::JUCEApplicationBase::quit();
    }

private:
    static juce::String describe (const juce::File& file)
    {
        juce::FileInputStream in (file);
        juce::MidiFile midi;
        if (in.openedOk() && midi.readFrom (in) && midi.getNumTracks() > 0)
            return "ok " + juce::String (midi.getNumTracks()) + " " + file.getFullPathName();
        return "bad " + file.getFullPathName();
    }

    void setHovering (bool h)
    {
        hovering = h;
        repaint();
    }

    juce::File report;
    bool hovering = false;
};

class DropTargetApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "quarn-drop-target"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        const auto args = getCommandLineParameterArray();
        if (args.isEmpty())
        {
            std::fputs ("usage: quarn-drop-target REPORT_FILE [seconds]\n", stderr);
            setApplicationReturnValue (2);
            quit();
            return;
        }
        window = std::make_unique<juce::DocumentWindow> ("Quarn drop target", juce::Colours::black, 0);
        window->setUsingNativeTitleBar (true);
        window->setContentOwned (new DropArea (juce::File::getCurrentWorkingDirectory().getChildFile (args[0])), true);
        window->setTopLeftPosition (40, 40);
        window->setVisible (true);
        const int seconds = args.size() > 1 ? args[1].getIntValue() : 60;
        juce::Timer::callAfterDelay (seconds * 1000, [] { juce::JUCEApplicationBase::quit(); });
    }

    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace

START_JUCE_APPLICATION (DropTargetApplication)
