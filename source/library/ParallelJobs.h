#pragma once

#include <cstddef>
#include <functional>

namespace quarn
{
// Runs job(0) ... job(count - 1) on the calling thread and up to
// hardware-concurrency - 1 helpers, each index exactly once. Jobs write only
// their own results, so the outcome matches a sequential run. The first
// exception a job throws is rethrown here once every helper has stopped.
void runJobs (size_t count, const std::function<void (size_t)>& job);
} // namespace quarn
