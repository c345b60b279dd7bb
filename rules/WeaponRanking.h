#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "rules/SimulationEngine.h"

// One weapon of the list as the ranking plays it.
struct RankedWeapon {
    std::string row;   // the weapon row as the list holds it (damage TAB delay TAB hands TAB name)
    std::string name;  // the row's fourth field as shown (DisplayText): "(null)" when missing
    int damage = 0;
    int delay = 0;
    int hands = 0;  // 2: played with dual wield off
    FightStatistics statistics;
};

// Every weapon row of the list (section rows skipped) played in the right hand of
// `character` for `count` fights each, from the same seeds (fight i from FightSeed(base, i)
// for every weapon, so the comparison is fair); a two-handed weapon is played with dual
// wield off. Best first by mean damage per second (by mean total for a fight of 0 seconds),
// taken exactly from the sums; ties in list order. Nothing when cancelled. `progress` counts
// fights over all weapons.
std::optional<std::vector<RankedWeapon>> RankWeapons(const SimulationInput& character,
                                                     const std::vector<std::string>& rows,
                                                     std::uint32_t base, int count, int threads,
                                                     const BatchProgress& progress = {});

// The ranking's row: "DPS\t± interval\tdamage/delay\tname". The DPS is DamagePerSecondText
// ("%.2f", exact) and the interval is its own 95 % interval, the total's over the fight's
// seconds, "%.2f"; for a fight of no length, "-" beside the mean total's interval, "%.1f";
// for one fight each, "-" for the interval.
std::string RankingRowText(const RankedWeapon& weapon);
