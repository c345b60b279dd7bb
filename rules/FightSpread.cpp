#include "rules/FightSpread.h"

#include <algorithm>
#include <cstdint>

#include "rules/RandomGenerator.h"

namespace {

// The mean and mean square of one hit's damage, draw % divisor + 1 for a divisor of 1 to
// kDrawCount: each of 1 .. divisor comes kDrawCount / divisor times, and 1 .. the remainder
// once more.
struct DamageMoments {
    double mean = 0.0;
    double meanSquare = 0.0;
    int largest = 0;
};

DamageMoments MomentsOf(int divisor) {
    const std::int64_t m = divisor;
    const std::int64_t cycles = kDrawCount / m;
    const std::int64_t rest = kDrawCount % m;
    auto sum = [](std::int64_t n) { return n * (n + 1) / 2; };
    auto sumOfSquares = [](std::int64_t n) { return n * (n + 1) * (2 * n + 1) / 6; };
    DamageMoments d;
    d.mean = static_cast<double>(cycles * sum(m) + sum(rest)) / kDrawCount;
    d.meanSquare = static_cast<double>(cycles * sumOfSquares(m) + sumOfSquares(rest)) / kDrawCount;
    d.largest = divisor;
    return d;
}

// What one hand adds in a step at which it is due: a swing that hits with chance `hit` for a
// damage of `damage`, and with chance `twice` a double attack's swing after it; all of it
// only when the hand's own roll (`swings`, 1 for the right hand) passes.
struct StepMoments {
    double mean = 0.0;
    double variance = 0.0;
    double largest = 0.0;
};

StepMoments HandStep(double swings, double hit, double twice, const DamageMoments& damage) {
    // One swing adds H D; the step adds H1 D1 + A H2 D2, with every factor independent.
    const double swingMean = hit * damage.mean;
    const double swingSquare = hit * damage.meanSquare;
    const double stepMean = swingMean * (1 + twice);
    const double stepSquare = swingSquare * (1 + twice) + 2 * twice * swingMean * swingMean;
    StepMoments step;
    step.mean = swings * stepMean;
    step.variance = std::max(swings * stepSquare - step.mean * step.mean, 0.0);
    if (swings > 0 && hit > 0) {
        step.largest = damage.largest * (twice > 0 ? 2.0 : 1.0);
    }
    return step;
}

// The chance that a roll against `chance` passes: of the kDrawCount values a draw takes, those
// whose remainder by 100 lies below `chance`.
double RollChance(int chance) {
    const std::int64_t below = std::clamp(chance, 0, 100);
    // 327 whole hundreds of draws, then the 68 draws 32700 .. 32767 with remainders 0 .. 67.
    const std::int64_t passing =
        (kDrawCount / 100) * below + std::min<std::int64_t>(below, kDrawCount % 100);
    return static_cast<double>(passing) / kDrawCount;
}

}  // namespace

FightSpread SpreadOf(const SimulationInput& input) {
    const double hit = RollChance(input.chanceToHit);
    const double twice = input.doubleAttack
                             ? RollChance(DoubleAttackChance(input.doubleAttackSkill, input.level))
                             : 0.0;
    const double leftSwings =
        input.dualWield ? RollChance(DualWieldChance(input.dualWieldSkill, input.level)) : 0.0;
    const StepMoments right = HandStep(
        1.0, hit, twice, MomentsOf(DamageDivisor(input.damageMultiplier, input.rightDamage)));
    const StepMoments left = HandStep(
        leftSwings, hit, twice, MomentsOf(DamageDivisor(input.damageMultiplier, input.leftDamage)));
    const DueStepCounts due = MaxDueStepsByHand(input);
    FightSpread spread;
    spread.variance = static_cast<double>(due.right) * right.variance +
                      static_cast<double>(due.left) * left.variance;
    spread.largestStep =
        std::max(due.right > 0 ? right.largest : 0.0, due.left > 0 ? left.largest : 0.0);
    return spread;
}
