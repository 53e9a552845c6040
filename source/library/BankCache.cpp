#include "library/Bank.h"

#include "library/Catalogue.h"

#include <juce_core/juce_core.h>

#include <atomic>

namespace quarn
{
namespace
{
    // The process's one Bank: held weakly, so that it is freed with its last
    // holder and built afresh by the next caller.
    struct BankCache
    {
        std::atomic<bool> busy { false };
        const Bank* current = nullptr;
        std::weak_ptr<const Bank> shared;
    };

    // Created on first use and kept until the process exits, so that a
    // processor destroyed during static destruction still finds it.
    BankCache& cache()
    {
        static auto* instance = new BankCache();
        return *instance;
    }

    class CacheLock
    {
    public:
        explicit CacheLock (std::atomic<bool>& flag) : flag (flag)
        {
            for (int attempt = 0; ! tryTake(); ++attempt)
                if (attempt >= 20)
                    juce::Thread::sleep (0);
        }
        ~CacheLock() { flag.store (false, std::memory_order_release); }

    private:
        bool tryTake()
        {
            bool expected = false;
            return flag.compare_exchange_strong (expected, true, std::memory_order_acquire);
        }

        std::atomic<bool>& flag;
    };
} // namespace

std::shared_ptr<const Bank> acquireBank()
{
    auto& c = cache();
    const CacheLock lock (c.busy);
    if (auto live = c.shared.lock())
        return live;

    // Published only once complete: an allocation failure leaves the cache
    // as it was and propagates to the caller.
    auto bank = std::make_shared<const Bank> (buildBank (embeddedCatalogueSources()));
    c.shared = bank;
    c.current = bank.get();
    return bank;
}
} // namespace quarn
