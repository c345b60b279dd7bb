#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "rules/SimulationLog.h"
#include "rules/SummedTerms.h"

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

// Whether a run may start: its ticks fit and its log cannot pass kMaxLogLines.
bool CanSimulate(const SimulationInput& input);

// Lets another thread follow a run and stop it; either may be null. The run publishes its
// step count and looks at the cancel flag once every kStepsPerProgressCheck steps.
struct SimulationProgress {
    std::atomic<bool>* cancel = nullptr;
    std::atomic<std::int64_t>* stepsDone = nullptr;
};
inline constexpr std::int64_t kStepsPerProgressCheck = 4096;

// Plays the fight out step by step from the seed. The caller checks CanSimulate first.
SimulationResult RunSimulation(const SimulationInput& input, std::uint32_t seed);
// The same run, followed through `progress`; nothing when it was cancelled. At its end
// `stepsDone` holds StepCount of the fight.
std::optional<SimulationResult> RunSimulation(const SimulationInput& input, std::uint32_t seed,
                                              const SimulationProgress& progress);

// The same fight played step by step from the same draws, keeping only its totals: no log is
// written, so any length whose ticks fit may run (TicksFit), however many lines it would log.
SimulationTotals RunSimulationTotals(const SimulationInput& input, std::uint32_t seed);
std::optional<SimulationTotals> RunSimulationTotals(const SimulationInput& input,
                                                    std::uint32_t seed,
                                                    const SimulationProgress& progress);
