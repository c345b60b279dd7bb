#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/RandomGenerator.h"
#include "rules/SimulationEngine.h"

namespace {

std::vector<std::string> Lines(const SimulationResult& result) {
    std::vector<std::string> lines;
    for (const LogRecord& record : result.log) {
        lines.push_back(FormatLogLine(record));
    }
    return lines;
}

int CountOf(const std::vector<std::string>& lines, const std::string& suffix) {
    int count = 0;
    for (const std::string& line : lines) {
        if (line.size() >= suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
            ++count;
        }
    }
    return count;
}

std::vector<std::string> Stamps(const std::vector<std::string>& lines) {
    std::vector<std::string> stamps;
    for (const std::string& line : lines) {
        if (line.rfind("Time:", 0) == 0) {
            stamps.push_back(line);
        }
    }
    return stamps;
}

SimulationInput Basic(int minutes, int seconds, int rightDelay) {
    SimulationInput in;
    in.level = 50;
    in.rightDelay = rightDelay;
    in.rightDamage = 10;
    in.chanceToHit = 100;
    in.minutes = minutes;
    in.seconds = seconds;
    in.damageMultiplier = 2;
    in.showTime = true;
    return in;
}

using Texts = std::vector<std::string>;

TEST(RandomGeneratorTest, SeedOneGivesTheKnownFirstDraws) {
    RandomGenerator random(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(random.Draw());
    }
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(SimulationEngineTest, NoLengthRunsNoStep) {
    for (const auto& [minutes, seconds] : {std::pair{0, 0}, {0, -5}, {-1, 30}}) {
        SimulationInput in = Basic(minutes, seconds, 30);
        in.dualWield = in.doubleAttack = true;
        const SimulationResult result = RunSimulation(in, 7);
        EXPECT_EQ(Lines(result), (Texts{"", "End of Simulation."}));
        const SimulationTotals& t = result.totals;
        EXPECT_EQ(
            t.primary + t.primaryDouble + t.secondary + t.secondaryDouble + t.total + t.attackSteps,
            0);
    }
}

TEST(SimulationEngineTest, SwingTimesFollowTheDelays) {
    const struct {
        int seconds;
        int delay;
        Texts stamps;
    } cases[] = {
        {5, 30, {"Time:  0:00.0", "Time:  0:03.0"}},
        {5, 25, {"Time:  0:00.0", "Time:  0:02.5", "Time:  0:05.0"}},
        {5, 0, {"Time:  0:00.0"}},
        {5, -10, {"Time:  0:00.0"}},
        {2, 10, {"Time:  0:00.0", "Time:  0:01.0"}},  // 20 steps: 0.0 to 1.9
        {1, 10, {"Time:  0:00.0", "Time:  0:01.0"}},  // 11 steps: 0.0 to 1.0
        {75, 350, {"Time:  0:00.0", "Time:  0:35.0", "Time:  1:10.0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Stamps(Lines(RunSimulation(Basic(0, c.seconds, c.delay), 3))), c.stamps)
            << c.seconds << " s, delay " << c.delay;
    }
}

TEST(SimulationEngineTest, StepsCountedByTheSummedClock) {
    const struct {
        int minutes, seconds, steps;
        const char* lastStamp;
    } cases[] = {{2, 0, 1201, "Time:  2:00.0"},
                 {0, 2, 20, "Time:  0:01.9"},
                 {0, 1, 11, "Time:  0:01.0"},
                 {0, 3, 30, "Time:  0:02.9"},
                 {0, 5, 51, "Time:  0:05.0"}};
    for (const auto& c : cases) {
        // A delay of one tenth swings in every step, so every step counts.
        const SimulationResult result = RunSimulation(Basic(c.minutes, c.seconds, 1), 11);
        EXPECT_EQ(result.totals.attackSteps, c.steps) << c.minutes << ":" << c.seconds;
        EXPECT_EQ(Stamps(Lines(result)).back(), c.lastStamp);
    }
}

TEST(SimulationEngineTest, DefaultFightWithDelayThirty) {
    const Texts lines = Lines(RunSimulation(Basic(2, 0, 30), 99));
    EXPECT_EQ(CountOf(lines, "(P)"), 41);
    EXPECT_EQ(Stamps(lines).back(), "Time:  2:00.0");
    // The last step swung: its blank line, then the closing one.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 5], "Time:  2:00.0");
    EXPECT_EQ(Texts(lines.end() - 3, lines.end()), (Texts{"", "", "End of Simulation."}));
}

TEST(SimulationEngineTest, ChancesFromSkillPlusLevel) {
    EXPECT_EQ(DoubleAttackChance(200, 0), 40);
    EXPECT_EQ(DoubleAttackChance(145, 0), 28);
    EXPECT_EQ(DoubleAttackChance(290, 0), 57);
    EXPECT_EQ(DoubleAttackChance(580, 0), 115);
    EXPECT_EQ(DoubleAttackChance(100, 45), 28);  // skill and level add first
    for (int sum = 0; sum <= 1000; ++sum) {
        if (sum == 145 || sum == 290 || sum == 580) {
            continue;
        }
        EXPECT_EQ(DoubleAttackChance(sum, 0), sum / 5) << sum;
    }
    EXPECT_EQ(DualWieldChance(100, 0), 16);
    EXPECT_EQ(DualWieldChance(150, 0), 25);
    for (int sum = 0; sum <= 2000; ++sum) {
        EXPECT_EQ(DualWieldChance(sum, 0), sum / 6) << sum;
    }
    EXPECT_EQ(DoubleAttackChance(2147483647, 2147483647), 858993458);  // no overflow
}

// The draws of a run, predicted from the generator itself: primary hit, its damage, double
// attack roll, its hit, its damage; then the dual wield roll, the secondary hit and damage,
// its double attack roll, hit and damage.
TEST(SimulationEngineTest, DrawsComeInTheirOrder) {
    SimulationInput in = Basic(0, 10, 10);
    in.leftDelay = 10;
    in.leftDamage = 4;
    in.chanceToHit = 60;
    in.doubleAttack = true;
    in.doubleAttackSkill = 200;  // with level 50: 50 per cent
    in.dualWield = true;
    in.dualWieldSkill = 250;  // with level 50: 50 per cent
    in.damageMultiplier = 3;
    in.showTime = false;

    RandomGenerator random(12345);
    Texts expected;
    auto swing = [&](const char* tag, int damage) {
        if (random.Draw() % 100 < 60) {
            expected.push_back("You hit an enemy for " +
                               std::to_string(random.Draw() % (3 * damage + 1) + 1) + " damage. " +
                               tag);
        } else {
            expected.push_back(std::string("You missed! ") + tag);
        }
    };
    bool failedRoll = false;
    bool swungAfterAFailedRoll = false;
    for (int second = 0; second <= 10; ++second) {  // the summed clock runs a step at 10.0
        swing("(P)", 10);
        if (random.Draw() % 100 < 50) {
            swing("(PDA)", 10);
        }
        const bool dualWield = random.Draw() % 100 < 50;
        swungAfterAFailedRoll = swungAfterAFailedRoll || (failedRoll && dualWield);
        failedRoll = failedRoll || !dualWield;
        if (dualWield) {
            swing("(S)", 4);
            if (random.Draw() % 100 < 50) {
                swing("(SDA)", 4);
            }
        }
        expected.push_back("");
    }
    expected.push_back("");
    expected.push_back("End of Simulation.");
    EXPECT_EQ(Lines(RunSimulation(in, 12345)), expected);
    // The secondary hand's next chance came one delay after a failed roll.
    EXPECT_TRUE(swungAfterAFailedRoll);
}

TEST(SimulationEngineTest, StepWithOnlyAFailedDualWieldRollLogsNothing) {
    SimulationInput in = Basic(0, 5, 1000);  // the primary hand only at 0.0
    in.level = 0;
    in.leftDelay = 10;
    in.dualWield = true;  // skill 0 and level 0: every roll fails
    const SimulationResult result = RunSimulation(in, 5);
    const Texts lines = Lines(result);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Time:  0:00.0");
    EXPECT_EQ(lines[1],
              "You hit an enemy for " + std::to_string(result.totals.primary) + " damage. (P)");
    EXPECT_EQ(Texts(lines.begin() + 2, lines.end()), (Texts{"", "", "End of Simulation."}));
    EXPECT_EQ(result.totals.attackSteps, 1);
}

TEST(SimulationEngineTest, ShowTimeStampsEachSwingingStepOnceAndStepsCountOnce) {
    SimulationInput in = Basic(0, 10, 10);
    in.leftDelay = 20;
    in.leftDamage = 3;
    in.dualWield = true;
    in.dualWieldSkill = 1000;  // always
    in.doubleAttack = true;
    in.doubleAttackSkill = 1000;  // always
    const SimulationResult result = RunSimulation(in, 8);
    const Texts lines = Lines(result);
    // Steps at 0.0, 1.0 ... 10.0 swing; the even seconds with both hands, four lines each.
    EXPECT_EQ(result.totals.attackSteps, 11);
    EXPECT_EQ(Stamps(lines).size(), 11u);
    EXPECT_EQ(CountOf(lines, "(P)"), 11);
    EXPECT_EQ(CountOf(lines, "(PDA)"), 11);
    EXPECT_EQ(CountOf(lines, "(S)"), 6);
    EXPECT_EQ(CountOf(lines, "(SDA)"), 6);
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 6),
              (Texts{"Time:  0:00.0", lines[1], lines[2], lines[3], lines[4], ""}));
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "(P)");
    EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "(S)");

    const SimulationTotals& t = result.totals;
    EXPECT_EQ(t.total, t.primary + t.primaryDouble + t.secondary + t.secondaryDouble);
}

TEST(SimulationEngineTest, DamageDraws) {
    SimulationInput in = Basic(10, 0, 1);
    in.showTime = false;
    const SimulationResult tenDamage = RunSimulation(in, 77);
    int low = 1000, high = 0;
    for (const LogRecord& r : tenDamage.log) {
        if (r.kind == LogRecord::Hit) {
            low = std::min(low, r.value);
            high = std::max(high, r.value);
        } else {
            ASSERT_NE(r.kind, LogRecord::Miss) << "a chance to hit of 100 always hits";
        }
    }
    EXPECT_EQ(low, 1);  // multiplier 2, damage 10: 1 to 21
    EXPECT_EQ(high, 21);

    const struct {
        int multiplier, damage;
    } ones[] = {{2, 0}, {1, -1}, {-1, 1}, {65536, 65536}};  // the last product wraps to 0
    for (const auto& c : ones) {
        in.damageMultiplier = c.multiplier;
        in.rightDamage = c.damage;
        in.minutes = 0;
        in.seconds = 5;
        const SimulationResult result = RunSimulation(in, 4);
        EXPECT_EQ(result.totals.primary, result.totals.attackSteps)
            << c.multiplier << " x " << c.damage << ": every hit does 1";
    }
}

TEST(SimulationEngineTest, ChanceToHitOutsideTheRangeActsAsAPlainNumber) {
    SimulationInput in = Basic(1, 0, 10);
    in.chanceToHit = 0;
    const Texts misses = Lines(RunSimulation(in, 1));
    // The summed clock passes 60 by a hair, so the steps run from 0.0 to 59.9.
    EXPECT_EQ(CountOf(misses, "You missed! (P)"), 60);
    in.chanceToHit = 101;
    EXPECT_EQ(CountOf(Lines(RunSimulation(in, 1)), "You missed! (P)"), 0);
}

TEST(SimulationEngineTest, SameSeedSameLog) {
    SimulationInput in = Basic(2, 0, 23);
    in.chanceToHit = 55;
    in.doubleAttack = true;
    in.doubleAttackSkill = 150;
    const SimulationResult a = RunSimulation(in, 1'700'000'000u);
    const SimulationResult b = RunSimulation(in, 1'700'000'000u);
    EXPECT_EQ(Lines(a), Lines(b));
    EXPECT_NE(Lines(a), Lines(RunSimulation(in, 1'700'000'001u)));
}

TEST(SimulationEngineTest, LogBoundHoldsAndStepCount) {
    EXPECT_EQ(StepCount(2, 0), 1201);
    EXPECT_EQ(StepCount(0, 0), 0);
    EXPECT_EQ(StepCount(-1, 0), 0);
    EXPECT_EQ(StepCount(35791394, 60), 21474837001);  // no overflow
    SimulationInput in = Basic(3, 0, 1);
    in.leftDelay = 1;
    in.dualWield = in.doubleAttack = true;
    in.dualWieldSkill = in.doubleAttackSkill = 2000;
    const SimulationResult result = RunSimulation(in, 6);
    EXPECT_LE(static_cast<std::int64_t>(result.log.size()), MaxLogLines(in));
    EXPECT_GE(static_cast<std::int64_t>(result.log.size()), MaxLogLines(in) - 2);
}

}  // namespace
