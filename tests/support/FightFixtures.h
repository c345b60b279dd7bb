#pragma once

// The fights that the tests and the benchmarks share. Header-only and free of GoogleTest and
// of the kit, so the rules' tests and the benchmarks include it as well.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/FightSeeds.h"
#include "rules/SimulationEngine.h"

// Both hands, double attack and dual wield: a level-50 warrior with 11/24 in the right hand
// and 7/19 in the left, both skills at the 200 the main form gives him at that level (double
// attack 50 per cent, dual wield 41), hitting 60 times in 100, with time stamps. Every kind
// of log line shows, and fights from different seeds differ.
inline SimulationInput BothHands(int minutes = 2) {
    SimulationInput in;
    in.level = 50;
    in.rightDelay = 24;
    in.rightDamage = 11;
    in.leftDelay = 19;
    in.leftDamage = 7;
    in.doubleAttack = true;
    in.doubleAttackSkill = 200;
    in.dualWield = true;
    in.dualWieldSkill = 200;
    in.chanceToHit = 60;
    in.minutes = minutes;
    in.damageMultiplier = 2;
    in.showTime = true;
    return in;
}

// The largest total a fight with its log can deal, and so the widest one a box shows: its
// longest log holds at most four hits in every five lines (a step's four swings, then its
// blank line), each hit at most kDrawCount.
inline constexpr std::int64_t kWidestTotal = (kMaxLogLines - 2) * 4 / 5 * kDrawCount;
static_assert(kWidestTotal == 1'759'218'532'352);
inline const std::string kWidestTotalText = std::to_string(kWidestTotal);

// The totals of fights 0 to count - 1 from `base`, each played as the logged run the swing
// log shows: what a batch of the same fights must hold, fight for fight.
inline std::vector<std::int64_t> LoggedTotals(const SimulationInput& input, std::uint32_t base,
                                              int count) {
    std::vector<std::int64_t> totals;
    for (int i = 0; i < count; ++i) {
        totals.push_back(
            RunSimulation(input, FightSeed(base, static_cast<std::uint32_t>(i))).totals.total);
    }
    return totals;
}

// The threads of this process, where the system tells (Linux); 0 where it does not, and a
// test then has no count to compare.
inline int ProcessThreadCount() {
    int count = 0;
#ifdef __linux__
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
#endif
    return count;
}
