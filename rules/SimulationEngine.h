#pragma once

#include <cstdint>
#include <optional>

#include "rules/RandomGenerator.h"
#include "rules/SimulationLog.h"
#include "rules/SummedTerms.h"
#include "rules/WorkProgress.h"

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
    bool operator==(const SimulationInput&) const = default;
};

// Damage per kind of swing and the steps that logged a swing. A hit does at most
// kDrawCount, so 64 bits hold every total of any fight whose ticks fit.
struct SimulationTotals {
    std::int64_t primary = 0;
    std::int64_t primaryDouble = 0;
    std::int64_t secondary = 0;
    std::int64_t secondaryDouble = 0;
    std::int64_t total = 0;
    std::int64_t attackSteps = 0;
};

struct SimulationResult {
    SimulationLog log;
    SimulationTotals totals;
};

// The longest log a run may keep; a longer fight is refused before it starts.
inline constexpr std::int64_t kMaxLogLines = 64 * 1024 * 1024;

// The divisor of a damage draw: a hit does draw % divisor + 1, the divisor multiplier x weapon
// damage + 1 taken in 64 bits. The draw is never negative, so a negative divisor acts as its
// size, and one past the draws leaves the draw as it is: both come back as the divisor in
// 1 .. kDrawCount that gives the same hits. A largest hit of -1 leaves nothing to divide by:
// such a weapon hits for 1, as one of damage 0 does.
int DamageDivisor(int multiplier, int weaponDamage);

// Per cent chances from skill plus level, the products taken in double precision in this
// order and truncated: about a fifth and a sixth.
int DoubleAttackChance(int skill, int level);
int DualWieldChance(int skill, int level);

// The number of tenth-of-a-second steps a fight of this length runs: exactly as many as the
// summed clock stays below the length.
std::int64_t StepCount(int minutes, int seconds);

// Whether the tick of every step of a fight of this length fits the 32-bit tick arithmetic.
// From 3,579,139 min 25 s on it does not, and the ticks would clamp at the largest int.
bool TicksFit(int minutes, int seconds);

// At least as many log lines as a run of this input writes, whatever the seed; known before
// it runs.
std::int64_t MaxLogLines(const SimulationInput& input);

// At least as many steps as those of a run of this input at which a hand is due, whatever the
// seed; known before it runs. Only these steps cost a run time: it passes over the others.
std::int64_t MaxDueSteps(const SimulationInput& input);

// The same bound for each hand: the steps at which the right hand is due, and those at which
// the left is (none with dual wield off: the left hand is then never looked at).
struct DueStepCounts {
    std::int64_t right = 0;
    std::int64_t left = 0;
};
DueStepCounts MaxDueStepsByHand(const SimulationInput& input);

// Whether a run may start: its ticks fit and its log cannot pass kMaxLogLines.
bool CanSimulate(const SimulationInput& input);

// A run followed through a WorkProgress publishes its step count in `done` (stores it, as the
// only one counting) and looks at the cancel flag once every kStepsPerProgressCheck steps.
inline constexpr std::int64_t kStepsPerProgressCheck = 4096;

// Plays the fight out step by step from the seed. The caller checks CanSimulate first.
SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed);
// The same run, followed through `progress`; nothing when it was cancelled. At its end
// `done` holds StepCount of the fight.
std::optional<SimulationResult> RunSimulation(const SimulationInput& input, std::uint32_t seed,
                                              const WorkProgress& progress);

// The same fight played step by step from the same draws, keeping only its totals: no log is
// written, so any length whose ticks fit may run (TicksFit), however many lines it would log.
SimulationTotals RunSimulationTotals(const SimulationInput& input, std::uint32_t seed);
std::optional<SimulationTotals> RunSimulationTotals(const SimulationInput& input,
                                                    std::uint32_t seed,
                                                    const WorkProgress& progress);
