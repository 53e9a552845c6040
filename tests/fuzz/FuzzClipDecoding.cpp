#include "FuzzSupport.h"

#include "clips/ClipDecoding.h"
#include "clips/ClipMedia.h"

#include <cmath>

// decodeClip on arbitrary bytes (WAV, AIFF, FLAC, Ogg Vorbis and MP3 are
// told apart by content): either no clip and an error text, or a mono or
// stereo clip of finite samples within the limits.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    quarnfuzz::initialiseJuce();

    juce::String error;
    const auto clip = quarn::decodeClip ("fuzz", juce::MemoryBlock (data, size), error);
    if (clip == nullptr)
    {
        quarnfuzz::check (error.isNotEmpty(), "a refused clip gave no error text");
        return 0;
    }
    const auto& audio = clip->audio;
    quarnfuzz::check (audio.getNumChannels() == 1 || audio.getNumChannels() == 2, "a clip is not mono or stereo");
    quarnfuzz::check (clip->sampleRate >= quarn::minClipRate && clip->sampleRate <= quarn::maxClipRate,
                      "a clip's rate is out of range");
    quarnfuzz::check ((int64_t) audio.getNumChannels() * audio.getNumSamples() * (int64_t) sizeof (float)
                          <= quarn::maxDecodedClipBytes,
                      "a clip decodes to more than the limit");
    // A short file may declare a long clip (up to the limit, mostly silence):
    // past a million samples every 997th is looked at, to keep the run fast.
    const int stride = audio.getNumSamples() > 1000000 ? 997 : 1;
    for (int c = 0; c < audio.getNumChannels(); ++c)
    {
        const float* x = audio.getReadPointer (c);
        for (int i = 0; i < audio.getNumSamples(); i += stride)
            quarnfuzz::check (std::isfinite (x[i]), "a clip holds a sample that is not finite");
    }
    return 0;
}
