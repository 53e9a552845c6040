#include "library/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace quarn
{
namespace
{
    // The cores this process may run on, which can be fewer than the machine has.
    size_t usableCores()
    {
#if defined(__linux__)
        cpu_set_t set;
        if (sched_getaffinity (0, sizeof (set), &set) == 0)
            return (size_t) std::max (1, CPU_COUNT (&set));
#endif
        return (size_t) std::max (1u, std::thread::hardware_concurrency());
    }
} // namespace

void runJobs (size_t count, const std::function<void (size_t)>& job)
{
    std::atomic<size_t> nextJob { 0 };
    std::atomic<bool> failed { false };
    std::exception_ptr failure;
    std::mutex failureLock;

    auto work = [&] {
        for (auto i = nextJob++; i < count && ! failed; i = nextJob++)
        {
            try
            {
                job (i);
            }
            catch (...)
            {
                const std::lock_guard<std::mutex> guard (failureLock);
                if (failure == nullptr)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };

    const auto cores = usableCores();
    const auto helperCount = std::min (cores, count) > 0 ? std::min (cores, count) - 1 : 0;
    std::vector<std::thread> helpers;
    helpers.reserve (helperCount);
    try
    {
        for (size_t i = 0; i < helperCount; ++i)
            helpers.emplace_back (work);
    }
    catch (...)
    {
        // Fewer helpers than asked for: the ones that started and this
        // thread still finish every job.
    }
    work();
    for (auto& helper : helpers)
        helper.join();
    if (failure != nullptr)
        std::rethrow_exception (failure);
}
} // namespace quarn
