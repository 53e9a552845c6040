#pragma once

#include "editing/EditSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace quarn
{
class AudioPanel;

// Asks the user for one file without blocking; `chosen` runs later on the
// message thread, and only when a file was picked.
class FileRequest
{
public:
    virtual ~FileRequest() = default;
    virtual void open (const juce::String& title, const juce::String& patterns,
                       std::function<void (const juce::File&)> chosen) = 0;
};

// The system's file dialog, shown asynchronously.
class DialogFileRequest : public FileRequest
{
public:
    void open (const juce::String& title, const juce::String& patterns,
               std::function<void (const juce::File&)> chosen) override;

private:
    std::unique_ptr<juce::FileChooser> chooser; // alive while its dialog is open
};

// "Load clip" and "+ Audio track": the clip chooser remembers the
// destination when it opens and imports the chosen file when it returns
// (a replacement whose track moved on is refused by the edit session).
class ClipChooser
{
public:
    static constexpr const char* title = "Choose an audio clip";
    static constexpr const char* patterns = "*.wav;*.aif;*.aiff;*.flac;*.ogg;*.mp3";

    explicit ClipChooser (EditSession& session,
                          std::unique_ptr<FileRequest> request = std::make_unique<DialogFileRequest>());
    ~ClipChooser();

    void chooseAudio (bool newTrack);

private:
    EditSession& session;
    std::unique_ptr<FileRequest> request;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true); // a late answer after destruction does nothing
};

// Connects the panel's callbacks to the edit session: history first, then
// the clip edit; the chooser for "Load clip" and "+ Audio track"; a dropped
// file replaces the selected track's clip, or makes a new track when it has none.
void connectAudioPanel (AudioPanel& panel, EditSession& session, Processor& processor, ClipChooser& chooser);
} // namespace quarn
