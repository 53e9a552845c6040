/*
 * Checks MP3 decoding at two levels: decodeClip, which turns bytes into a clip or an error
 * message, and the juce reader that Mpg123AudioFormat creates. Two fixtures of known sines run
 * through the parameterised tests for sound, random access, truncation and damage. The remaining
 * tests cover input without MPEG audio, who owns the stream, a change of format midway and a
 * stream that ends early. The openMp3 helpers hand their stream to the reader, but the bytes
 * beneath it stay with the test and must outlive the reader.
 */
#include "clips/ClipDecoding.h"
#include "clips/Mpg123AudioFormat.h"

#include <gtest/gtest.h>

#include <cmath>

// The fixtures were made with Debian's lame 3.100 from synthesised sines of
// amplitude 0.5 (16-bit WAV):
//   sine-stereo-44100.mp3  11,025 frames, 440 Hz left, 660 Hz right:
//                          lame --resample 44.1 -b 96
//   sine-mono-22050.mp3    5,000 frames of 330 Hz: lame -b 64
// Both carry lame's Info frame with the encoder delay and padding, so a
// gapless decode has exactly the original length.
namespace
{
using namespace quarn;

// The result of loadFileAsData is not checked, so a missing file gives an empty block. The first
// parameterised test asserts a size above 0 to make that visible.
juce::MemoryBlock fixture (const char* name)
{
    juce::MemoryBlock bytes;
    juce::File (QUARN_SOURCE_DIR "/tests/clips/fixtures").getChildFile (name).loadFileAsData (bytes);
    return bytes;
}

// The true makes createReaderFor delete the stream when it fails, so the caller has nothing to
// clean up either way. The format object dies on return, and the reader has to work without it.
std::unique_ptr<juce::AudioFormatReader> openMp3 (juce::InputStream* stream)
{
    Mpg123AudioFormat format;
    return std::unique_ptr<juce::AudioFormatReader> (format.createReaderFor (stream, true));
}

// The false makes the stream refer to the caller's bytes without copying them.
std::unique_ptr<juce::AudioFormatReader> openMp3 (const juce::MemoryBlock& bytes)
{
    return openMp3 (new juce::MemoryInputStream (bytes, false));
}

// hertz has one entry for each channel. The mono case leaves the second at 0, and it is not read
// because the loops stop at channels.
struct Mp3Case
{
    const char* file;
    double rate;
    int channels;
    int length;
    double hertz[2];
};

class Mp3Fixture : public ::testing::TestWithParam<Mp3Case>
{
};

// The tolerance of 0.06 is tight in time: one sample of shift moves a 660 Hz sine at 44.1 kHz by
// up to 0.5 * 2 pi * 660 / 44100, about 0.047, and two samples by about 0.094. The 330 Hz mono
// sine at 22.05 kHz has the same slope. The first and last 200 samples are left out of the
// comparison.
TEST_P (Mp3Fixture, DecodesToTheOriginalRateChannelsLengthAndSound)
{
    const auto& expected = GetParam();
    const auto bytes = fixture (expected.file);
    ASSERT_GT (bytes.getSize(), 0u);

    juce::String error;
    const auto clip = decodeClip (expected.file, bytes, error);
    ASSERT_NE (clip, nullptr) << error;
    EXPECT_DOUBLE_EQ (clip->sampleRate, expected.rate);
    EXPECT_EQ (clip->channels(), expected.channels);
    EXPECT_EQ (clip->length(), expected.length);
    EXPECT_EQ (clip->bytes, bytes);
    // Lossy, but in time with the original: a misplaced start (encoder
    // delay left in) or swapped channels would be off by far more.
    for (int c = 0; c < expected.channels; ++c)
        for (int i = 200; i < expected.length - 200; i += 13)
            ASSERT_NEAR (clip->audio.getSample (c, i),
                         0.5 * std::sin (2.0 * juce::MathConstants<double>::pi * expected.hertz[c] * i / expected.rate),
                         0.06)
                << c << " " << i;
}

TEST_P (Mp3Fixture, ReadsAtAnyPositionTheSamplesOfAFullRead)
{
    const auto& expected = GetParam();
    const auto bytes = fixture (expected.file);
    auto reader = openMp3 (bytes);
    ASSERT_NE (reader, nullptr);
    ASSERT_EQ (reader->getFormatName(), "MP3 file");
    juce::AudioBuffer<float> whole (expected.channels, expected.length);
    ASSERT_TRUE (reader->read (&whole, 0, expected.length, 0, true, true));

    // Forwards and backwards in one reader, mid-frame and across the end
    // (silence past it); a fresh reader starting midway.
    constexpr int span = 1500;
    // After the full read the reader stands at the end, so 3461 is a jump back. A span from 1
    // leaves it at 1501, which makes 577 a jump back as well, and only the start 700 before the
    // end goes forward. That span gets 700 samples of sound and 800 of silence, and read still
    // returns true.
    for (const int start : { 3461, 1, 577, expected.length - 700, 1152 * 2, 0 })
    {
        juce::AudioBuffer<float> part (expected.channels, span);
        ASSERT_TRUE (reader->read (&part, 0, span, start, true, true)) << start;
        for (int c = 0; c < expected.channels; ++c)
            for (int i = 0; i < span; ++i)
                ASSERT_NEAR (part.getSample (c, i), start + i < expected.length ? whole.getSample (c, start + i) : 0.0f,
                             1e-6)
                    << start << " " << c << " " << i;
    }
    // Layer III frames overlap with their neighbours and can take bits from earlier ones. A new
    // reader starting at 2000 must therefore decode some frames before that point to match the
    // full read within 1e-6.
    auto fresh = openMp3 (bytes);
    ASSERT_NE (fresh, nullptr);
    juce::AudioBuffer<float> tail (expected.channels, 900);
    ASSERT_TRUE (fresh->read (&tail, 0, 900, 2000, true, true));
    for (int c = 0; c < expected.channels; ++c)
        for (int i = 0; i < 900; ++i)
            ASSERT_NEAR (tail.getSample (c, i), whole.getSample (c, 2000 + i), 1e-6) << c << " " << i;
}

// With 12 or 200 bytes no reader opens, and the message is the one for unsupported files. Half a
// file gives a shorter clip, although its Info frame was written for the whole one. The bounds are
// wide, from a quarter of the length to all of it, because bytes do not map evenly to samples.
TEST_P (Mp3Fixture, TruncatedFilesGiveTheFramesThatArriveOrAreRefused)
{
    const auto& expected = GetParam();
    const auto bytes = fixture (expected.file);
    for (const size_t keep : { (size_t) 12, (size_t) 200 })
    {
        juce::String error;
        EXPECT_EQ (decodeClip ("cut.mp3", juce::MemoryBlock (bytes.getData(), keep), error), nullptr) << keep;
        EXPECT_EQ (error, clipMessages::unsupported) << keep;
    }
    juce::String error;
    const auto half = decodeClip ("half.mp3", juce::MemoryBlock (bytes.getData(), bytes.getSize() / 2), error);
    ASSERT_NE (half, nullptr) << error;
    EXPECT_EQ (half->channels(), expected.channels);
    EXPECT_GT (half->length(), expected.length / 4);
    EXPECT_LT (half->length(), expected.length);
}

TEST_P (Mp3Fixture, DamagedFilesGiveAFiniteClipOrAMessage)
{
    const juce::StringArray messages { clipMessages::unsupported, clipMessages::decodedTooLarge,
                                       clipMessages::undecodable };
    const auto bytes = fixture (GetParam().file);
    // The fixed seed damages the same bytes in each run, so a failing round can be repeated.
    juce::Random random (31);
    for (int round = 0; round < 60; ++round)
    {
        juce::MemoryBlock damaged (bytes);
        // Between 1 and 12 writes. Two may hit the same byte, or write the value already there, so
        // a round can change fewer.
        const int flips = 1 + random.nextInt (12);
        for (int k = 0; k < flips; ++k)
            damaged[(size_t) random.nextInt ((int) damaged.getSize())] = (char) random.nextInt (256);
        juce::String error;
        const auto clip = decodeClip ("damaged.mp3", damaged, error);
        if (clip == nullptr)
        {
            EXPECT_TRUE (messages.contains (error)) << error;
            // A refusal with a known message is a valid outcome. The checks below need a clip.
            continue;
        }
        ASSERT_TRUE (clip->channels() == 1 || clip->channels() == 2);
        for (int c = 0; c < clip->channels(); ++c)
            for (int i = 0; i < clip->length(); ++i)
                ASSERT_TRUE (std::isfinite (clip->audio.getSample (c, i)));
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so they come from the
// channel count and not from the file name with its dashes and dots.
INSTANTIATE_TEST_SUITE_P (Fixtures, Mp3Fixture,
                          ::testing::Values (Mp3Case { "sine-stereo-44100.mp3", 44100.0, 2, 11025, { 440.0, 660.0 } },
                                             Mp3Case { "sine-mono-22050.mp3", 22050.0, 1, 5000, { 330.0, 0.0 } }),
                          [] (const auto& info) { return std::string (info.param.channels == 2 ? "stereo" : "mono"); });

// Random bytes could by chance look like a frame header, so the fixed seed matters here: it gives
// the same noise in each run. Size 0 covers an empty stream.
TEST (Mpg123AudioFormat, GivesNoReaderForBytesWithoutMpegAudio)
{
    juce::Random random (3);
    for (const int size : { 0, 4, 417, 8192, 100000 })
    {
        juce::MemoryBlock noise ((size_t) size);
        for (size_t i = 0; i < noise.getSize(); ++i)
            noise[i] = (char) random.nextInt (256);
        EXPECT_EQ (openMp3 (noise), nullptr) << size;
    }
    EXPECT_EQ (openMp3 (juce::MemoryBlock (5000, true)), nullptr);
}

TEST (Mpg123AudioFormat, LeavesTheStreamToTheCallerWhenItGivesNoReader)
{
    const juce::MemoryBlock noise (3000, true);
    // The stream lives on the stack, so a format that deleted it despite the false below would
    // crash the test.
    juce::MemoryInputStream stream (noise, false);
    Mpg123AudioFormat format;
    EXPECT_EQ (format.createReaderFor (&stream, false), nullptr);
    EXPECT_TRUE (stream.setPosition (0)); // still alive: the caller's to delete
}

// The reader opens on the first file's format and fails where the second
// begins: the clip is refused as undecodable.
TEST (DecodeClip, RefusesAnMp3WhoseFormatChangesMidway)
{
    const auto mono = fixture ("sine-mono-22050.mp3"), stereo = fixture ("sine-stereo-44100.mp3");
    // The fixtures differ in both sample rate and channel count. Joining them in both orders tests
    // a change from mono to stereo and one from stereo to mono.
    for (const auto* order : { &mono, &stereo })
    {
        juce::MemoryBlock joined (*order);
        const auto& second = order == &mono ? stereo : mono;
        joined.append (second.getData(), second.getSize());
        juce::String error;
        EXPECT_EQ (decodeClip ("joined.mp3", joined, error), nullptr);
        EXPECT_EQ (error, clipMessages::undecodable);
    }
}

// Serves the bytes while the reader opens, then ends early, as a file cut
// under the reader would.
class StreamThatEndsEarly : public juce::MemoryInputStream
{
public:
    using juce::MemoryInputStream::MemoryInputStream;
    // Set by the test through a raw pointer while the reader owns the stream.
    bool ended = false;
    // Returning 0 means the end of the stream. Nothing else is overridden, so the total length
    // still reports the full block and the reader finds out only by reading.
    int read (void* dest, int bytes) override { return ended ? 0 : juce::MemoryInputStream::read (dest, bytes); }
};

TEST (Mpg123AudioFormat, ReadFailsWhenTheStreamEndsBeforeItsFrames)
{
    const auto bytes = fixture ("sine-stereo-44100.mp3");
    // The reader takes ownership, so this pointer is valid only as long as the reader lives.
    auto* stream = new StreamThatEndsEarly (bytes, false);
    auto reader = openMp3 (stream);
    ASSERT_NE (reader, nullptr);
    juce::AudioBuffer<float> start (2, 100);
    ASSERT_TRUE (reader->read (&start, 0, 100, 0, true, true));

    stream->ended = true;
    // Frames 3000 to 10999 lie within the 11025 of the file. The failure thus comes from the
    // missing bytes and not from reading past the end, which gives silence and true.
    juce::AudioBuffer<float> rest (2, 8000);
    EXPECT_FALSE (reader->read (&rest, 0, 8000, 3000, true, true));
}
} // namespace
