#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarn
{
// Reads MP3 (and MPEG layer I/II) through the system's libmpg123, as 32-bit
// float at the stream's own rate and channel count. The length is exact (the
// whole stream is scanned on opening, encoder delay and padding removed), and
// reads may start anywhere. Bytes that libmpg123 finds no MPEG audio in get
// no reader. Reading only: createWriterFor gives nothing.
class Mpg123AudioFormat : public juce::AudioFormat
{
public:
    Mpg123AudioFormat();

    juce::Array<int> getPossibleSampleRates() override;
    juce::Array<int> getPossibleBitDepths() override;
    bool canDoStereo() override { return true; }
    bool canDoMono() override { return true; }
    bool isCompressed() override { return true; }

    juce::AudioFormatReader* createReaderFor (juce::InputStream* source, bool deleteStreamIfOpeningFails) override;
    juce::AudioFormatWriter* createWriterFor (juce::OutputStream*, double, unsigned int, int,
                                              const juce::StringPairArray&, int) override;

    using juce::AudioFormat::createWriterFor;
};

// The formats clips are read in: JUCE's WAV, AIFF, FLAC and Ogg Vorbis
// readers, then MP3 by JUCE's Windows Media reader where JUCE has one (an
// MSVC build for Windows), otherwise by Mpg123AudioFormat.
void registerClipFormats (juce::AudioFormatManager& formats);
} // namespace quarn
