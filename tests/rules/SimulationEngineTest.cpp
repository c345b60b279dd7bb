#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "rules/RandomGenerator.h"
#include "rules/SimulationEngine.h"

namespace {

using Texts = std::vector<std::string>;

constexpr int kLevel = 50;
constexpr int kRightDamage = 10;
constexpr int kMultiplier = 2;
constexpr int kLargestHit = kMultiplier * kRightDamage + 1;  // a hit does 1 to M x D + 1
constexpr int kAlwaysHits = 100;                             // per cent
constexpr int kAlwaysSkill = 1000;  // with any level, a double attack or dual wield chance past 100
// For rules that no draw decides: any seed shows them.
constexpr std::uint32_t kAnySeed = 3;

Texts Lines(const SimulationResult& result) {
    Texts lines;
    for (const LogRecord& record : result.log) {
        lines.push_back(FormatLogLine(record));
    }
    return lines;
}

int CountOf(const Texts& lines, const std::string& suffix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= suffix.size() &&
               line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
    }));
}

Texts Stamps(const Texts& lines) {
    Texts stamps;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(stamps),
                 [](const std::string& line) { return line.rfind("Time:", 0) == 0; });
    return stamps;
}

std::array<int, 6> TotalsOf(const SimulationTotals& t) {
    return {t.primary, t.primaryDouble, t.secondary, t.secondaryDouble, t.total, t.attackSteps};
}

// One hand, always hitting, with its swings stamped. Delays are in tenths of a second.
SimulationInput Basic(int minutes, int seconds, int rightDelay) {
    SimulationInput in;
    in.level = kLevel;
    in.rightDelay = rightDelay;
    in.rightDamage = kRightDamage;
    in.chanceToHit = kAlwaysHits;
    in.minutes = minutes;
    in.seconds = seconds;
    in.damageMultiplier = kMultiplier;
    in.showTime = true;
    return in;
}

// The golden run: both hands, with double attack and dual wield and every roll near even, over
// ten seconds. The primary hand swings every 1.5 s; the secondary one every 2 s when its dual
// wield roll passes: its roll at 4.0 fails and logs nothing, yet it swings again at 6.0. Every
// kind of line shows, in steps of the primary hand alone (1.5, 3.0 ...), of the secondary one
// alone (2.0, 8.0 and 10.0, a step the summed clock still runs) and of both (0.0, 6.0).
constexpr std::uint32_t kGoldenSeed = 7;

SimulationInput GoldenInput() {
    SimulationInput in;
    in.level = kLevel;
    in.rightDelay = 15;
    in.leftDelay = 20;
    in.rightDamage = 8;  // with the multiplier: hits of 1 to 17
    in.leftDamage = 5;   // hits of 1 to 11
    in.doubleAttack = true;
    in.doubleAttackSkill = 200;  // plus the level: 50 per cent
    in.dualWield = true;
    in.dualWieldSkill = 250;  // plus the level: 50 per cent
    in.chanceToHit = 60;
    in.seconds = 10;
    in.damageMultiplier = kMultiplier;
    in.showTime = true;
    return in;
}

const std::string kGoldenPath =
    std::string(MORVANE_SOURCE_DIR) + "/tests/rules/golden/simulation-both-hands.txt";

const char* const kGoldenHeader[] = {
    "# A pinned run of the simulation engine: its six totals, then its log as FormatLogLine",
    "# writes it, one line each. The inputs and the seed are GoldenInput() and kGoldenSeed in",
    "# tests/rules/SimulationEngineTest.cpp. After a deliberate change of the engine, rewrite",
    "# it with MORVANE_UPDATE_GOLDEN=1 build/tests/morvane_rules_tests --gtest_filter='*Golden*'",
    "# and read the change.",
};

// What the golden file holds, without its header.
Texts GoldenText(const SimulationResult& result) {
    const SimulationTotals& t = result.totals;
    Texts text = {
        "primary: " + std::to_string(t.primary),
        "primary double: " + std::to_string(t.primaryDouble),
        "secondary: " + std::to_string(t.secondary),
        "secondary double: " + std::to_string(t.secondaryDouble),
        "total: " + std::to_string(t.total),
        "attack steps: " + std::to_string(t.attackSteps),
        "log:",
    };
    const Texts log = Lines(result);
    text.insert(text.end(), log.begin(), log.end());
    return text;
}

// The golden file's lines but its "#" header; none if it cannot be read.
Texts ReadGolden() {
    std::ifstream file(kGoldenPath);
    Texts lines;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind('#', 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

void WriteGolden(const Texts& text) {
    std::ofstream file(kGoldenPath);
    for (const char* line : kGoldenHeader) {
        file << line << '\n';
    }
    for (const std::string& line : text) {
        file << line << '\n';
    }
}

// A line diff for the failure message: "-" marks a line only the golden file has, "+" one only
// the run wrote, and two unchanged lines of context stand around each change.
std::string LineDiff(const Texts& expected, const Texts& actual) {
    const std::size_t n = expected.size();
    const std::size_t m = actual.size();
    // common[i][j]: the length of the longest common subsequence of expected[i..], actual[j..].
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    struct Row {
        char mark;
        std::string text;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0, j = 0; i < n || j < m;) {
        if (i < n && j < m && expected[i] == actual[j]) {
            rows.push_back({' ', expected[i++]});
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            rows.push_back({'-', expected[i++]});
        } else {
            rows.push_back({'+', actual[j++]});
        }
    }
    constexpr std::size_t kContext = 2;
    std::string diff;
    bool skipped = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t from = k >= kContext ? k - kContext : 0;
        const std::size_t to = std::min(rows.size(), k + kContext + 1);
        const bool nearAChange = std::any_of(rows.begin() + from, rows.begin() + to,
                                             [](const Row& row) { return row.mark != ' '; });
        if (!nearAChange) {
            skipped = true;
            continue;
        }
        if (skipped) {
            diff += "  ...\n";
            skipped = false;
        }
        diff += rows[k].mark;
        diff += ' ';
        diff += rows[k].text.empty() ? "(blank line)" : rows[k].text;
        diff += '\n';
    }
    return diff;
}

TEST(SimulationEngineTest, GoldenRunOfBothHandsWithDoubleAttackAndDualWield) {
    const Texts actual = GoldenText(RunSimulation(GoldenInput(), kGoldenSeed));
    if (std::getenv("MORVANE_UPDATE_GOLDEN") != nullptr) {
        WriteGolden(actual);
        GTEST_SKIP() << "rewrote " << kGoldenPath;
    }
    const Texts expected = ReadGolden();
    ASSERT_FALSE(expected.empty()) << "cannot read " << kGoldenPath;
    EXPECT_TRUE(actual == expected) << kGoldenPath << " differs from the run:\n"
                                    << LineDiff(expected, actual);
}

TEST(RandomGeneratorTest, SeedOneGivesTheKnownFirstDraws) {
    RandomGenerator random(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(random.Draw());
    }
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(SimulationEngineTest, NoLengthRunsNoStep) {
    const struct {
        const char* name;
        int minutes, seconds;
    } cases[] = {
        {"no time", 0, 0},
        {"negative seconds", 0, -5},
        {"negative minutes", -1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationInput in = Basic(c.minutes, c.seconds, 30);
        in.dualWield = in.doubleAttack = true;
        const SimulationResult result = RunSimulation(in, kAnySeed);
        EXPECT_EQ(Lines(result), (Texts{"", "End of Simulation."}));
        EXPECT_EQ(TotalsOf(result.totals), (std::array<int, 6>{}));
    }
}

TEST(SimulationEngineTest, SwingTimesFollowTheDelays) {
    const struct {
        const char* name;
        int seconds;
        int delay;  // tenths of a second
        Texts stamps;
    } cases[] = {
        {"every 3 s", 5, 30, {"Time:  0:00.0", "Time:  0:03.0"}},
        {"every 2.5 s", 5, 25, {"Time:  0:00.0", "Time:  0:02.5", "Time:  0:05.0"}},
        {"no delay swings once", 5, 0, {"Time:  0:00.0"}},
        {"a negative delay swings once", 5, -10, {"Time:  0:00.0"}},
        {"2 s run 20 steps: 0.0 to 1.9", 2, 10, {"Time:  0:00.0", "Time:  0:01.0"}},
        {"1 s runs 11 steps: 0.0 to 1.0", 1, 10, {"Time:  0:00.0", "Time:  0:01.0"}},
        {"past a minute", 75, 350, {"Time:  0:00.0", "Time:  0:35.0", "Time:  1:10.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stamps(Lines(RunSimulation(Basic(0, c.seconds, c.delay), kAnySeed))), c.stamps);
    }
}

TEST(SimulationEngineTest, StepsCountedByTheSummedClock) {
    // A delay of one tenth swings in every step, so every step counts.
    constexpr int kEveryStep = 1;
    const struct {
        const char* name;
        int minutes, seconds, steps;
        const char* lastStamp;
    } cases[] = {
        {"2 min: the clock reaches 120.0 a hair short", 2, 0, 1201, "Time:  2:00.0"},
        {"2 s: the clock passes 2.0 a hair over", 0, 2, 20, "Time:  0:01.9"},
        {"1 s: the clock reaches 1.0 a hair short", 0, 1, 11, "Time:  0:01.0"},
        {"3 s: over", 0, 3, 30, "Time:  0:02.9"},
        {"5 s: short", 0, 5, 51, "Time:  0:05.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SimulationResult result =
            RunSimulation(Basic(c.minutes, c.seconds, kEveryStep), kAnySeed);
        EXPECT_EQ(result.totals.attackSteps, c.steps);
        EXPECT_EQ(Stamps(Lines(result)).back(), c.lastStamp);
    }
}

TEST(SimulationEngineTest, DefaultFightWithDelayThirty) {
    const Texts lines = Lines(RunSimulation(Basic(2, 0, 30), kAnySeed));
    EXPECT_EQ(CountOf(lines, "(P)"), 41);  // 0.0, 3.0 ... 120.0
    EXPECT_EQ(Stamps(lines).back(), "Time:  2:00.0");
    // The last step swung: its blank line, then the closing one.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 5], "Time:  2:00.0");
    EXPECT_EQ(Texts(lines.end() - 3, lines.end()), (Texts{"", "", "End of Simulation."}));
}

TEST(SimulationEngineTest, ChancesFromSkillPlusLevel) {
    const struct {
        const char* name;
        int (*chance)(int skill, int level);
        int skill, level, expected;
    } cases[] = {
        {"double attack, a fifth", DoubleAttackChance, 200, 0, 40},
        // 145 x 0.002 x 100 is 28.999... in double precision: truncated, not a fifth.
        {"double attack 145 falls short", DoubleAttackChance, 145, 0, 28},
        {"double attack 290 falls short", DoubleAttackChance, 290, 0, 57},
        {"double attack 580 falls short", DoubleAttackChance, 580, 0, 115},
        {"skill and level add first", DoubleAttackChance, 100, 45, 28},
        {"no overflow of the sum", DoubleAttackChance, 2147483647, 2147483647, 858993458},
        {"dual wield, a sixth truncated", DualWieldChance, 100, 0, 16},
        {"dual wield 150", DualWieldChance, 150, 0, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.chance(c.skill, c.level), c.expected);
    }
    // Apart from those three, the double attack chance is a fifth and the dual wield one a
    // sixth, truncated.
    for (int sum = 0; sum <= 1000; ++sum) {
        if (sum == 145 || sum == 290 || sum == 580) {
            continue;
        }
        EXPECT_EQ(DoubleAttackChance(sum, 0), sum / 5) << sum;
    }
    for (int sum = 0; sum <= 2000; ++sum) {
        EXPECT_EQ(DualWieldChance(sum, 0), sum / 6) << sum;
    }
}

TEST(SimulationEngineTest, StepWithOnlyAFailedDualWieldRollLogsNothing) {
    constexpr int kOnlyAtTheStart = 1000;  // the primary hand swings only at 0.0
    SimulationInput in = Basic(0, 5, kOnlyAtTheStart);
    in.level = 0;
    in.leftDelay = 10;
    in.dualWield = true;  // skill 0 and level 0: every roll fails
    const SimulationResult result = RunSimulation(in, kAnySeed);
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
    in.dualWieldSkill = kAlwaysSkill;
    in.doubleAttack = true;
    in.doubleAttackSkill = kAlwaysSkill;
    const SimulationResult result = RunSimulation(in, kAnySeed);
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
    const SimulationResult tenMinutes = RunSimulation(in, 77);
    int low = kLargestHit;
    int high = 0;
    for (const LogRecord& r : tenMinutes.log) {
        if (r.kind == LogRecord::Hit) {
            low = std::min(low, r.value);
            high = std::max(high, r.value);
        } else {
            ASSERT_NE(r.kind, LogRecord::Miss) << "a chance to hit of 100 always hits";
        }
    }
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, kLargestHit);

    const struct {
        const char* name;
        int multiplier, damage;
    } ones[] = {
        {"no damage", 2, 0},
        {"a largest hit of 0", 1, -1},
        {"a negative multiplier", -1, 1},
        {"a product that wraps to 0", 65536, 65536},
    };
    for (const auto& c : ones) {
        SCOPED_TRACE(c.name);
        in.damageMultiplier = c.multiplier;
        in.rightDamage = c.damage;
        in.minutes = 0;
        in.seconds = 5;
        const SimulationResult result = RunSimulation(in, kAnySeed);
        EXPECT_EQ(result.totals.primary, result.totals.attackSteps) << "every hit does 1";
    }
}

TEST(SimulationEngineTest, ChanceToHitOutsideTheRangeActsAsAPlainNumber) {
    SimulationInput in = Basic(1, 0, 10);
    in.chanceToHit = 0;
    const Texts misses = Lines(RunSimulation(in, kAnySeed));
    // The summed clock passes 60 by a hair, so the steps run from 0.0 to 59.9.
    EXPECT_EQ(CountOf(misses, "You missed! (P)"), 60);
    in.chanceToHit = 101;
    EXPECT_EQ(CountOf(Lines(RunSimulation(in, kAnySeed)), "You missed! (P)"), 0);
}

TEST(SimulationEngineTest, SameSeedSameLog) {
    constexpr std::uint32_t kSeed = 1'700'000'000u;
    SimulationInput in = Basic(2, 0, 23);
    in.chanceToHit = 55;
    in.doubleAttack = true;
    in.doubleAttackSkill = 150;
    const SimulationResult a = RunSimulation(in, kSeed);
    const SimulationResult b = RunSimulation(in, kSeed);
    EXPECT_EQ(Lines(a), Lines(b));
    EXPECT_NE(Lines(a), Lines(RunSimulation(in, kSeed + 1)));
}

TEST(SimulationEngineTest, StepCount) {
    const struct {
        const char* name;
        int minutes, seconds;
        std::int64_t steps;
    } cases[] = {
        {"two minutes", 2, 0, 1201},
        {"no time", 0, 0, 0},
        {"negative", -1, 0, 0},
        {"past 32 bits without overflow", 35791394, 60, 21474837001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepCount(c.minutes, c.seconds), c.steps);
    }
}

TEST(SimulationEngineTest, LogBoundHoldsTightly) {
    SimulationInput in = Basic(3, 0, 1);
    in.leftDelay = 1;
    in.dualWield = in.doubleAttack = true;
    in.dualWieldSkill = in.doubleAttackSkill = kAlwaysSkill;
    const SimulationResult result = RunSimulation(in, kAnySeed);
    const auto lines = static_cast<std::int64_t>(result.log.size());
    // Every step stamps and swings both hands twice: the run comes close to the bound.
    EXPECT_LE(lines, MaxLogLines(in));
    EXPECT_GE(lines, MaxLogLines(in) - 2);
}

}  // namespace
