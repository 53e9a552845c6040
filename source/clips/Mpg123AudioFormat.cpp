/*
 * Adapts libmpg123 to JUCE's audio format classes. Mpg123AudioFormat makes a Mpg123Reader, whose
 * constructor opens, scans and rewinds the stream and records success in a flag that
 * createReaderFor checks. libmpg123 pulls bytes from the JUCE stream through readSource and
 * seekSource, and readSamples takes decoded frames out through decode and deinterleave. The reader
 * tracks the decoder's position in frames so that consecutive reads need no seek. Handle, stream
 * and scratch buffer are shared by all reads of one reader, so reads must not overlap.
 */
#include "clips/Mpg123AudioFormat.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace quarn
{
namespace
{
    const char* const mp3FormatName = "MP3 file";

    // unique_ptr calls this only for a non-null handle, including one whose opening failed
    // halfway.
    struct HandleDeleter
    {
        void operator() (mpg123_handle* handle) const
        {
            mpg123_close (handle);
            mpg123_delete (handle);
        }
    };
    using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

    // A no-op since libmpg123 1.27; earlier versions need it once before any
    // handle is made (a function-local static is initialised once, safely).
    void initialiseLibrary()
    {
        [[maybe_unused]] static const int initialised = mpg123_init();
    }

    // libmpg123 reads the stream through these: offsets are relative to where
    // the stream stood when the reader was made.
    struct Source
    {
        juce::InputStream* stream;
        juce::int64 start;
    };

    mpg123_ssize_t readSource (void* handle, void* buffer, size_t bytes)
    {
        auto& source = *static_cast<Source*> (handle);
        // JUCE reads take an int count, so a larger request is cut short instead of turning
        // negative. A short read is allowed here, and 0 tells libmpg123 that the stream has ended.
        const int chunk = (int) std::min (bytes, (size_t) std::numeric_limits<int>::max());
        const int got = source.stream->read (buffer, chunk);
        return got < 0 ? -1 : (mpg123_ssize_t) got;
    }

    off_t seekSource (void* handle, off_t offset, int whence)
    {
        auto& source = *static_cast<Source*> (handle);
        const juce::int64 total = source.stream->getTotalLength();
        // A stream of unknown length gives -1. A seek from the end then has a negative base and is
        // refused, while the other seeks go without an upper limit.
        const juce::int64 size = total < 0 ? -1 : total - source.start;
        juce::int64 base = 0;
        if (whence == SEEK_CUR)
            base = source.stream->getPosition() - source.start;
        else if (whence == SEEK_END)
            base = size;
        else if (whence != SEEK_SET)
            return -1;

        // With a start of 100 and a total length of 1100, an offset of -128 from the end gives
        // target 872, and the stream is set to 972. The result handed back is the relative 872.
        const juce::int64 target = base + (juce::int64) offset;
        if (base < 0 || target < 0 || (size >= 0 && target > size)
            || target > (juce::int64) std::numeric_limits<off_t>::max()
            || ! source.stream->setPosition (source.start + target))
            return -1;
        return (off_t) target;
    }

    class Mpg123Reader : public juce::AudioFormatReader
    {
    public:
        // The base class takes the stream as its input and deletes it on destruction. A
        // constructor cannot return failure, so the caller must look at opened before using the
        // reader.
        explicit Mpg123Reader (juce::InputStream* stream)
            : juce::AudioFormatReader (stream, mp3FormatName), source { stream, stream->getPosition() }
        {
            initialiseLibrary();
            opened = open();
        }

        bool opened = false;

        bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                          juce::int64 startSampleInFile, int numSamples) override
        {
            // Past the end there is only silence.
            const auto available = (int) juce::jlimit ((juce::int64) 0, (juce::int64) numSamples,
                                                       lengthInSamples - startSampleInFile);
            clear (destChannels, numDestChannels, startOffsetInDestBuffer + available, numSamples - available);
            if (available == 0)
                return true;
            // Seeking only on a jump spares the decoder a reposition for each block of a
            // continuous read.
            if (startSampleInFile != position && ! seekTo (startSampleInFile))
                return false;

            int written = 0;
            while (written < available)
            {
                // One call yields at most blockFrames frames and may yield fewer, hence the loop.
                // Running dry here is a failure, since the scanned length promised these frames.
                const int got = decode (available - written);
                if (got <= 0)
                    return false;
                deinterleave (destChannels, numDestChannels, startOffsetInDestBuffer + written, got);
                written += got;
                position += got;
            }
            return true;
        }

    private:
        // The handle keeps a pointer to this member. Members are destroyed in reverse order, so
        // the handle is closed while source still exists, and the base class deletes the stream
        // after both.
        Source source;
        Handle handle;
        juce::int64 position = 0;
        std::vector<float> interleaved;

        static constexpr int blockFrames = 4096;

        bool open()
        {
            int error = MPG123_OK;
            handle.reset (mpg123_new (nullptr, &error));
            if (handle == nullptr)
                return false;
            auto* h = handle.get();

            // Float output at every rate libmpg123 decodes, mono or stereo as
            // the stream is; encoder delay and padding removed (the default,
            // stated); no messages on stderr.
            mpg123_param (h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
            // Clears the formats accepted by default, so that the loop below leaves float as the
            // only encoding libmpg123 may choose.
            mpg123_format_none (h);
            const long* rates = nullptr;
            size_t rateCount = 0;
            mpg123_rates (&rates, &rateCount);
            for (size_t i = 0; i < rateCount; ++i)
                mpg123_format (h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

            // The callbacks must be in place before the handle is opened, because opening passes
            // source to them as their handle argument.
            if (mpg123_replace_reader_handle (h, readSource, seekSource, nullptr) != MPG123_OK
                || mpg123_open_handle (h, &source) != MPG123_OK)
                return false;

            // Asking for the format makes libmpg123 read as far as the first frame, so data
            // without MPEG audio fails here.
            long rate = 0;
            int channels = 0, encoding = 0;
            if (mpg123_getformat (h, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32
                || (channels != 1 && channels != 2) || rate <= 0)
                return false;
            // The scan counts every frame, so the length is exact.
            if (mpg123_scan (h) != MPG123_OK)
                return false;
            const off_t length = mpg123_length (h);
            if (length < 0)
                return false;

            sampleRate = (double) rate;
            numChannels = (unsigned int) channels;
            bitsPerSample = 32;
            usesFloatingPointData = true;
            lengthInSamples = (juce::int64) length;
            // Sized once for the largest block decode asks for, 4096 frames of one or two floats.
            interleaved.resize ((size_t) (blockFrames * channels));
            // Puts the decoder at frame 0 and sets position to match, so the first read from the
            // start needs no seek.
            return seekTo (0);
        }

        bool seekTo (juce::int64 sample)
        {
            // mpg123_seek returns the offset reached or a negative error, so one comparison
            // catches both a failure and a landing on another frame.
            if (sample > (juce::int64) std::numeric_limits<off_t>::max()
                || mpg123_seek (handle.get(), (off_t) sample, SEEK_SET) != (off_t) sample)
                return false;
            position = sample;
            return true;
        }

        // Decodes up to `frames` frames into `interleaved`: the number decoded,
        // 0 at the end of the stream, -1 on a decoding error or when the
        // stream changes its rate or channel count.
        int decode (int frames)
        {
            const size_t frameBytes = numChannels * sizeof (float);
            // The limit to blockFrames keeps the write inside interleaved. For stereo a frame is 8
            // bytes, so a full request is 32768 bytes.
            const size_t wanted = (size_t) std::min (frames, blockFrames) * frameBytes;
            for (;;)
            {
                size_t done = 0;
                const int result = mpg123_read (handle.get(), interleaved.data(), wanted, &done);
                // libmpg123 can announce a format without any change, for instance at the start of
                // the stream, so only a real difference ends the decoding. Interleaved data with
                // another channel count would be split wrongly.
                if (result == MPG123_NEW_FORMAT && ! sameFormat())
                    return -1;
                // Tested before the result code, so frames delivered together with an end or error
                // code are still used. The code then shows up on the next call.
                if (done > 0)
                    return (int) (done / frameBytes);
                if (result == MPG123_DONE)
                    return 0;
                if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                    return -1;
            }
        }

        bool sameFormat()
        {
            long rate = 0;
            int channels = 0, encoding = 0;
            return mpg123_getformat (handle.get(), &rate, &channels, &encoding) == MPG123_OK
                && (double) rate == sampleRate && (unsigned int) channels == numChannels
                && encoding == MPG123_ENC_FLOAT_32;
        }

        // With usesFloatingPointData set, JUCE passes float buffers typed as int pointers, so
        // samples are stored as floats without conversion. Channels the caller does not want are
        // null and are skipped.
        void deinterleave (int* const* destChannels, int numDestChannels, int offset, int frames) const
        {
            const int channels = (int) numChannels;
            for (int c = 0; c < std::min (numDestChannels, channels); ++c)
                if (auto* dest = reinterpret_cast<float*> (destChannels[c]))
                    for (int i = 0; i < frames; ++i)
                        dest[offset + i] = interleaved[(size_t) (i * channels + c)];
        }

        // Covers all destination channels, not only those the stream has. A count of 0 is normal,
        // when the request lies wholly inside the stream.
        static void clear (int* const* destChannels, int numDestChannels, int offset, int frames)
        {
            if (frames > 0)
                for (int c = 0; c < numDestChannels; ++c)
                    if (destChannels[c] != nullptr)
                        std::fill_n (reinterpret_cast<float*> (destChannels[c]) + offset, frames, 0.0f);
        }
    };
} // namespace

Mpg123AudioFormat::Mpg123AudioFormat() : juce::AudioFormat (mp3FormatName, ".mp3") {}

juce::Array<int> Mpg123AudioFormat::getPossibleSampleRates()
{
    return { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 };
}

juce::Array<int> Mpg123AudioFormat::getPossibleBitDepths()
{
    return { 32 };
}

juce::AudioFormatReader* Mpg123AudioFormat::createReaderFor (juce::InputStream* source, bool deleteStreamIfOpeningFails)
{
    auto reader = std::make_unique<Mpg123Reader> (source);
    if (reader->opened)
        return reader.release();
    // Detaching the stream stops the reader's destructor from deleting it, which leaves it with
    // the caller. Otherwise it is deleted along with the failed reader.
    if (! deleteStreamIfOpeningFails)
        reader->input = nullptr;
    return nullptr;
}

juce::AudioFormatWriter* Mpg123AudioFormat::createWriterFor (juce::OutputStream*, double, unsigned int, int,
                                                             const juce::StringPairArray&, int)
{
    // The stream passed in is left alone, so it stays with the caller, as JUCE expects when no
    // writer is made.
    return nullptr;
}

void registerClipFormats (juce::AudioFormatManager& formats)
{
    formats.registerBasicFormats();
#if ! JUCE_USE_WINDOWS_MEDIA_FORMAT
    // The manager takes ownership of the format object, and false keeps it from becoming the
    // default format.
    formats.registerFormat (new Mpg123AudioFormat(), false);
#endif
}
} // namespace quarn
