/*
 * Adds audio tracks, imports files as clips and edits clip regions. A file chooser is open between
 * beginAudioChoice and audioChosen, so the first remembers the destination and the second compares
 * it with the present one before importAudio runs. A new track gets its mixer row reset, which is
 * why its history entry covers that row.
 */
#include "editing/EditSession.h"

#include "clips/ClipDecoding.h"
#include "clips/ClipImport.h"
#include "clips/RegionEdits.h"
#include "core/Processor.h"

namespace quarn
{
void EditSession::newAudioTrack()
{
    const int n = trackCount();
    if (n >= maxTracks)
        return;
    // Row n lies past the last track, yet it is recorded because the reset overwrites it: with 5
    // tracks that is row 5 alone.
    pushHistory (n, n + 1);
    mixer.reset (n);
    edit ([] (Sequence& s) { addAudioTrack (s); }, true);
    currentTrack = n;
    currentView = View::audio;
    link.showAudioStatus ({});
    refresh();
    link.revealRow (n);
}

EditSession::AudioChoice EditSession::beginAudioChoice (bool newTrack)
{
    const auto s = processor.snapshot();
    AudioChoice choice;
    choice.newTrack = newTrack || ! hasClip (s, currentTrack);
    choice.track = currentTrack;
    choice.region = s.regions[(size_t) std::clamp (currentTrack, 0, maxTracks - 1)];
    return choice;
}

void EditSession::audioChosen (const AudioChoice& choice, const juce::File& file)
{
    if (! choice.newTrack && destinationChanged (processor.snapshot(), choice.track, choice.region, currentTrack))
    {
        link.showAudioStatus (clipMessages::destinationChanged);
        return;
    }
    importAudio (file, choice.newTrack);
}

void EditSession::importAudio (const juce::File& file, bool newTrack)
{
    const auto before = processor.snapshot();
    if (newTrack && before.tracks >= maxTracks)
    {
        link.showAudioStatus (clipMessages::tooManyTracks);
        return;
    }
    juce::String error;
    auto media = importClipFile (file, error);
    // The file is read before any history is taken, so a failed import leaves the pattern and the
    // undo stack as they were.
    if (media == nullptr)
    {
        currentView = View::audio;
        refresh();
        link.showAudioStatus (error);
        return;
    }

    const int c = newTrack ? before.tracks : currentTrack;
    if (newTrack)
    {
        pushHistory (c, c + 1);
        mixer.reset (c);
    }
    else
    {
        pushHistory (0, 0);
    }
    const double tempo = (double) processor.currentTempo();
    const int selected = currentTrack;
    // placeClip reports the clip's track through this; a negative result leaves the selection
    // where it was.
    int placed = -1;
    edit ([&] (Sequence& s) { placed = placeClip (s, media, newTrack, selected, tempo); }, true);

    currentView = View::audio;
    if (placed >= 0)
        currentTrack = placed;
    link.showAudioStatus ({});
    refresh();
    link.revealRow (currentTrack);
}

void EditSession::editClip (const std::function<void (AudioRegion&)>& change)
{
    const int track = currentTrack;
    edit ([track, &change] (Sequence& s) { editRegion (s, track, change); });
    refresh();
}
} // namespace quarn
