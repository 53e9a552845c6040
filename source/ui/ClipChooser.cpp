/*
 * Carries a file from an asynchronous request to the edit session, and wires the panel's callbacks
 * to the session. The choice taken before the dialog opens travels inside the callback and is
 * handed back with the file. The panel's lambdas hold references, so the session, processor and
 * chooser must outlive their use.
 */
#include "ui/ClipChooser.h"

#include "core/Processor.h"
#include "ui/AudioPanel.h"

namespace quarn
{
void DialogFileRequest::open (const juce::String& title, const juce::String& patterns,
                              std::function<void (const juce::File&)> chosen)
{
    // launchAsync returns at once, so the chooser must be a member; a local one would be destroyed
    // with its dialog still open.
    chooser = std::make_unique<juce::FileChooser> (title, juce::File(), patterns);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [done = std::move (chosen)] (const juce::FileChooser& fc) {
                              const auto file = fc.getResult();
                              // A cancelled dialog yields an empty File, which ends the request
                              // without a callback.
                              if (file != juce::File())
                                  done (file);
                          });
}

ClipChooser::ClipChooser (EditSession& s, std::unique_ptr<FileRequest> r) : session (s), request (std::move (r)) {}

ClipChooser::~ClipChooser()
{
    *alive = false;
}

void ClipChooser::chooseAudio (bool newTrack)
{
    const auto choice = session.beginAudioChoice (newTrack);
    request->open (title, patterns, [this, choice, guard = std::weak_ptr<bool> (alive)] (const juce::File& file) {
        const auto living = guard.lock();
        // Checked before `session` is read, because `this` may already be destroyed.
        if (living != nullptr && *living)
            session.audioChosen (choice, file);
    });
}

void connectAudioPanel (AudioPanel& panel, EditSession& session, Processor& processor, ClipChooser& chooser)
{
    panel.onBeforeClipEdit = [&session] { session.pushHistory (0, 0); };
    panel.onEditRegion = [&session] (const std::function<void (AudioRegion&)>& change) { session.editClip (change); };
    panel.onChooseAudio = [&chooser] (bool newTrack) { chooser.chooseAudio (newTrack); };
    panel.onClipFileDropped = [&session, &processor] (const juce::File& file) {
        const auto pattern = processor.snapshot();
        const int t = session.selectedTrack();
        // The range test comes first because the track is used as an array index.
        const bool hasClip = t >= 0 && t < maxTracks && pattern.regions[(size_t) t] != nullptr;
        session.importAudio (file, ! hasClip);
    };
}
} // namespace quarn
