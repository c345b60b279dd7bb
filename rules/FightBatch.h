#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/SimulationEngine.h"
#include "rules/WorkProgress.h"

// Plays fights 0 .. count - 1 of `input`, fight i from FightSeed(base, i), on `threads`
// threads (at least one; the calling thread is one of them, and every other one has ended
// when it returns), each fight keeping only its totals. Element i is fight i's total
// damage, whatever the number of threads. Nothing when cancelled. The caller checks that the
// ticks fit (TicksFit, part of CanSimulate); no log is kept, so no bound on its lines applies.
// `progress` counts fights as they end, added to what it holds already (the caller sets it to
// 0 first); its cancel flag is looked at between fights and within long ones.
std::optional<std::vector<std::int64_t>> PlayFights(const SimulationInput& input,
                                                    std::uint32_t base, int count, int threads,
                                                    const WorkProgress& progress = {});
