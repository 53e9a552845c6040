#include "editing/EditSession.h"

#include "clips/ClipDecoding.h"
#include "clips/ClipImport.h"
#include "clips/RegionEdits.h"
#include "core/Processor.h"

namespace quarn
{
namespace
{
    // The tempo the pattern plays at: the host's while following it, else "bpm".
    double playingTempo (Processor& processor)
    {
        if (processor.hostSynced.load())
            return (double) processor.displayTempo.load();
        return (double) processor.getState().getRawParameterValue ("bpm")->load();
    }
} // namespace

void EditSession::newAudioTrack()
{
    const int n = trackCount();
    if (n >= maxTracks)
        return;
    pushHistory (n, n + 1);
    mixer.reset (n);
    edit ([] (Sequence& s) { addAudioTrack (s); }, true);
    selectedTrack = n;
    view = audioView;
    link.showAudioStatus ({});
    refresh();
    link.revealRow (n);
}

EditSession::AudioChoice EditSession::beginAudioChoice (bool newTrack)
{
    const auto s = processor.snapshot();
    AudioChoice choice;
    choice.newTrack = newTrack || ! hasClip (s, selectedTrack);
    choice.track = selectedTrack;
    choice.region = s.regions[(size_t) std::clamp (selectedTrack, 0, maxTracks - 1)];
    return choice;
}

void EditSession::audioChosen (const AudioChoice& choice, const juce::File& file)
{
    if (! choice.newTrack && destinationChanged (processor.snapshot(), choice.track, choice.region, selectedTrack))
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
    if (media == nullptr)
    {
        view = audioView;
        refresh();
        link.showAudioStatus (error);
        return;
    }

    const int c = newTrack ? before.tracks : selectedTrack;
    if (newTrack)
    {
        pushHistory (c, c + 1);
        mixer.reset (c);
    }
    else
    {
        pushHistory (0, 0);
    }
    const double tempo = playingTempo (processor);
    const int selected = selectedTrack;
    int placed = -1;
    edit ([&] (Sequence& s) { placed = placeClip (s, media, newTrack, selected, tempo); }, true);

    view = audioView;
    if (placed >= 0)
        selectedTrack = placed;
    link.showAudioStatus ({});
    refresh();
    link.revealRow (selectedTrack);
}

void EditSession::editClip (const std::function<void (AudioRegion&)>& change)
{
    const int track = selectedTrack;
    edit ([track, &change] (Sequence& s) { editRegion (s, track, change); });
    refresh();
}
} // namespace quarn
