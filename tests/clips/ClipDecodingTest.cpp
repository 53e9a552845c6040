/*
 * Exercises the step from encoded audio bytes to a clip, where each call ends in a clip or in null
 * with a message in `error`. Inputs are made in memory by JUCE's own writers, by hand-written
 * headers, or by damaging and extending good bytes; the import tests write them to a temporary
 * folder first and read them back. Clips are then checked against the source buffer or by scanning
 * their samples. The tests share no mutable state, and the random generators have fixed seeds, so
 * a failing input is the same on the next run.
 */
#include "ClipFiles.h"
#include "clips/ClipDecoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
using namespace quarn;
using namespace quarn::testing;

const juce::String unsupported = clipMessages::unsupported;

// One writer setting and the error its round trip may cause. Each case runs through all the
// EveryFormat tests.
struct FormatCase
{
    const char* kind;
    // For "ogg" the value shows only in the test name, because encode() passes 32 to that writer
    // whatever stands here.
    int bits;
    // Largest absolute difference per sample. One 16-bit step is 1/32768, about 3.1e-5, so 1e-4
    // leaves room for rounding; 32-bit float WAV has to match exactly.
    double tolerance;
};

class EveryFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P (EveryFormat, DecodesStereoAndKeepsTheBytes)
{
    const auto [kind, bits, tolerance] = GetParam();
    const auto audio = makeAudio (2, 5000);
    const auto bytes = encode (kind, audio, 44100.0, bits);
    // encode() returns an empty block when the writer refuses the shape, so this stops before such
    // a failure could look like a decoding error.
    ASSERT_GT (bytes.getSize(), 0u);

    juce::String error;
    // The extension names no format, so the decoder has only the bytes to go by.
    const auto clip = decodeClip ("drums.any", bytes, error);
    ASSERT_NE (clip, nullptr) << error;
    EXPECT_EQ (clip->name, "drums.any");
    EXPECT_EQ (clip->bytes, bytes);
    EXPECT_EQ (clip->channels(), 2);
    EXPECT_EQ (clip->length(), 5000);
    EXPECT_DOUBLE_EQ (clip->sampleRate, 44100.0);
    // Compares 50 samples per channel, from 100 to 4853; the first and last hundred are left out.
    for (int c = 0; c < 2; ++c)
        for (int i = 100; i < 4900; i += 97)
            ASSERT_NEAR (clip->audio.getSample (c, i), audio.getSample (c, i), tolerance)
                << kind << " " << c << " " << i;
}

TEST_P (EveryFormat, IsRefusedWithOneSampleOrSixChannels)
{
    const auto [kind, bits, tolerance] = GetParam();
    juce::String error;
    // A clip needs at least two samples, so even a well-formed file with one is refused.
    const auto oneSample = encode (kind, makeAudio (1, 1), 48000.0, bits);
    ASSERT_GT (oneSample.getSize(), 0u);
    EXPECT_EQ (decodeClip ("one.wav", oneSample, error), nullptr);
    EXPECT_EQ (error, unsupported);

    const auto many = encode (kind, makeAudio (6, 2000), 48000.0, bits);
    // An empty block means the writer refused six channels. The skip ends the test here, after the
    // one-sample half has already been checked.
    if (many.getSize() == 0)
        GTEST_SKIP() << kind << " cannot write six channels";
    // Without this, the message left by the one-sample call could satisfy the check below.
    error.clear();
    EXPECT_EQ (decodeClip ("six.wav", many, error), nullptr);
    EXPECT_EQ (error, unsupported);
}

TEST_P (EveryFormat, TruncatedHeaderIsRefusedAndTruncatedDataNeverCrashes)
{
    const auto [kind, bits, tolerance] = GetParam();
    const auto bytes = encode (kind, makeAudio (2, 20000), 48000.0, bits);
    juce::String error;
    // In WAV and AIFF, twelve bytes hold the container id, its size and the form type but no
    // chunk; in FLAC and Ogg they end inside the first header.
    EXPECT_EQ (decodeClip ("cut.wav", juce::MemoryBlock (bytes.getData(), 12), error), nullptr);
    EXPECT_EQ (error, unsupported);

    // Cuts well inside the sample data and just before the last byte. Both outcomes are allowed:
    // null has to come with a message, and a clip has to hold finite samples throughout.
    for (const size_t keep : { bytes.getSize() / 3, bytes.getSize() - 1 })
    {
        juce::String cutError;
        const auto clip = decodeClip ("cut.wav", juce::MemoryBlock (bytes.getData(), keep), cutError);
        if (clip == nullptr)
            EXPECT_FALSE (cutError.isEmpty());
        else
            for (int c = 0; c < clip->channels(); ++c)
                for (int i = 0; i < clip->length(); ++i)
                    ASSERT_TRUE (std::isfinite (clip->audio.getSample (c, i)));
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, EveryFormat,
                          ::testing::Values (FormatCase { "wav", 16, 1e-4 }, FormatCase { "wav", 32, 0.0 },
                                             FormatCase { "aiff", 24, 1e-6 }, FormatCase { "flac", 24, 1e-6 },
                                             FormatCase { "ogg", 32, 0.05 }),
                          [] (const auto& info) {
                              // GoogleTest needs unique names of letters and digits. The bit depth
                              // keeps the two WAV cases apart, as "wav16" and "wav32".
                              return juce::String (info.param.kind).toStdString() + std::to_string (info.param.bits);
                          });

TEST (DecodeClip, RecognisesTheFormatByContentNotByName)
{
    // FLAC bytes under a .wav name: choosing the reader by extension would hand them to the wrong
    // one.
    const auto flac = encode ("flac", makeAudio (1, 3000), 32000.0, 16);
    juce::String error;
    const auto clip = decodeClip ("really-flac.wav", flac, error);
    ASSERT_NE (clip, nullptr) << error;
    EXPECT_EQ (clip->length(), 3000);
    EXPECT_EQ (clip->channels(), 1);
    EXPECT_EQ (clip->name, "really-flac.wav");
}

TEST (DecodeClip, RefusesBytesNoReaderAccepts)
{
    // The fixed seed gives the same noise each run, so a chance match with a format's signature
    // cannot come and go.
    juce::Random random (7);
    juce::MemoryBlock noise (8192);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = (char) random.nextInt (256);

    for (const char* name : { "noise.wav", "noise.aiff", "noise.flac", "noise.ogg", "noise.mp3" })
    {
        juce::String error;
        EXPECT_EQ (decodeClip (name, noise, error), nullptr) << name;
        EXPECT_EQ (error, unsupported) << name;
    }
    juce::String error;
    // A block of size zero gets the same message as noise.
    EXPECT_EQ (decodeClip ("empty.wav", {}, error), nullptr);
    EXPECT_EQ (error, unsupported);
}

TEST (DecodeClip, RefusesRatesOutsideTheRange)
{
    for (const double rate : { 500.0, 800000.0 })
    {
        juce::String error;
        EXPECT_EQ (decodeClip ("rate.wav", encode ("wav", makeAudio (1, 100), rate), error), nullptr) << rate;
        EXPECT_EQ (error, unsupported);
    }
    // The ends of the range are themselves accepted: 1000 Hz and 768000 Hz decode.
    for (const double rate : { 1000.0, 768000.0 })
        EXPECT_NE (decodeOrFail (encode ("wav", makeAudio (1, 100), rate)), nullptr) << rate;
}

// A 16-bit PCM WAV header announcing more data than follows.
juce::MemoryBlock wavHeader (int channels, int rate, uint32_t dataBytes)
{
    // writeInt and writeShort write the low byte first, which is the order RIFF needs.
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data header make 36, plus the data.
    out.writeInt ((int) (dataBytes + 36));
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort ((short) channels);
    out.writeInt (rate);
    // Bytes per second, at two bytes per sample: 48000 stereo frames give 192000.
    out.writeInt (rate * channels * 2);
    out.writeShort ((short) (channels * 2));
    out.writeShort (16);
    out.write ("data", 4);
    out.writeInt ((int) dataBytes);
    // Only 128 bytes of silence follow, whatever `dataBytes` announces.
    for (int i = 0; i < 64; ++i)
        out.writeShort (0);
    return out.getMemoryBlock();
}

TEST (DecodeClip, RefusesAudioThatDecodesToMoreThan256MiB)
{
    // 40 million stereo frames are 320,000,000 bytes as floats.
    juce::String error;
    // The block is 172 bytes long, so the refusal has to come from the announced length:
    // 160,000,000 bytes at 4 per frame. As 16-bit data that is below 256 MiB; as floats it doubles
    // and passes it.
    EXPECT_EQ (decodeClip ("long.wav", wavHeader (2, 48000, 160000000u), error), nullptr);
    EXPECT_EQ (error, clipMessages::decodedTooLarge);
}

TEST (DecodeClip, RefusesMoreThan256MiBOfBytes)
{
    // One byte over the limit. The zeros match no format either, so getting fileTooLarge shows
    // that the size is checked before the format. Moving the block lets a by-value parameter take
    // it over without a second huge allocation.
    juce::MemoryBlock huge ((size_t) maxClipFileBytes + 1, true);
    juce::String error;
    EXPECT_EQ (decodeClip ("huge.wav", std::move (huge), error), nullptr);
    EXPECT_EQ (error, clipMessages::fileTooLarge);
}

TEST (DecodeClip, ReplacesNonFiniteSamplesByZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Indices 0, 1 and 2 modulo 3 give NaN, minus infinity and an ordinary value. makeClip()
    // encodes as 32-bit float, which can carry the first two; integer PCM could not.
    const auto audio = makeAudio (2, 600,
                                  [=] (int c, int i) { return i % 3 == 0 ? nan : (i % 3 == 1 ? -inf : 0.25f * c); });
    const auto clip = makeClip (audio, 48000.0);
    ASSERT_NE (clip, nullptr);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ (clip->audio.getSample (c, i), i % 3 == 2 ? 0.25f * c : 0.0f);
    // The left channel is all zero once cleaned, so its first block has to be (0, 0). Peaks taken
    // before the replacement would still show minus infinity.
    EXPECT_EQ (clip->overview[0][0], std::make_pair (0.0f, 0.0f));
}

TEST (DecodeClip, BuildsTheOverviewPerChannelIn256SampleBlocks)
{
    // The multiplier scatters the values between -0.5 and 0.499, so the extremes do not simply sit
    // at block edges: sample 1 on the left is 919/1000 - 0.5 = 0.419.
    const auto stereo = makeClip (
        makeAudio (2, 600, [] (int c, int i) { return (float) ((i * 7919 + c * 31) % 1000) / 1000.0f - 0.5f; }),
        48000.0);
    ASSERT_NE (stereo, nullptr);
    for (int c = 0; c < 2; ++c)
    {
        const auto& blocks = stereo->overview[(size_t) c];
        // 600 samples make two full blocks and a last one of 600 - 512 = 88.
        ASSERT_EQ (blocks.size(), 3u);
        for (int b = 0; b < 3; ++b)
        {
            const float* data = stereo->audio.getReadPointer (c) + b * 256;
            const int n = std::min (256, 600 - b * 256);
            EXPECT_EQ (blocks[(size_t) b].first, *std::min_element (data, data + n));
            EXPECT_EQ (blocks[(size_t) b].second, *std::max_element (data, data + n));
        }
    }
    const auto mono = makeClip (makeAudio (1, 256), 48000.0);
    ASSERT_NE (mono, nullptr);
    // Exactly 256 samples give one block, with no empty one after it, and a mono clip leaves the
    // second channel's list empty.
    EXPECT_EQ (mono->overview[0].size(), 1u);
    EXPECT_TRUE (mono->overview[1].empty());
}

TEST (PeakRange, AgreesWithAScanOfTheSamples)
{
    const auto clip = makeClip (
        makeAudio (2, 2000, [] (int c, int i) { return (float) ((i * 7919 + c * 131) % 2001) / 1000.0f - 1.0f; }),
        48000.0);
    ASSERT_NE (clip, nullptr);
    // The first three numbers are the question put to peakRange(); the scan numbers are the
    // samples its answer has to agree with, after clamping.
    struct Range
    {
        int channel, from, to, scanChannel, scanFrom, scanTo;
    };
    // 255 to 770 takes one sample of block 0, blocks 1 and 2 whole and two samples of block 3.
    // Channel 5 falls back to 1, and ends outside the clip are clamped. An empty or reversed range
    // still reads one sample: 700 to 700 reads sample 700, and 5000 to 10 reads the last, 1999.
    const Range ranges[] = {
        { 0, 0, 2000, 0, 0, 2000 },     { 1, 3, 1999, 1, 3, 1999 },       { 0, 256, 512, 0, 256, 512 },
        { 1, 255, 770, 1, 255, 770 },   { 0, 10, 20, 0, 10, 20 },         { 5, 100, 900, 1, 100, 900 },
        { 0, -50, 300, 0, 0, 300 },     { 0, 1500, 9000, 0, 1500, 2000 }, { 1, 700, 700, 1, 700, 701 },
        { 0, 5000, 10, 0, 1999, 2000 },
    };
    for (const auto& r : ranges)
    {
        const float* data = clip->audio.getReadPointer (r.scanChannel);
        const auto [lo, hi] = clip->peakRange (r.channel, r.from, r.to);
        EXPECT_EQ (lo, *std::min_element (data + r.scanFrom, data + r.scanTo)) << r.from << ".." << r.to;
        EXPECT_EQ (hi, *std::max_element (data + r.scanFrom, data + r.scanTo)) << r.from << ".." << r.to;
    }
}

// --- files ---------------------------------------------------------------

TEST (ImportClipFile, RefusesEmptyAndOversizedFiles)
{
    TempFolder temp;
    const auto empty = temp.write ("empty.wav", {});
    juce::String error;
    EXPECT_EQ (importClipFile (empty, error), nullptr);
    EXPECT_EQ (error, clipMessages::badFileSize);

    // A sparse 300 MB file: refused by its size before anything is read.
    const auto big = temp.folder.getChildFile ("big.wav");
    {
        // The inner scope closes the stream, so the file has its full length before the size is
        // read.
        juce::FileOutputStream out (big);
        ASSERT_TRUE (out.openedOk());
        // Writing one byte at the last position sets the length to exactly 300,000,000.
        out.setPosition (300000000 - 1);
        out.writeByte (0);
    }
    ASSERT_EQ (big.getSize(), 300000000);
    error.clear();
    EXPECT_EQ (importClipFile (big, error), nullptr);
    EXPECT_EQ (error, clipMessages::badFileSize);

    error.clear();
    // juce::File reports size 0 for a file that does not exist, and the message is the same as for
    // the empty one.
    EXPECT_EQ (importClipFile (temp.folder.getChildFile ("missing.wav"), error), nullptr);
    EXPECT_EQ (error, clipMessages::badFileSize);
}

TEST (ImportClipFile, NamesTheClipAfterTheFileWithItsExtension)
{
    TempFolder temp;
    const auto bytes = encode ("aiff", makeAudio (2, 1000), 48000.0);
    // AIFF bytes under an .mp3 name: the name is taken over as it stands, extension included, and
    // has no say in the decoding.
    const auto file = temp.write ("Break 01.mp3", bytes);
    juce::String error;
    const auto clip = importClipFile (file, error);
    ASSERT_NE (clip, nullptr) << error;
    EXPECT_EQ (clip->name, "Break 01.mp3");
    EXPECT_EQ (clip->bytes, bytes);
}

TEST (ImportClipFile, RefusesRandomBytesWhateverTheExtension)
{
    TempFolder temp;
    juce::Random random (99);
    // 50000 bytes is an acceptable size, so the refusal comes from decoding, with a different
    // message from badFileSize.
    juce::MemoryBlock noise (50000);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = (char) random.nextInt (256);
    for (const char* name : { "a.mp3", "b.wav", "c.flac", "d.ogg", "e.aif" })
    {
        juce::String error;
        EXPECT_EQ (importClipFile (temp.write (name, noise), error), nullptr) << name;
        EXPECT_EQ (error, unsupported) << name;
    }
}
} // namespace

namespace
{
// Damaged files of every format: flipped bytes anywhere. Each decode either
// gives a well-formed clip or one of the decoding messages.
TEST (DecodeClip, DamagedFilesNeverCrash)
{
    const juce::StringArray messages { clipMessages::unsupported, clipMessages::decodedTooLarge,
                                       clipMessages::undecodable };
    // One generator runs through all the rounds, so changing the formats, their order or the round
    // count changes the damage in the rounds that follow.
    juce::Random random (2024);
    for (const char* kind : { "wav", "aiff", "flac", "ogg" })
    {
        const auto good = encode (kind, makeAudio (2, 4000), 44100.0, juce::String (kind) == "wav" ? 16 : 24);
        for (int round = 0; round < 40; ++round)
        {
            // A fresh copy each round, so damage does not build up.
            juce::MemoryBlock damaged (good);
            const int flips = 1 + random.nextInt (8);
            // Positions can repeat and a new byte can equal the old one, so `flips` is an upper
            // limit on the bytes changed.
            for (int k = 0; k < flips; ++k)
                damaged[(size_t) random.nextInt ((int) damaged.getSize())] = (char) random.nextInt (256);
            juce::String error;
            const auto clip = decodeClip ("damaged", damaged, error);
            if (clip == nullptr)
            {
                EXPECT_TRUE (messages.contains (error)) << kind << ": " << error;
                continue;
            }
            // A file that still decodes has to keep the rules of an undamaged clip: two samples or
            // more, one or two channels, finite values.
            ASSERT_GE (clip->length(), 2);
            ASSERT_TRUE (clip->channels() == 1 || clip->channels() == 2);
            for (int c = 0; c < clip->channels(); ++c)
                for (int i = 0; i < clip->length(); ++i)
                    ASSERT_TRUE (std::isfinite (clip->audio.getSample (c, i)));
        }
    }
}
} // namespace

namespace
{
// A file of `kind` with a metadata chunk `id` appended that declares
// `declared` bytes and carries `carried`, its RIFF or FORM size kept in step.
juce::MemoryBlock withMetadataChunk (const char* kind, const char* id, uint32_t declared, uint32_t carried)
{
    const bool wav = juce::String (kind) == "wav";
    auto bytes = encode (kind, makeAudio (1, 100), 44100.0);
    // RIFF sizes are little-endian, FORM sizes big-endian: 21 becomes 15 00 00 00 in a WAV and 00
    // 00 00 15 in an AIFF.
    auto put32 = [wav] (char* to, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            to[i] = (char) (value >> (wav ? 8 * i : 24 - 8 * i));
    };
    char header[8];
    // Copies four characters without the terminator, so a shorter id needs its blank, as in "cue
    // ".
    std::memcpy (header, id, 4);
    put32 (header + 4, declared);
    bytes.append (header, sizeof (header));
    // Chunks start at even offsets; an even `carried` needs no pad byte.
    const juce::MemoryBlock body (carried, true);
    bytes.append (body.getData(), body.getSize());
    // Done last, because append() can move the data and the size has to count the new chunk. The
    // first eight bytes are not part of it.
    put32 (static_cast<char*> (bytes.getData()) + 4, (uint32_t) bytes.getSize() - 8);
    return bytes;
}
} // namespace

// JUCE's readers would allocate what these chunks declare: 4 GiB from 8 bytes.
TEST (DecodeClip, RefusesAMetadataChunkLongerThanTheFile)
{
    const std::pair<const char*, const char*> chunks[] = {
        { "aiff", "INST" }, { "wav", "bext" }, { "wav", "smpl" }, { "wav", "inst" }, { "wav", "cue " },
    };
    for (const auto& [kind, id] : chunks)
    {
        // The first value is -1 when read as a signed int, the second is the largest positive one,
        // and 21 is a single byte more than the chunk carries.
        for (const uint32_t declared : { 0xffffffffu, 0x7fffffffu, 21u })
        {
            juce::String error;
            EXPECT_EQ (decodeClip ("chunk", withMetadataChunk (kind, id, declared, 20), error), nullptr)
                << id << declared;
            EXPECT_EQ (error, unsupported) << id << " " << declared;
        }
        // The same chunk with the bytes it declares: the clip still decodes.
        const auto whole = decodeOrFail (withMetadataChunk (kind, id, 20, 20));
        ASSERT_NE (whole, nullptr) << id;
        // The sample count is unchanged, so the extra chunk was not taken for audio.
        EXPECT_EQ (whole->audio.getNumSamples(), 100) << id;
    }
}
