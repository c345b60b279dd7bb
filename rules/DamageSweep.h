#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "rules/SimulationEngine.h"

// What training buys: a fight's damage per second as one of its inputs varies, every other
// input as in the studied fight. Every point plays the same fights (fight i from
// FightSeed(base, i)), so two points differ by their input and not by the dice.

// What varies, in the order the choice list shows them.
enum class SweepVariable { Level, DoubleAttackSkill, DualWieldSkill, ChanceToHit };

// The studied fight's own value of what varies: its level, skill or chance to hit.
int StudiedValue(const SimulationInput& studied, SweepVariable vary);

// Whether the choice can be swept. A skill is not when the class does not have it at the
// studied level or when the studied fight has it off; the level and the chance to hit always
// are.
bool SweepAvailable(const SimulationInput& studied, int classIndex, SweepVariable vary);

// The values a sweep plays, ascending. Level: 1 to 50. Chance to hit: 0 to 100 in steps of 2.
// A skill: 0 to its cap at the studied level for the class, every value for a cap of 50 or
// less, else the 51 values round(k x cap / 50) for k = 0 .. 50, halves up, in whole numbers.
// Nothing for a choice that is not available.
std::vector<int> SweepValues(const SimulationInput& studied, int classIndex, SweepVariable vary);

// The fight of one point: the studied fight with `value` in place of what varies.
//
// A level point is a character who keeps the skills trained: at level L each skill the class
// has at L is used at its cap for L, whether or not the studied fight used it, and a skill it
// lacks at L is off with 0. Dual wield needs a weapon in the left hand (a left delay above 0):
// without one it stays off. A skill's value and switch in the studied fight play no part, so
// the studied fight lies on the curve only where it has every skill at its cap; elsewhere the
// chart marks it apart from the curve.
SimulationInput SweepInput(const SimulationInput& studied, int classIndex, SweepVariable vary,
                           int value);

// One point of a sweep.
struct SweepPoint {
    int value = 0;
    FightStatistics statistics;
    // The mean total per second of fight and the half-width of its 95 % interval (the total's
    // over the seconds, as the ranking shows it): 0 for a fight of no length, where no step
    // runs and every total is 0, and the interval 0 for fewer than two fights.
    double damagePerSecond = 0.0;
    double interval = 0.0;
};

struct DamageSweep {
    SweepVariable vary = SweepVariable::Level;
    std::vector<SweepPoint> points;
    // The point whose fight is the studied fight itself, when there is one: a level point at
    // the studied level with the skills at their caps, a skill point at the studied skill, the
    // chance point at an even studied chance.
    std::optional<std::size_t> studiedPoint;
    // The studied fight, played from the same seeds: the studied point's statistics, or else
    // a run of its own. Every "over the studied fight" compares with this; its value is the
    // studied fight's own (StudiedValue), and `studiedOnCurve` tells whether the curve's
    // fight at that value is the studied fight.
    SweepPoint studied;
    bool studiedOnCurve = false;
};

// What a curve plays, worked out once before it runs: the values, the fight of each, which
// of them is the studied fight, and the fights in all.
struct SweepPlan {
    SweepVariable vary = SweepVariable::Level;
    std::vector<int> values;              // SweepValues
    std::vector<SimulationInput> inputs;  // the fight of each value (SweepInput)
    SimulationInput studied;
    int studiedValue = 0;  // StudiedValue
    // The index of the value whose fight is the studied fight, when there is one, and whether
    // the curve's fight at the studied value is the studied fight (an odd chance to hit lies
    // on the curve between two points).
    std::optional<std::size_t> studiedPoint;
    bool studiedOnCurve = false;
    int fightsPerPoint = 0;
    // The fights RunSweep plays in all: one batch per value, and one more for the studied
    // fight when no point is it; 0 without values.
    std::int64_t fights = 0;
};

// The plan of the curve of `vary` for the studied fight, `fightsPerPoint` fights a point. A
// choice that is not available has no values.
SweepPlan PlanSweep(const SimulationInput& studied, int classIndex, SweepVariable vary,
                    int fightsPerPoint);

// Plays the plan's fights at every value, fight i from FightSeed(base, i) for every point,
// spread over `threads` threads (PlayFights). `progress` counts the fights over all points;
// nothing when cancelled. A plan without values gives no points. The caller checks that the
// studied fight's ticks fit (TicksFit); every point has its length.
std::optional<DamageSweep> RunSweep(const SweepPlan& plan, std::uint32_t base, int threads,
                                    const WorkProgress& progress = {});
