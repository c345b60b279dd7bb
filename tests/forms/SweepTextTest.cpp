// The What If window's texts: the readout, the chart's description and the copied curve, of
// sweeps made by hand from totals whose texts are worked out.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/SweepText.h"
#include "rules/ClassRules.h"
#include "rules/DamageSweep.h"
#include "rules/FightStatistics.h"
#include "support/FightFixtures.h"

namespace {

constexpr std::uint32_t kBase = 0x5eed5eedu;
constexpr int kSeconds = 120;

// A sweep made by hand from totals whose texts are worked out: fights of 120 s.
SweepPoint Point(int value, std::vector<std::int64_t> totals) {
    SweepPoint point;
    point.value = value;
    point.statistics = Summarize(totals, kSeconds);
    // Dereferenced without a check, so the totals must give a damage per second: callers here pass
    // at least one total, and the length is a fixed 120 s. A fight of no length has no such value.
    point.damagePerSecond = *point.statistics.damagePerSecond;
    // The summary's interval belongs to the total damage, so it is divided by the length to match
    // damage per second: 9.8 / 120 = 0.0817, shown as 0.08.
    point.interval = point.statistics.interval / kSeconds;
    return point;
}

DamageSweep HandMadeSweep() {
    DamageSweep sweep;
    sweep.vary = SweepVariable::DoubleAttackSkill;
    // 590 / 240 = 2.4583; 610 / 240 = 2.5417; 810 / 240 = 3.375 exactly, a tie: 3.38. Each
    // pair 10 apart: deviation 7.07, interval 9.8, per second 0.0817.
    sweep.points = {Point(0, {290, 300}), Point(100, {300, 310}), Point(200, {400, 410})};
    // The index, the copied point and the flag below describe the same fight, so they have to
    // change together when a test moves the studied fight.
    sweep.studiedPoint = 1;
    sweep.studied = sweep.points[1];
    sweep.studiedOnCurve = true;
    return sweep;
}

TEST(SweepTextTest, ReadoutSaysThePointAndItsGain) {
    const DamageSweep sweep = HandMadeSweep();
    // The gain comes from the unrounded values: 3.375 - 2.5417 = 0.8333, shown as +0.83.
    // Subtracting the rounded texts, 3.38 - 2.54, would give 0.84.
    EXPECT_EQ(SweepReadout(sweep, 2),
              "Double attack skill 200: 3.38 \u00b1 0.08 damage per second (+0.83 over the "
              "studied fight)");
    // -20 / 240 = -0.0833.
    EXPECT_EQ(SweepReadout(sweep, 0),
              "Double attack skill 0: 2.46 \u00b1 0.08 damage per second (0.08 under the "
              "studied fight)");
    EXPECT_EQ(SweepReadout(sweep, 1),
              "Double attack skill 100: 2.54 \u00b1 0.08 damage per second (the studied fight)");
    // The sweep has points 0 to 2, so index 3 is just past the end and gives an empty text.
    EXPECT_EQ(SweepReadout(sweep, 3), "");

    // A narrow interval, as a million fights give, shows its first digit, not "0.00".
    DamageSweep narrow = HandMadeSweep();
    narrow.points[2].interval = 0.0034;
    EXPECT_EQ(SweepReadout(narrow, 2),
              "Double attack skill 200: 3.38 \u00b1 0.003 damage per second (+0.83 over the "
              "studied fight)");

    // One fight a point: no interval. 300 / 120 = 2.5 against 301 / 120: a loss of 0.0083,
    // "0.01".
    DamageSweep single;
    single.vary = SweepVariable::Level;
    single.points = {Point(7, {300})};
    // Level 25 is not among the points, so the loss is measured against a fight that is off the
    // curve.
    single.studied = Point(25, {301});
    EXPECT_EQ(SweepReadout(single, 0),
              "Level 7: 2.50 damage per second (0.01 under the studied fight)");
}

TEST(SweepTextTest, DescriptionSpansTheCurveAndNamesTheStudiedFight) {
    DamageSweep sweep = HandMadeSweep();
    // Only the first and last points give the span; the middle one appears here because it is the
    // studied fight.
    EXPECT_EQ(SweepDescription(sweep),
              "Damage per second from 2.46 at double attack skill 0 to 3.38 at double attack "
              "skill 200; the studied double attack skill 100 gives 2.54");
    // Changing the variable changes only the wording. The points keep their values 0, 100 and 200,
    // hence a "level 200" in the text.
    sweep.vary = SweepVariable::Level;
    sweep.studiedPoint.reset();
    sweep.studied = Point(25, {200, 210});  // 410 / 240 = 1.7083
    sweep.studiedOnCurve = false;
    EXPECT_EQ(SweepDescription(sweep),
              "Damage per second from 2.46 at level 0 to 3.38 at level 200; the studied fight "
              "(level 25) gives 1.71");
    sweep.points.resize(1);
    // The flag alone picks the wording: the index is still empty and 25 is not among the points,
    // yet the text now says "the studied level 25". With a single point left, the "from ... to"
    // span goes as well.
    sweep.studiedOnCurve = true;
    EXPECT_EQ(SweepDescription(sweep),
              "Damage per second 2.46 at level 0; the studied level 25 gives 1.71");
    EXPECT_EQ(SweepDescription(DamageSweep{}), "No curve");  // a choice not available
}

TEST(SweepTextTest, CopyTextIsATableWithAHeader) {
    // The caller chooses the line ending, and it closes each row, the last one included. The mean
    // of 290 and 300 is 295.0.
    EXPECT_EQ(SweepCopyText(HandMadeSweep(), "\r\n"),
              "Double attack skill\tMean total\tDamage per second\t\u00b1 95 %\r\n"
              "0\t295.0\t2.46\t\u00b1 0.08\r\n"
              "100\t305.0\t2.54\t\u00b1 0.08\r\n"
              "200\t405.0\t3.38\t\u00b1 0.08\r\n");
    DamageSweep single;
    single.vary = SweepVariable::ChanceToHit;
    single.points = {Point(40, {301})};
    // One total gives no interval, so the last column holds a bare dash without the plus-minus
    // sign. 301 / 120 = 2.5083, shown as 2.51.
    EXPECT_EQ(SweepCopyText(single, "\n"),
              "Chance to hit\tMean total\tDamage per second\t\u00b1 95 %\n40\t301.0\t2.51\t-\n");
}

TEST(SweepTextTest, AFightOfNoLengthHasNoDamagePerSecond) {
    SimulationInput studied = BothHands();
    studied.minutes = 0;
    studied.seconds = 0;
    const std::optional<DamageSweep> sweep =
        RunSweep(PlanSweep(studied, kWarrior, SweepVariable::ChanceToHit, 4), kBase, 2);
    ASSERT_TRUE(sweep);
    ASSERT_EQ(sweep->points.size(), 51u);
    // The point stores a plain 0.0 when there is no damage per second, while the readout shows a
    // dash, so the missing value is not mistaken for a fight that did no damage.
    EXPECT_EQ(sweep->points[0].damagePerSecond, 0.0);
    EXPECT_EQ(SweepReadout(*sweep, 0), "Chance to hit 0: - damage per second");
    EXPECT_EQ(SweepDescription(*sweep), "No damage per second: the fights have no length");
}

}  // namespace
