// Writes the fuzz targets' seed corpus: tests/fuzz/corpus/<target>/.
//   fuzz_seeds <corpus folder>
// Each seed is small (a few kilobytes at most), so that the fuzzers spend
// their time on mutations rather than on parsing long documents.
#include "clips/ClipFiles.h"
#include "support/FixtureBank.h"

#include "clips/AudioRegion.h"
#include "clips/ClipDecoding.h"
#include "clips/ClipMedia.h"
#include "core/PluginState.h"
#include "core/SequenceTree.h"
#include "library/Bank.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <cmath>

namespace
{
using quarn::Sequence;

// Makes the folder on first use and replaces a file of the same name, so a second run into the
// same corpus overwrites its seeds instead of adding to them.
void save (const juce::File& folder, const juce::String& name, const void* data, size_t size)
{
    folder.createDirectory();
    folder.getChildFile (name).replaceWithData (data, size);
}

void save (const juce::File& folder, const juce::String& name, const juce::MemoryBlock& bytes)
{
    save (folder, name, bytes.getData(), bytes.getSize());
}

// A sine at half of full scale. Each channel starts one radian after the one before, so the two
// sides of a stereo file differ.
juce::MemoryBlock encode (juce::AudioFormat& format, int channels, int bits, double rate, int length = 600)
{
    juce::AudioBuffer<float> audio (channels, length);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (c, i, 0.5f * std::sin (0.05f * (float) i + (float) c));
    return quarn::testing::encodeWith (format, audio, rate, bits, 0);
}

Sequence smallPattern (const quarn::Bank& bank, int tracks, bool withClip)
{
    Sequence s;
    s.tracks = tracks;
    s.count = 2;
    s.swing = 20;
    s.lastBlockSteps = 12;
    // The modulo keeps the sound index inside the bank, which must not be empty. With five sounds
    // and four tracks the lanes get 1, 2, 3 and 4.
    for (int t = 0; t < tracks; ++t)
        s.lanes[(size_t) t] = (1 + t) % (int) bank.sounds.size();
    auto& page = s.pageForWrite (0);
    for (int t = 0; t < tracks; ++t)
        for (int k = t % 2; k < 16; k += 3)
        {
            // Even tracks use steps 0, 3 ... 15 and odd ones 1, 4 ... 13. Over these vel runs from
            // 60 to 120 and ms from -8 to 7, so both signs occur. As k moves by 3, k % 3 is fixed
            // within a track: repeat is 1 on even tracks and 2 on odd ones.
            auto& step = page[(size_t) t][(size_t) k];
            step.on = true;
            step.vel = (uint8_t) (60 + 4 * k);
            step.repeat = (uint8_t) (1 + k % 3);
            step.ms = (int8_t) (k - 8);
        }
    if (withClip)
    {
        // A clip as an import makes it: decoded from file bytes it keeps.
        juce::WavAudioFormat wav;
        juce::String error;
        auto media = quarn::decodeClip ("tone.wav", encode (wav, 1, 16, 48000.0, 64), error);
        auto region = std::make_shared<quarn::AudioRegion>();
        quarn::setMedia (*region, media);
        region->at = 4;
        // The clip takes the first index after the step tracks, and the count grows to include it:
        // with three step tracks it sits at index 3 and tracks becomes 4.
        s.regions[(size_t) tracks] = region;
        s.tracks = tracks + 1;
    }
    return s;
}

juce::ValueTree someControls()
{
    juce::ValueTree controls ("Controls");
    const std::pair<const char*, float> values[] = {
        { "bpm", 128.0f }, { "master", -6.0f }, { "volume1", -3.0f }, { "pan2", 0.25f }, { "reverbOn", 1.0f }
    };
    for (const auto& [id, value] : values)
    {
        juce::ValueTree param ("PARAM");
        param.setProperty ("id", id, nullptr);
        param.setProperty ("value", value, nullptr);
        controls.appendChild (param, nullptr);
    }
    return controls;
}

void writeStates (const juce::File& corpus, const quarn::Bank& bank)
{
    int n = 0;
    for (const bool clip : { false, true })
        for (const int version : { quarn::stateVersion, 2 })
        {
            auto tree = quarn::makeStateTree (smallPattern (bank, 3, clip), bank, someControls());
            // Set after the tree is built, so only the number differs: the content is laid out the
            // same under both versions.
            tree.setProperty ("version", version, nullptr);
            juce::MemoryBlock block;
            quarn::writeStateBlock (tree, block);
            const auto name = "state" + juce::String (n++);
            // The same bytes serve two targets: one hands them straight to restore, the other puts
            // them in a file first. The counter moves once per block, so both copies carry the
            // same number.
            save (corpus.getChildFile ("FuzzRestore"), name, block);
            save (corpus.getChildFile ("FuzzPresetFile"), name + ".quarn", block);
        }
}

void writeTrees (const juce::File& corpus)
{
    // The same five sounds as bank() in FuzzSequenceTree.cpp, so the target reads these trees
    // against the bank they were written with.
    const auto bank = quarn::fixtures::makeFixtureBank (
        { { "Kick", 0 }, { "Snare", 1 }, { "Closed Hat", 2 }, { "Clap", 3 }, { "Tom", 4 } });
    const auto folder = corpus.getChildFile ("FuzzSequenceTree");
    int n = 0;
    for (const bool clip : { false, true })
    {
        const auto tree = quarn::writeSequenceTree (smallPattern (bank, 4, clip), bank);
        for (const uint8_t mode : { 0, 6, 8 }) // text only; numbers typed; binary values
        {
            juce::MemoryOutputStream xml;
            // The target takes the first byte as its retype flags and parses the XML from the
            // second. Mode 6 sets flags 2 and 4, for whole and decimal numbers; mode 8 makes every
            // property binary.
            xml.writeByte ((char) mode);
            xml << tree.toXmlString();
            save (folder, "xml" + juce::String (n) + "-" + juce::String (mode), xml.getData(), xml.getDataSize());
        }
        ++n;
    }
}

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz): JUCE has no MP3 writer.
juce::MemoryBlock silentMp3()
{
    juce::MemoryBlock bytes;
    const uint8_t header[] = { 0xff, 0xfb, 0x90, 0x64 };
    for (int frame = 0; frame < 6; ++frame)
    {
        bytes.append (header, sizeof (header));
        // At these rates a frame is 144 * 128000 / 44100 = 417 bytes, rounded down and counting
        // the header. The 413 zero bytes put the next header where a decoder expects it.
        const std::vector<uint8_t> body (417 - sizeof (header), 0);
        bytes.append (body.data(), body.size());
    }
    return bytes;
}

void writeClips (const juce::File& corpus)
{
    // The first save creates this folder, so it exists by the time the fixtures are copied in.
    const auto folder = corpus.getChildFile ("FuzzClipDecoding");
    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;
    juce::FlacAudioFormat flac;
    juce::OggVorbisAudioFormat ogg;
    save (folder, "mono16.wav", encode (wav, 1, 16, 44100.0));
    save (folder, "stereo24.wav", encode (wav, 2, 24, 48000.0));
    save (folder, "float32.wav", encode (wav, 2, 32, 96000.0));
    save (folder, "stereo16.aiff", encode (aiff, 2, 16, 44100.0));
    save (folder, "mono16.flac", encode (flac, 1, 16, 48000.0));
    save (folder, "stereo.ogg", encode (ogg, 2, 32, 44100.0));
    save (folder, "silent.mp3", silentMp3());
    // Real MP3 files (made with lame, tests/clips/Mp3DecodingTest.cpp), for
    // libmpg123's layer III decoding and lame's Info frame.
    for (const char* name : { "sine-stereo-44100.mp3", "sine-mono-22050.mp3" })
        juce::File (QUARN_SOURCE_DIR "/tests/clips/fixtures")
            .getChildFile (name)
            .copyFileTo (folder.getChildFile (name));
}

void writeGrooves (const juce::File& corpus)
{
    // The lanes differ in length within one groove, and the second groove has an odd number of
    // digits, an empty phrasing and an empty mix, so mutations start from both full and sparse
    // entries.
    const char* document = R"([
 {"name": "Seed Groove", "bank": "Seeds", "genre": "House", "bpm": 124, "swing": 12,
  "sounds": ["Kick", "Snare", "Closed Hat"],
  "lanes": ["7f0000007f000000", "000000007f00", "40404040ff"],
  "phrasing": [[0, 3, -4, 2, 60], [2, 1, 5, 1, 64]],
  "mix": {"volume1": -3.5, "pan2": 0.2}},
 {"name": "Second", "bank": "Seeds", "genre": "Techno", "bpm": 132.5, "swing": 0,
  "sounds": ["Clap"], "lanes": ["7f7"], "phrasing": [], "mix": {}}
])";
    // strlen leaves out the terminating zero, so the seed is the JSON text alone.
    save (corpus.getChildFile ("FuzzGrooveDocument"), "two.json", document, std::strlen (document));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    // Declared before any other JUCE work, so it is destroyed last, when main returns.
    const juce::ScopedJuceInitialiser_GUI juce;
    // A relative argument is resolved against the working directory; an absolute path is taken as
    // it is.
    const juce::File corpus (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    // The pointer from acquireBank is a temporary that lives until this statement ends, so the
    // bank reference stays valid throughout writeStates.
    writeStates (corpus, *quarn::acquireBank());
    writeTrees (corpus);
    writeClips (corpus);
    writeGrooves (corpus);
    return 0;
}
