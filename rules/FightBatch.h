#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/SimulationEngine.h"

// Lets another thread follow a batch and stop it; either may be null. Fights are counted as
// they end; the cancel flag is looked at between fights and within long ones.
struct BatchProgress {
    std::atomic<bool>* cancel = nullptr;
    std::atomic<std::int64_t>* fightsDone = nullptr;
};

// Plays fights 0 .. count - 1 of `input`, fight i from FightSeed(base, i), on `threads`
// threads (at least one), each fight keeping only its totals. Element i is fight i's total
// damage, whatever the number of threads. Nothing when cancelled. The caller checks
// CanSimulate first.
std::optional<std::vector<int>> PlayFights(const SimulationInput& input, std::uint32_t base,
                                           int count, int threads,
                                           const BatchProgress& progress = {});
