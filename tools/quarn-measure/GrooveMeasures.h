#pragma once

#include <ostream>

namespace quarn::measure
{
// Every groove (or every n-th from `shard`, for running shards side by side)
// rendered through the real processor: integrated loudness and peak of 8 bars
// at its own tempo, per-hit loudness of each track soloed, and the kit balance
// (the loudest kick against the loudest snare or clap that carries the backbeat).
int reportGrooves (std::ostream& out, int shard, int shards);
} // namespace quarn::measure
