/*
 * Gives a pattern copy-on-write step pages: reads fall back to one shared default page, and
 * pageForWrite creates or clones a page before handing it out.
 */
#include "document/Sequence.h"

#include <algorithm>
#include <cstring>

namespace quarn
{
std::atomic<uint64_t> pageRevisionCounter { 0 };

uint64_t nextPageRevision() noexcept
{
    // The first stamp is 1, leaving 0 for blocks never written. Relaxed order is enough because
    // only uniqueness matters.
    return pageRevisionCounter.fetch_add (1, std::memory_order_relaxed) + 1;
}

const Page& defaultPage()
{
    static const Page page = [] {
        Page p;
        for (auto& row : p)
            row.fill (Step {});
        return p;
    }();
    return page;
}

Sequence::Sequence()
{
    for (int i = 0; i < 6; ++i)
        lanes[(size_t) i] = i;
}

const Page& Sequence::pageAt (int block) const noexcept
{
    const auto& page = pages[(size_t) block];
    return page != nullptr ? *page : defaultPage();
}

const Step& Sequence::stepAt (int track, int position) const noexcept
{
    // With a cycle of 12, position 20 becomes 8 and reads step 8 of block 0.
    const int cycleLength = cycle[(size_t) track];
    if (cycleLength > 0)
        position %= cycleLength;
    return pageAt (position / stepsPerBlock)[(size_t) track][(size_t) (position % stepsPerBlock)];
}

Page& Sequence::pageForWrite (int block)
{
    auto& page = pages[(size_t) block];
    if (page == nullptr)
        page = std::make_shared<Page> (defaultPage());
    else if (page.use_count() != 1)
        page = std::make_shared<Page> (*page);
    // Stamped on each call, even if the caller then changes nothing.
    revisions[(size_t) block] = nextPageRevision();
    return *page;
}

void Sequence::clampMidiBank() noexcept
{
    midiBank = std::clamp (midiBank, 0, maxMidiBank());
}

void Sequence::setTitle (const char* utf8) noexcept
{
    title.fill (0);
    if (utf8 == nullptr)
        return;
    // Cut on a character boundary so the buffer always holds valid UTF-8.
    size_t n = std::min (std::strlen (utf8), title.size() - 1);
    // If a three-byte character starts at byte 254, n steps back from 255 to 254 and the whole
    // character is dropped.
    while (n > 0 && n < std::strlen (utf8) && (static_cast<unsigned char> (utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy (title.data(), utf8, n);
}
} // namespace quarn
