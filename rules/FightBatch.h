#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/SimulationEngine.h"

// Lets another thread follow a batch and stop it; either may be null. Fights are counted as
// they end, added to what `fightsDone` holds already (the caller sets it to 0 first); the
// cancel flag is looked at between fights and within long ones.
struct BatchProgress {
    std::atomic<bool>* cancel = nullptr;
    std::atomic<std::int64_t>* fightsDone = nullptr;
};

// Plays fights 0 .. count - 1 of `input`, fight i from FightSeed(base, i), on `threads`
// threads (at least one; the calling thread is one of them, and every other one has ended
// when it returns), each fight keeping only its totals. Element i is fight i's total
// damage, whatever the number of threads. Nothing when cancelled. The caller checks that the
// ticks fit (TicksFit, part of CanSimulate); no log is kept, so no bound on its lines applies.
std::optional<std::vector<int>> PlayFights(const SimulationInput& input, std::uint32_t base,
                                           int count, int threads,
                                           const BatchProgress& progress = {});
