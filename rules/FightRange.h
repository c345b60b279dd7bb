#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "rules/FightSeeds.h"
#include "rules/SimulationEngine.h"
#include "rules/WorkProgress.h"

// Plays fights first .. end - 1 of `input`, fight i from FightSeed(base, i), handing each
// fight's total damage to `take(i, total)` and counting it in `progress` as it ends. Every
// thread of a batch or a ranking plays its share through here, so they stop alike: between
// fights when another thread has set `stopped` or the user cancels, and within a long fight
// on the user's cancel. False, with `stopped` set, when the range was left unfinished.
template <class Take>
bool PlayFightRange(const SimulationInput& input, std::uint32_t base, std::int64_t first,
                    std::int64_t end, const WorkProgress& progress, std::atomic<bool>& stopped,
                    Take&& take) {
    // Within a fight the engine counts no steps for a batch: the batch counts fights.
    const WorkProgress fightProgress{progress.cancel, nullptr};
    for (std::int64_t i = first; i < end; ++i) {
        if (stopped.load(std::memory_order_relaxed) || progress.Cancelled()) {
            stopped.store(true, std::memory_order_relaxed);
            return false;
        }
        const std::optional<SimulationTotals> fight = RunSimulationTotals(
            input, FightSeed(base, static_cast<std::uint32_t>(i)), fightProgress);
        if (!fight) {
            stopped.store(true, std::memory_order_relaxed);
            return false;
        }
        take(i, fight->total);
        progress.Count(1);
    }
    return true;
}
