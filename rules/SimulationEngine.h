#pragma once

#include <cstdint>
#include <optional>

#include "rules/SimulationLog.h"

// What a fight is played from: the main form's fields as the exchange left them.
struct SimulationInput {
    int level = 0;
    int rightDelay = 0;
    int leftDelay = 0;
    int rightDamage = 0;
    int leftDamage = 0;
    bool doubleAttack = false;
    int doubleAttackSkill = 0;
    bool dualWield = false;
    int dualWieldSkill = 0;
    int chanceToHit = 0;
    int minutes = 0;
    int seconds = 0;
    int damageMultiplier = 0;
    bool showTime = false;
};

// Damage per kind of swing and the steps that logged a swing. Sums wrap as 32-bit sums.
struct SimulationTotals {
    int primary = 0;
    int primaryDouble = 0;
    int secondary = 0;
    int secondaryDouble = 0;
    int total = 0;
    int attackSteps = 0;
};

struct SimulationResult {
    SimulationLog log;
    SimulationTotals totals;
};

// The longest log a run may keep; a longer fight is refused before it starts.
inline constexpr std::int64_t kMaxLogLines = 64 * 1024 * 1024;

// Per cent chances from skill plus level, the products taken in double precision in this
// order and truncated: about a fifth and a sixth.
int DoubleAttackChance(int skill, int level);
int DualWieldChance(int skill, int level);

// The number of tenth-of-a-second steps a fight of this length runs.
std::int64_t StepCount(int minutes, int seconds);

// An upper bound of the log lines of a run, known before it runs.
std::int64_t MaxLogLines(const SimulationInput& input);

// Plays the fight out step by step from the seed. The caller checks MaxLogLines first.
SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed);
