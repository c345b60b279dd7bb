/*
 * Turns one studied fight into a curve in two stages. PlanSweep settles the values, builds an
 * input for each and looks for the one that equals the studied fight; RunSweep then plays the plan
 * point by point and reduces each batch of totals to a SweepPoint. Planning plays no fights, so
 * the total for a progress display is known beforehand. The studied fight costs an extra batch
 * when no point matches it, and both stages have to agree on that.
 */
#include "rules/DamageSweep.h"

#include <utility>

#include "rules/ClassRules.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 50;
constexpr int kChanceStep = 2;
constexpr int kHighestChance = 100;
// A skill curve has at most this many steps: 51 values from 0 to the cap.
constexpr int kSkillSteps = 50;

// Two fights that play the same totals from the same seed: every input alike but whether
// time stamps are shown, which changes the log only. The whole struct compares, so an input
// added to it counts here too.
bool SameFight(SimulationInput a, const SimulationInput& b) {
    // `a` is a copy, so levelling this field leaves the caller's input untouched.
    a.showTime = b.showTime;
    return a == b;
}

// A skill's cap, 0 where the class has none.
int CapOf(const SkillCapRule& skill) {
    return skill.cap.value_or(0);
}

// The cap of the varied skill at a level.
int SkillCapAt(int classIndex, int level, SweepVariable vary) {
    const ClassRule rule = ClassRuleFor(classIndex, level);
    // Anything but the double attack skill falls to the dual wield cap, so callers must pass one
    // of the two skills; SweepValues handles the other choices before it gets here.
    return CapOf(vary == SweepVariable::DoubleAttackSkill ? rule.doubleAttackCap
                                                          : rule.dualWieldCap);
}

SweepPoint PointOf(int value, FightStatistics statistics) {
    SweepPoint point;
    point.value = value;
    // Guards the division below. An interval of 120 damage over a 60-second fight becomes 2 per
    // second.
    if (statistics.count > 0 && statistics.fightSeconds > 0) {
        point.damagePerSecond = statistics.damagePerSecond.value_or(0.0);
        point.interval = statistics.interval / statistics.fightSeconds;
    }
    // Moved last, since the lines above still read it.
    point.statistics = std::move(statistics);
    return point;
}

}  // namespace

int StudiedValue(const SimulationInput& studied, SweepVariable vary) {
    switch (vary) {
        case SweepVariable::Level:
            return studied.level;
        case SweepVariable::DoubleAttackSkill:
            return studied.doubleAttackSkill;
        case SweepVariable::DualWieldSkill:
            return studied.dualWieldSkill;
        case SweepVariable::ChanceToHit:
            return studied.chanceToHit;
    }
    return 0;
}

bool SweepAvailable(const SimulationInput& studied, int classIndex, SweepVariable vary) {
    const ClassRule rule = ClassRuleFor(classIndex, studied.level);
    switch (vary) {
        case SweepVariable::DoubleAttackSkill:
            return rule.doubleAttack && studied.doubleAttack;
        case SweepVariable::DualWieldSkill:
            return rule.dualWield && studied.dualWield;
        case SweepVariable::Level:
        case SweepVariable::ChanceToHit:
            return true;
    }
    return false;
}

std::vector<int> SweepValues(const SimulationInput& studied, int classIndex, SweepVariable vary) {
    std::vector<int> values;
    if (!SweepAvailable(studied, classIndex, vary)) {
        return values;
    }
    if (vary == SweepVariable::Level) {
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            values.push_back(level);
        }
    } else if (vary == SweepVariable::ChanceToHit) {
        for (int chance = 0; chance <= kHighestChance; chance += kChanceStep) {
            values.push_back(chance);
        }
    } else {
        // A skill whose row has no cap counts as 0 here, which leaves the single value 0.
        const int cap = SkillCapAt(classIndex, studied.level, vary);
        if (cap <= kSkillSteps) {
            for (int skill = 0; skill <= cap; ++skill) {
                values.push_back(skill);
            }
        } else {
            // round(k x cap / 50), halves up, in whole numbers: steps of more than one, so
            // the values are distinct.
            for (int k = 0; k <= kSkillSteps; ++k) {
                // With a cap of 225, k = 1 gives (450 + 50) / 100 = 5, from 4.5, and k = 50 gives
                // 22550 / 100 = 225, so the curve ends exactly on the cap.
                const std::int64_t twice = std::int64_t{2} * k * cap + kSkillSteps;
                values.push_back(static_cast<int>(twice / (2 * kSkillSteps)));
            }
        }
    }
    return values;
}

SimulationInput SweepInput(const SimulationInput& studied, int classIndex, SweepVariable vary,
                           int value) {
    SimulationInput input = studied;
    switch (vary) {
        case SweepVariable::Level: {
            input.level = value;
            const ClassRule atLevel = ClassRuleFor(classIndex, value);
            input.doubleAttack = atLevel.doubleAttack;
            // The 0 matters to SameFight, which compares skills even when their switch is off: a
            // studied fight with double attack off but a skill above 0 does not match its level
            // point.
            input.doubleAttackSkill = input.doubleAttack ? CapOf(atLevel.doubleAttackCap) : 0;
            input.dualWield = atLevel.dualWield && studied.leftDelay > 0;
            input.dualWieldSkill = input.dualWield ? CapOf(atLevel.dualWieldCap) : 0;
            break;
        }
        case SweepVariable::DoubleAttackSkill:
            input.doubleAttackSkill = value;
            break;
        case SweepVariable::DualWieldSkill:
            input.dualWieldSkill = value;
            break;
        case SweepVariable::ChanceToHit:
            input.chanceToHit = value;
            break;
    }
    return input;
}

SweepPlan PlanSweep(const SimulationInput& studied, int classIndex, SweepVariable vary,
                    int fightsPerPoint) {
    SweepPlan plan;
    plan.vary = vary;
    plan.studied = studied;
    plan.studiedValue = StudiedValue(studied, vary);
    plan.fightsPerPoint = fightsPerPoint;
    plan.values = SweepValues(studied, classIndex, vary);
    plan.inputs.reserve(plan.values.size());
    for (std::size_t i = 0; i < plan.values.size(); ++i) {
        plan.inputs.push_back(SweepInput(studied, classIndex, vary, plan.values[i]));
        // Whole inputs are compared, not just values: a level point at the studied level is no
        // match if the skills differ. A studied chance of 73 falls between 72 and 74 and finds
        // none.
        if (!plan.studiedPoint && SameFight(plan.inputs.back(), studied)) {
            plan.studiedPoint = i;
        }
    }
    // Putting a studied skill or chance back changes nothing, so this can be false for a level
    // sweep alone.
    plan.studiedOnCurve =
        SameFight(SweepInput(studied, classIndex, vary, plan.studiedValue), studied);
    if (!plan.values.empty() && fightsPerPoint > 0) {
        // 51 chance values at 1000 fights each make 51000 fights, or 52000 when the studied chance
        // is odd.
        const std::size_t batches = plan.values.size() + (plan.studiedPoint ? 0 : 1);
        plan.fights = static_cast<std::int64_t>(batches) * fightsPerPoint;
    }
    return plan;
}

std::optional<DamageSweep> RunSweep(const SweepPlan& plan, std::uint32_t base, int threads,
                                    const WorkProgress& progress) {
    DamageSweep sweep;
    sweep.vary = plan.vary;
    // An empty plan returns a sweep without points, distinct from the nullopt that means
    // cancelled.
    if (plan.values.empty()) {
        return sweep;
    }
    // SweepInput never changes the minutes or seconds, so one length serves all points.
    const int seconds = FightSeconds(plan.studied.minutes, plan.studied.seconds);
    sweep.points.reserve(plan.values.size());
    for (std::size_t i = 0; i < plan.values.size(); ++i) {
        // Points run one after another, with the threads sharing the fights inside each.
        // PlayFights adds to the progress it is given, so the count carries on from point to
        // point.
        const std::optional<std::vector<std::int64_t>> totals =
            PlayFights(plan.inputs[i], base, plan.fightsPerPoint, threads, progress);
        if (!totals) {
            // Cancelling discards the points already finished too.
            return std::nullopt;
        }
        sweep.points.push_back(PointOf(plan.values[i], Summarize(*totals, seconds)));
    }
    sweep.studiedPoint = plan.studiedPoint;
    sweep.studiedOnCurve = plan.studiedOnCurve;
    if (plan.studiedPoint) {
        // Copied, because the point also stays on the curve.
        sweep.studied = sweep.points[*plan.studiedPoint];
    } else {
        // This is the extra batch PlanSweep counted in `fights`.
        const std::optional<std::vector<std::int64_t>> totals =
            PlayFights(plan.studied, base, plan.fightsPerPoint, threads, progress);
        if (!totals) {
            return std::nullopt;
        }
        sweep.studied = PointOf(plan.studiedValue, Summarize(*totals, seconds));
    }
    return sweep;
}
