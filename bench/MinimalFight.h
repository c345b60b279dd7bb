#pragma once

// The yardstick of the engine's speed: a fight cut down to its own arithmetic. The
// generator's draws and their compares, a whole-number tick counted up a step at a time and
// compared with each hand's due tick, and a due tick moved by its delay once per swing;
// nothing else. It holds only where that arithmetic is the whole fight: positive delays, and
// fewer than 3,126,996 steps, where every step's tick is its own number and the summed due
// times stay on whole multiples of their delays. Within those bounds it draws what the engine
// draws and must end with the engine's totals; the benchmark checks it fight for fight.

#include <cstdint>

#include "rules/RandomGenerator.h"
#include "rules/SimulationEngine.h"

// What the minimal loop reads, worked out once for all fights of a benchmark.
struct MinimalFight {
    int steps = 0;
    int rightDelay = 0;
    int leftDelay = 0;
    int chanceToHit = 0;
    int rightDivisor = 0;  // a damage draw divides by DamageDivisor
    int leftDivisor = 0;
    int doubleAttackChance = 0;
    int dualWieldChance = 0;
    bool doubleAttack = false;
    bool dualWield = false;
};

inline MinimalFight MinimalFightOf(const SimulationInput& in) {
    MinimalFight f;
    f.steps = static_cast<int>(StepCount(in.minutes, in.seconds));
    f.rightDelay = in.rightDelay;
    f.leftDelay = in.leftDelay;
    f.chanceToHit = in.chanceToHit;
    f.rightDivisor = DamageDivisor(in.damageMultiplier, in.rightDamage);
    f.leftDivisor = DamageDivisor(in.damageMultiplier, in.leftDamage);
    f.doubleAttack = in.doubleAttack;
    f.dualWield = in.dualWield;
    f.doubleAttackChance = DoubleAttackChance(in.doubleAttackSkill, in.level);
    f.dualWieldChance = DualWieldChance(in.dualWieldSkill, in.level);
    return f;
}

// Whether the minimal loop plays this fight as the engine does.
inline bool MinimalLoopHolds(const MinimalFight& f) {
    return f.steps < 3'126'996 && f.rightDelay > 0 && (!f.dualWield || f.leftDelay > 0) &&
           f.rightDivisor > 0 && f.leftDivisor > 0;
}

// The totals a minimal loop ends with, from its sums.
inline SimulationTotals TotalsOfSums(std::int64_t primary, std::int64_t primaryDouble,
                                     std::int64_t secondary, std::int64_t secondaryDouble,
                                     std::int64_t steps) {
    return {primary,
            primaryDouble,
            secondary,
            secondaryDouble,
            primary + primaryDouble + secondary + secondaryDouble,
            steps};
}

// The flags are template arguments: no step tests a switch that never changes.
template <bool kDualWield, bool kDoubleAttack>
SimulationTotals PlayMinimalFight(const MinimalFight& f, std::uint32_t seed) {
    RandomGenerator random(seed);
    auto roll = [&](int chance) { return random.Draw() % 100 < chance; };
    auto damage = [&](int divisor) { return random.Draw() % divisor + 1; };
    // 64-bit sums, as the engine's.
    std::int64_t primary = 0, primaryDouble = 0, secondary = 0, secondaryDouble = 0, steps = 0;
    int rightDue = 0;
    int leftDue = 0;
    for (int tick = 0; tick < f.steps; ++tick) {
        bool swung = false;
        if (tick == rightDue) {
            if (roll(f.chanceToHit)) {
                primary += damage(f.rightDivisor);
            }
            if (kDoubleAttack && roll(f.doubleAttackChance) && roll(f.chanceToHit)) {
                primaryDouble += damage(f.rightDivisor);
            }
            rightDue += f.rightDelay;
            swung = true;
        }
        if (kDualWield && tick == leftDue) {
            if (roll(f.dualWieldChance)) {
                if (roll(f.chanceToHit)) {
                    secondary += damage(f.leftDivisor);
                }
                if (kDoubleAttack && roll(f.doubleAttackChance) && roll(f.chanceToHit)) {
                    secondaryDouble += damage(f.leftDivisor);
                }
                swung = true;
            }
            leftDue += f.leftDelay;
        }
        steps += swung;
    }
    return TotalsOfSums(primary, primaryDouble, secondary, secondaryDouble, steps);
}

// The same fight, going straight from one due tick to the next instead of comparing every
// tick: the steps between draw nothing. A stricter yardstick for an engine that passes over
// them too.
template <bool kDualWield, bool kDoubleAttack>
SimulationTotals PlayMinimalFightPassingOver(const MinimalFight& f, std::uint32_t seed) {
    RandomGenerator random(seed);
    auto roll = [&](int chance) { return random.Draw() % 100 < chance; };
    auto damage = [&](int divisor) { return random.Draw() % divisor + 1; };
    std::int64_t primary = 0, primaryDouble = 0, secondary = 0, secondaryDouble = 0, steps = 0;
    int rightDue = 0;
    int leftDue = 0;
    for (;;) {
        const int tick = kDualWield && leftDue < rightDue ? leftDue : rightDue;
        if (tick >= f.steps) {
            break;
        }
        bool swung = false;
        if (tick == rightDue) {
            if (roll(f.chanceToHit)) {
                primary += damage(f.rightDivisor);
            }
            if (kDoubleAttack && roll(f.doubleAttackChance) && roll(f.chanceToHit)) {
                primaryDouble += damage(f.rightDivisor);
            }
            rightDue += f.rightDelay;
            swung = true;
        }
        if (kDualWield && tick == leftDue) {
            if (roll(f.dualWieldChance)) {
                if (roll(f.chanceToHit)) {
                    secondary += damage(f.leftDivisor);
                }
                if (kDoubleAttack && roll(f.doubleAttackChance) && roll(f.chanceToHit)) {
                    secondaryDouble += damage(f.leftDivisor);
                }
                swung = true;
            }
            leftDue += f.leftDelay;
        }
        steps += swung;
    }
    return TotalsOfSums(primary, primaryDouble, secondary, secondaryDouble, steps);
}

inline SimulationTotals PlayMinimalFightPassingOver(const MinimalFight& f, std::uint32_t seed) {
    if (f.dualWield) {
        return f.doubleAttack ? PlayMinimalFightPassingOver<true, true>(f, seed)
                              : PlayMinimalFightPassingOver<true, false>(f, seed);
    }
    return f.doubleAttack ? PlayMinimalFightPassingOver<false, true>(f, seed)
                          : PlayMinimalFightPassingOver<false, false>(f, seed);
}

inline SimulationTotals PlayMinimalFight(const MinimalFight& f, std::uint32_t seed) {
    if (f.dualWield) {
        return f.doubleAttack ? PlayMinimalFight<true, true>(f, seed)
                              : PlayMinimalFight<true, false>(f, seed);
    }
    return f.doubleAttack ? PlayMinimalFight<false, true>(f, seed)
                          : PlayMinimalFight<false, false>(f, seed);
}
