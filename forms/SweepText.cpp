/*
 * Turns a computed damage sweep into the strings of the What If window and leaves the sweep as it
 * is. The figures go through the functions that write the statistics window's texts, so both
 * windows round alike and show "-" alike. The copied text walks all points, the readout sets one
 * point against the studied fight, and the description needs the two ends and the studied fight.
 */
#include "forms/SweepText.h"

#include <cctype>
#include <cstdint>

#include "forms/StatisticsText.h"
#include "numbers/NumberText.h"

namespace {

// The same condition under which DamagePerSecondText gives a number instead of "-"; the two must
// stay in step.
bool HasPerSecond(const FightStatistics& s) {
    return s.count > 0 && s.fightSeconds > 0;
}

// Prints point.interval undivided, where RankingRowText divides a total's interval by the seconds:
// it must already be per second.
std::string IntervalPerSecondText(const SweepPoint& point) {
    if (!HasPerSecond(point.statistics) || !HasSpread(point.statistics)) {
        return "-";
    }
    return PlusMinusText(point.interval, 2);
}

// The name inside a sentence: "level", "double attack skill".
std::string LowerName(SweepVariable vary) {
    std::string name = SweepVariableName(vary);
    if (name.empty()) {
        return name;
    }
    // The cast keeps a negative char out of tolower, which is undefined for it.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

std::string SweepVariableName(SweepVariable vary) {
    switch (vary) {
        case SweepVariable::Level:
            return "Level";
        case SweepVariable::DoubleAttackSkill:
            return "Double attack skill";
        case SweepVariable::DualWieldSkill:
            return "Dual wield skill";
        case SweepVariable::ChanceToHit:
            return "Chance to hit";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string SweepCopyText(const DamageSweep& sweep, std::string_view lineEnd) {
    std::string text =
        SweepVariableName(sweep.vary) + "\tMean total\tDamage per second\t" + kPlusMinus + " 95 %";
    text += lineEnd;
    for (const SweepPoint& point : sweep.points) {
        text += FormatInt(point.value) + "\t" + MeanText(point.statistics) + "\t" +
                DamagePerSecondText(point.statistics) + "\t" + IntervalPerSecondText(point);
        text += lineEnd;
    }
    return text;
}

std::string SweepReadout(const DamageSweep& sweep, std::size_t index) {
    // Also covers a sweep without points.
    if (index >= sweep.points.size()) {
        return "";
    }
    const SweepPoint& point = sweep.points[index];
    const FightStatistics& s = point.statistics;
    std::string text = SweepVariableName(sweep.vary) + " " + FormatInt(point.value) + ": " +
                       DamagePerSecondText(s);
    // Tests what IntervalPerSecondText tests, so its "-" never lands in the readout.
    if (HasPerSecond(s) && HasSpread(s)) {
        // Appended piece by piece: GCC 12 misreads a literal joined to a fresh string here
        // (-Wrestrict) in optimised builds.
        text += ' ';
        text += IntervalPerSecondText(point);
    }
    text += " damage per second";
    if (sweep.studiedPoint == index) {
        return text + " (the studied fight)";
    }
    const FightStatistics& studied = sweep.studied.statistics;
    // The first test also keeps the divisor below above zero.
    if (!HasPerSecond(s) || s.count != studied.count || s.fightSeconds != studied.fightSeconds) {
        return text;
    }
    // Both are sums over the same count of fights of the same length: their difference over
    // that is the difference of the damages per second, exactly. A loss is said as one, by
    // its size: "(1.82 under the studied fight)".
    const auto difference = s.sum - studied.sum;
    // Widened before multiplying: 1,000,000 fights of 3,000 seconds make 3,000,000,000, too much
    // for 32 bits.
    const std::int64_t seconds = std::int64_t{s.count} * s.fightSeconds;
    // Sums of 9,000 against 10,000 over 100 fights of 10 seconds give -1,000 / 1,000: "1.00
    // under". Equal sums fall through to "+0.00 over".
    if (difference < 0) {
        return text + " (" + FormatRatio(-difference, seconds, 2) + " under the studied fight)";
    }
    return text + " (+" + FormatRatio(difference, seconds, 2) + " over the studied fight)";
}

std::string SweepDescription(const DamageSweep& sweep) {
    if (sweep.points.empty()) {
        return "No curve";
    }
    const SweepPoint& first = sweep.points.front();
    const SweepPoint& last = sweep.points.back();
    // The first point answers for the whole curve, as its points share one fight length.
    if (!HasPerSecond(first.statistics)) {
        return "No damage per second: the fights have no length";
    }
    const std::string name = LowerName(sweep.vary);
    auto at = [&](const SweepPoint& point) {
        return DamagePerSecondText(point.statistics) + " at " + name + " " + FormatInt(point.value);
    };
    std::string text = "Damage per second ";
    text += sweep.points.size() == 1 ? at(first) : "from " + at(first) + " to " + at(last);
    const std::string studiedValue = FormatInt(sweep.studied.value);
    text += sweep.studiedOnCurve ? "; the studied " + name + " " + studiedValue
                                 : "; the studied fight (" + name + " " + studiedValue + ")";
    // The studied fight's own figure, not one read off the curve.
    return text + " gives " + DamagePerSecondText(sweep.studied.statistics);
}
