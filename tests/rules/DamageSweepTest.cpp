// The damage sweep: which values each choice plays, the fight of each point (the class rules
// for the level curve), its statistics against single batches of the same fights, and its
// texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rules/ClassRules.h"
#include "rules/DamageSweep.h"
#include "rules/FightBatch.h"
#include "rules/FightStatistics.h"
#include "support/FightFixtures.h"

namespace {

constexpr std::uint32_t kBase = 0x5eed5eedu;

std::vector<int> Stepped(int first, int last, int step = 1) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) {
        values.push_back(v);
    }
    return values;
}

// A character of `classIndex` at `level` with both hands filled and the skills the form lets
// the class use there ticked at their caps.
SimulationInput Character(int classIndex, int level) {
    SimulationInput in = BothHands();
    in.level = level;
    const ClassRule rule = ClassRuleFor(classIndex, level);
    in.doubleAttack = rule.doubleAttack;
    in.doubleAttackSkill = rule.doubleAttack ? std::min(5 * level + 5, 200) : 0;
    in.dualWield = rule.dualWield;
    const int dualWieldLimit = classIndex == kMonk ? 250 : classIndex == kRogue ? 210 : 200;
    in.dualWieldSkill = rule.dualWield ? std::min(5 * level + 5, dualWieldLimit) : 0;
    return in;
}

TEST(DamageSweepTest, ValuesOfEachChoice) {
    // round(k x 75 / 50) = round(1.5 k): halves go up, so 2, 3, 5, 6, 8, ...
    std::vector<int> warriorAt14;
    for (int k = 0; k <= 50; ++k) {
        warriorAt14.push_back((3 * k + 1) / 2);
    }
    std::vector<int> rogueAt50;  // round(4.2 k)
    for (int k = 0; k <= 50; ++k) {
        rogueAt50.push_back((42 * k + 5) / 10);
    }
    SimulationInput doubleAttackOff = Character(kWarrior, 50);
    doubleAttackOff.doubleAttack = false;
    doubleAttackOff.doubleAttackSkill = 0;

    struct Row {
        std::string name;
        SimulationInput studied;
        int classIndex;
        SweepVariable vary;
        std::vector<int> values;
    };
    const Row rows[] = {
        {"levels", Character(kWizard, 25), kWizard, SweepVariable::Level, Stepped(1, 50)},
        {"chance to hit", Character(kWizard, 25), kWizard, SweepVariable::ChanceToHit,
         Stepped(0, 100, 2)},
        {"cap 200: steps of 4", Character(kWarrior, 50), kWarrior, SweepVariable::DoubleAttackSkill,
         Stepped(0, 200, 4)},
        {"cap 210: rounded", Character(kRogue, 50), kRogue, SweepVariable::DualWieldSkill,
         rogueAt50},
        {"cap 75: halves up", Character(kWarrior, 14), kWarrior, SweepVariable::DualWieldSkill,
         warriorAt14},
        {"cap 55: rounded", Character(kMonk, 10), kMonk, SweepVariable::DualWieldSkill,
         [] {
             std::vector<int> v;
             for (int k = 0; k <= 50; ++k) {
                 v.push_back((11 * k + 5) / 10);
             }
             return v;
         }()},
        {"cap 50: every value", Character(kMonk, 9), kMonk, SweepVariable::DualWieldSkill,
         Stepped(0, 50)},
        {"cap 10: every value", Character(kMonk, 1), kMonk, SweepVariable::DualWieldSkill,
         Stepped(0, 10)},
        {"a skill the class lacks at the level",
         Character(kWarrior, 14),
         kWarrior,
         SweepVariable::DoubleAttackSkill,
         {}},
        {"a skill the class never has",
         Character(kWizard, 50),
         kWizard,
         SweepVariable::DualWieldSkill,
         {}},
        {"a skill the studied fight has off",
         doubleAttackOff,
         kWarrior,
         SweepVariable::DoubleAttackSkill,
         {}},
        {"no class", Character(kNoClass, 25), kNoClass, SweepVariable::DualWieldSkill, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SweepValues(row.studied, row.classIndex, row.vary), row.values);
        EXPECT_EQ(SweepAvailable(row.studied, row.classIndex, row.vary), !row.values.empty());
    }
}

// What a level point changes: the level and the two skills.
struct LevelPoint {
    int level;
    bool doubleAttack;
    int doubleAttackSkill;
    bool dualWield;
    int dualWieldSkill;
};

void ExpectLevelPoints(const SimulationInput& studied, int classIndex,
                       const std::vector<LevelPoint>& points) {
    for (const LevelPoint& p : points) {
        SCOPED_TRACE("level " + std::to_string(p.level));
        const SimulationInput in = SweepInput(studied, classIndex, SweepVariable::Level, p.level);
        EXPECT_EQ(in.level, p.level);
        EXPECT_EQ(in.doubleAttack, p.doubleAttack);
        EXPECT_EQ(in.doubleAttackSkill, p.doubleAttackSkill);
        EXPECT_EQ(in.dualWield, p.dualWield);
        EXPECT_EQ(in.dualWieldSkill, p.dualWieldSkill);
        // Everything else as studied.
        EXPECT_EQ(in.rightDelay, studied.rightDelay);
        EXPECT_EQ(in.leftDelay, studied.leftDelay);
        EXPECT_EQ(in.rightDamage, studied.rightDamage);
        EXPECT_EQ(in.leftDamage, studied.leftDamage);
        EXPECT_EQ(in.chanceToHit, studied.chanceToHit);
        EXPECT_EQ(in.minutes, studied.minutes);
        EXPECT_EQ(in.seconds, studied.seconds);
        EXPECT_EQ(in.damageMultiplier, studied.damageMultiplier);
    }
}

TEST(DamageSweepTest, LevelPointsOfAClassWithBothSkills) {
    // A warrior: dual wield from 13, double attack from 15, both capped at 200 (from 39 on).
    ExpectLevelPoints(Character(kWarrior, 50), kWarrior,
                      {{1, false, 0, false, 0},
                       {12, false, 0, false, 0},
                       {13, false, 0, true, 70},
                       {14, false, 0, true, 75},
                       {15, true, 80, true, 80},
                       {38, true, 195, true, 195},
                       {39, true, 200, true, 200},
                       {50, true, 200, true, 200}});
    // A monk's dual wield goes on to 250; a rogue's double attack comes a level after dual
    // wield.
    ExpectLevelPoints(
        Character(kMonk, 50), kMonk,
        {{1, false, 0, true, 10}, {15, true, 80, true, 80}, {50, true, 200, true, 250}});
    ExpectLevelPoints(
        Character(kRogue, 50), kRogue,
        {{15, false, 0, true, 80}, {16, true, 85, true, 85}, {50, true, 200, true, 210}});
}

TEST(DamageSweepTest, LevelPointsOfAClassWithoutSkills) {
    ExpectLevelPoints(
        Character(kWizard, 25), kWizard,
        {{1, false, 0, false, 0}, {25, false, 0, false, 0}, {50, false, 0, false, 0}});
    // No class chosen: the form left both skills off, and so does every point.
    ExpectLevelPoints(Character(kNoClass, 25), kNoClass, {{50, false, 0, false, 0}});
}

TEST(DamageSweepTest, LevelPointsOfAClassThatGainsSkillsOnTheWay) {
    // A warrior studied at 12 has neither skill yet: both come as the class gains them, dual
    // wield because the studied fight holds a left-hand weapon.
    const SimulationInput warriorAt12 = Character(kWarrior, 12);
    ASSERT_FALSE(warriorAt12.dualWield);
    ASSERT_GT(warriorAt12.leftDelay, 0);
    ExpectLevelPoints(
        warriorAt12, kWarrior,
        {{12, false, 0, false, 0}, {13, false, 0, true, 70}, {15, true, 80, true, 80}});

    // Without a left-hand weapon there is nothing to dual wield with.
    SimulationInput oneWeapon = warriorAt12;
    oneWeapon.leftDelay = 0;
    ExpectLevelPoints(oneWeapon, kWarrior, {{13, false, 0, false, 0}, {15, true, 80, false, 0}});

    // A paladin studied at 25 with double attack: off below 20, at its cap from 20.
    ExpectLevelPoints(
        Character(kPaladin, 25), kPaladin,
        {{19, false, 0, false, 0}, {20, true, 105, false, 0}, {50, true, 200, false, 0}});
}

// The curve is of a player who keeps the skills trained: a skill the studied fight left off
// is used at its cap wherever the class has it, dual wield as long as there is a left-hand
// weapon.
TEST(DamageSweepTest, ASkillTheStudiedFightLeftOffIsTrainedOnTheCurve) {
    SimulationInput studied = Character(kWarrior, 50);
    studied.doubleAttack = false;
    studied.doubleAttackSkill = 0;
    ExpectLevelPoints(studied, kWarrior, {{14, false, 0, true, 75}, {15, true, 80, true, 80}});

    studied = Character(kWarrior, 50);
    studied.dualWield = false;
    studied.dualWieldSkill = 0;
    ExpectLevelPoints(studied, kWarrior, {{12, false, 0, false, 0}, {50, true, 200, true, 200}});

    // The studied fight without double attack is no point of its level curve.
    studied = Character(kWarrior, 30);
    studied.doubleAttack = false;
    studied.doubleAttackSkill = 0;
    EXPECT_FALSE(
        RunSweep(PlanSweep(studied, kWarrior, SweepVariable::Level, 2), 7, 1)->studiedOnCurve);
}

TEST(DamageSweepTest, OtherPointsReplaceOnlyTheirValue) {
    SimulationInput studied = Character(kWarrior, 50);
    studied.doubleAttackSkill = 150;  // below the cap, as typed

    SimulationInput expected = studied;
    expected.doubleAttackSkill = 40;
    SimulationInput got = SweepInput(studied, kWarrior, SweepVariable::DoubleAttackSkill, 40);
    EXPECT_EQ(got.doubleAttackSkill, expected.doubleAttackSkill);
    EXPECT_EQ(got.dualWieldSkill, studied.dualWieldSkill);
    EXPECT_EQ(got.chanceToHit, studied.chanceToHit);

    got = SweepInput(studied, kWarrior, SweepVariable::DualWieldSkill, 12);
    EXPECT_EQ(got.dualWieldSkill, 12);
    EXPECT_EQ(got.doubleAttackSkill, 150);

    got = SweepInput(studied, kWarrior, SweepVariable::ChanceToHit, 82);
    EXPECT_EQ(got.chanceToHit, 82);
    EXPECT_EQ(got.doubleAttackSkill, 150);
    EXPECT_EQ(got.level, 50);
}

void ExpectSameStatistics(const FightStatistics& got, const FightStatistics& expected) {
    EXPECT_EQ(got.count, expected.count);
    EXPECT_EQ(got.sum, expected.sum);
    EXPECT_EQ(got.fightSeconds, expected.fightSeconds);
    EXPECT_EQ(got.deviation, expected.deviation);
    EXPECT_EQ(got.interval, expected.interval);
    EXPECT_EQ(got.smallest, expected.smallest);
    EXPECT_EQ(got.median, expected.median);
    EXPECT_EQ(got.largest, expected.largest);
    EXPECT_EQ(got.bins, expected.bins);
}

// Every point is exactly the statistics run of its fight from the same seeds.
TEST(DamageSweepTest, PointsAreSingleStatisticsRunsOfTheirFights) {
    constexpr int kFights = 12;
    SimulationInput studied = Character(kWarrior, 30);
    studied.minutes = 0;
    studied.seconds = 20;
    const int seconds = FightSeconds(0, 20);
    for (const SweepVariable vary : {SweepVariable::Level, SweepVariable::DoubleAttackSkill,
                                     SweepVariable::DualWieldSkill, SweepVariable::ChanceToHit}) {
        SCOPED_TRACE(static_cast<int>(vary));
        std::atomic<std::int64_t> done{0};
        const std::optional<DamageSweep> sweep =
            RunSweep(PlanSweep(studied, kWarrior, vary, kFights), kBase, 2, {nullptr, &done});
        ASSERT_TRUE(sweep);
        const std::vector<int> values = SweepValues(studied, kWarrior, vary);
        ASSERT_EQ(sweep->points.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(values[i]);
            const SweepPoint& point = sweep->points[i];
            EXPECT_EQ(point.value, values[i]);
            const std::vector<std::int64_t> totals =
                *PlayFights(SweepInput(studied, kWarrior, vary, values[i]), kBase, kFights, 1);
            const FightStatistics expected = Summarize(totals, seconds);
            ExpectSameStatistics(point.statistics, expected);
            EXPECT_EQ(point.damagePerSecond, *expected.damagePerSecond);
            EXPECT_EQ(point.interval, expected.interval / seconds);
        }
        // The studied fight, from the same seeds, whether it is a point or played apart.
        ExpectSameStatistics(sweep->studied.statistics,
                             Summarize(*PlayFights(studied, kBase, kFights, 1), seconds));
        EXPECT_EQ(sweep->studied.value, StudiedValue(studied, vary));
        EXPECT_EQ(done.load(), PlanSweep(studied, kWarrior, vary, kFights).fights);
    }
}

TEST(DamageSweepTest, FindsTheStudiedFightAmongThePoints) {
    constexpr int kFights = 3;
    SimulationInput studied = Character(kWarrior, 30);  // skills at their caps, chance 60
    studied.minutes = 0;
    studied.seconds = 5;
    struct Row {
        std::string name;
        SimulationInput studied;
        SweepVariable vary;
        std::optional<std::size_t> point;
        bool onCurve;
        std::int64_t fights;  // per fight of a point
    };
    SimulationInput oddChance = studied;
    oddChance.chanceToHit = 55;
    SimulationInput belowCap = studied;
    belowCap.dualWieldSkill = 150;
    SimulationInput skillBetween = studied;
    skillBetween.doubleAttackSkill = 101;  // cap 155: points 0, 3, 6, 9, 12, 16, ...
    SimulationInput timeShown = studied;   // time stamps change the log, not the fight
    timeShown.showTime = true;
    SimulationInput otherMultiplier = studied;  // an input no point varies
    otherMultiplier.damageMultiplier = 3;
    const Row rows[] = {
        {"level at the caps", studied, SweepVariable::Level, 29, true, 50},
        {"level below a cap", belowCap, SweepVariable::Level, std::nullopt, false, 51},
        {"even chance", studied, SweepVariable::ChanceToHit, 30, true, 51},
        {"odd chance", oddChance, SweepVariable::ChanceToHit, std::nullopt, true, 52},
        {"skill at the cap", studied, SweepVariable::DoubleAttackSkill, 50, true, 51},
        {"skill between points", skillBetween, SweepVariable::DoubleAttackSkill, std::nullopt, true,
         52},
        {"time stamps shown", timeShown, SweepVariable::ChanceToHit, 30, true, 51},
        {"another multiplier", otherMultiplier, SweepVariable::ChanceToHit, 30, true, 51},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SweepPlan plan = PlanSweep(row.studied, kWarrior, row.vary, kFights);
        EXPECT_EQ(plan.fights, row.fights * kFights);
        EXPECT_EQ(plan.studiedPoint, row.point);
        const std::optional<DamageSweep> sweep = RunSweep(plan, kBase, 2);
        ASSERT_TRUE(sweep);
        EXPECT_EQ(sweep->studiedPoint, row.point);
        EXPECT_EQ(sweep->studiedOnCurve, row.onCurve);
    }
}

TEST(DamageSweepTest, AChoiceNotAvailablePlaysNothing) {
    std::atomic<std::int64_t> done{0};
    const std::optional<DamageSweep> sweep =
        RunSweep(PlanSweep(Character(kWizard, 50), kWizard, SweepVariable::DualWieldSkill, 10),
                 kBase, 2, {nullptr, &done});
    ASSERT_TRUE(sweep);
    EXPECT_TRUE(sweep->points.empty());
    EXPECT_EQ(done.load(), 0);
    EXPECT_EQ(PlanSweep(Character(kWizard, 50), kWizard, SweepVariable::DualWieldSkill, 10).fights,
              0);
}

TEST(DamageSweepTest, CancelGivesNothing) {
    const SimulationInput studied = Character(kWarrior, 50);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(RunSweep(PlanSweep(studied, kWarrior, SweepVariable::Level, 10), kBase, 2,
                          {&cancel, nullptr}));

    // Cancelled while it runs: it stops early and gives nothing.
    cancel = false;
    std::atomic<std::int64_t> done{0};
    constexpr int kFights = 400;
    std::optional<std::optional<DamageSweep>> outcome;
    std::thread worker([&] {
        outcome = RunSweep(PlanSweep(studied, kWarrior, SweepVariable::Level, kFights), kBase, 2,
                           {&cancel, &done});
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (done.load() < kFights && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    cancel = true;
    worker.join();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_LT(done.load(), PlanSweep(studied, kWarrior, SweepVariable::Level, kFights).fights);
}

}  // namespace
