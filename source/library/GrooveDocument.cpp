/*
 * Parses groove documents leniently into Groove values. Each array item passes through readGroove,
 * whose helpers turn a value of the wrong shape into an empty list. Entries in the track lists are
 * kept even when they are malformed, because sounds and lanes are matched by position.
 */
#include "library/Groove.h"

namespace quarn
{
namespace
{
    int hexDigit (juce::juce_wchar c)
    {
        if (c >= '0' && c <= '9')
            return (int) (c - '0');
        if (c >= 'a' && c <= 'f')
            return (int) (c - 'a') + 10;
        if (c >= 'A' && c <= 'F')
            return (int) (c - 'A') + 10;
        return -1;
    }

    // Whole numbers from any JSON number; huge values saturate instead of
    // overflowing the conversion.
    int32_t toInt32 (const juce::var& value)
    {
        constexpr double lowest = -2147483648.0, highest = 2147483647.0;
        // Values that are not doubles go through a 64-bit integer first. Limiting happens before
        // the final cast, so 4e9 gives 2147483647, while 2.9 is cut to 2.
        const double number = value.isDouble() ? (double) value : (double) (juce::int64) value;
        return (int32_t) juce::jlimit (lowest, highest, number);
    }

    // Items that are not text are converted and not skipped, so later entries keep their track
    // number.
    std::vector<juce::String> textList (const juce::var& value)
    {
        std::vector<juce::String> result;
        if (const auto* array = value.getArray())
            for (const auto& item : *array)
                result.push_back (item.toString());
        return result;
    }

    std::vector<std::array<int32_t, 5>> phrasingList (const juce::var& value)
    {
        std::vector<std::array<int32_t, 5>> result;
        if (const auto* array = value.getArray())
            for (const auto& item : *array)
            {
                const auto* tuple = item.getArray();
                // A tuple with more or fewer than five values is dropped whole, since its fields
                // are known only by position.
                if (tuple == nullptr || tuple->size() != 5)
                    continue;
                std::array<int32_t, 5> entry {};
                for (int i = 0; i < 5; ++i)
                    entry[(size_t) i] = toInt32 (tuple->getReference (i));
                result.push_back (entry);
            }
        return result;
    }

    std::vector<std::pair<juce::String, float>> mixList (const juce::var& value)
    {
        std::vector<std::pair<juce::String, float>> result;
        if (auto* object = value.getDynamicObject())
            for (const auto& property : object->getProperties())
                result.emplace_back (property.name.toString(), (float) (double) property.value);
        return result;
    }

    Groove readGroove (const juce::var& item)
    {
        Groove groove;
        groove.name = item["name"].toString();
        groove.bank = item["bank"].toString();
        groove.genre = item["genre"].toString();
        groove.bpm = (float) (double) item["bpm"];
        groove.swing = toInt32 (item["swing"]);
        groove.sounds = textList (item["sounds"]);
        // A null entry becomes empty text and then an empty lane, which still holds its track's
        // place.
        for (const auto& lane : textList (item["lanes"]))
            groove.lanes.push_back (parseLane (lane));
        groove.phrasing = phrasingList (item["phrasing"]);
        groove.mix = mixList (item["mix"]);
        return groove;
    }
} // namespace

std::vector<uint8_t> parseLane (const juce::String& text)
{
    std::vector<uint8_t> bytes;
    // For "7f0g5" the length 5 gives two pairs: "7f" becomes 127, "0g" becomes 0 and the last
    // digit is ignored.
    const int pairs = text.length() / 2;
    bytes.reserve ((size_t) pairs);
    for (int i = 0; i < pairs; ++i)
    {
        const int high = hexDigit (text[2 * i]);
        const int low = hexDigit (text[2 * i + 1]);
        bytes.push_back (high < 0 || low < 0 ? (uint8_t) 0 : (uint8_t) (high * 16 + low));
    }
    return bytes;
}

std::vector<Groove> parseGrooveDocument (const juce::String& json)
{
    std::vector<Groove> grooves;
    const auto document = juce::JSON::parse (json);
    // An item that is not an object still adds a groove, with empty fields.
    if (const auto* array = document.getArray())
        for (const auto& item : *array)
            grooves.push_back (readGroove (item));
    return grooves;
}
} // namespace quarn
