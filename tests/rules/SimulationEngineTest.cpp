#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rules/RandomGenerator.h"
#include "rules/SimulationEngine.h"
#include "support/Levels.h"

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

std::array<std::int64_t, 6> TotalsOf(const SimulationTotals& t) {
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
        EXPECT_EQ(TotalsOf(result.totals), (std::array<std::int64_t, 6>{}));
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
        // The largest skill with the highest level: the sum 2147483697 passes 32 bits.
        {"double attack at the 32-bit limit", DoubleAttackChance, INT_MAX, kHighestLevel,
         429496739},
        {"dual wield at the 32-bit limit", DualWieldChance, INT_MAX, kHighestLevel, 357913949},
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

// The divisor is multiplier x damage + 1 in 64 bits, never a wrapped 32-bit product: a
// divisor of 2^32 - 1 must not act as -1 and make every hit 1.
TEST(SimulationEngineTest, DamageDivisorIsTakenIn64Bits) {
    const struct {
        const char* name;
        int multiplier, damage;
        int divisor;
    } cases[] = {
        {"the usual 2 x 10 + 1", 2, 10, 21},
        {"a largest hit of -1 leaves 0: it hits for 1", 1, -2, 1},
        {"a negative divisor acts as its size", 1, -11, 10},
        {"the draws' last value", 2, 16383, 32767},
        {"exactly the draws", 1, 32767, 32768},
        {"one past the draws", 2, 16384, 32768},
        {"2^31 - 1", 2, 1073741823, 32768},
        {"2^31, past 32 signed bits", 1, INT_MAX, 32768},
        {"2^31 + 1", 2, 1073741824, 32768},
        {"2^32 - 1, which 32 bits wrap to -1", 2, INT_MAX, 32768},
        {"2^32 + 1, which 32 bits wrap to 1", 65536, 65536, 32768},
        {"-(2^32) + 1", -2, INT_MAX, 32768},
        {"the largest product", INT_MIN, INT_MIN, 32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DamageDivisor(c.multiplier, c.damage), c.divisor);
    }

    // Every divisor past the draws deals the draw itself plus one: the same fight, hit for hit,
    // as a divisor just past them.
    SimulationInput in = Basic(0, 30, 10);
    in.damageMultiplier = 2;
    in.rightDamage = 20000;
    const SimulationResult reference = RunSimulation(in, kAnySeed);
    EXPECT_GT(reference.totals.primary, reference.totals.attackSteps * 1000);
    for (const auto& c : cases) {
        if (c.divisor != 32768) {
            continue;
        }
        SCOPED_TRACE(c.name);
        in.damageMultiplier = c.multiplier;
        in.rightDamage = c.damage;
        const SimulationResult result = RunSimulation(in, kAnySeed);
        EXPECT_EQ(TotalsOf(result.totals), TotalsOf(reference.totals));
        EXPECT_EQ(Lines(result), Lines(reference));
    }
}

// The longest fight the Simulate button accepts, a swing in every step, every swing a hit of
// up to the largest damage: its totals pass 2^31 many times over and stay whole.
TEST(SimulationEngineTest, TheLargestAcceptedFightKeepsItsTotalsWhole) {
    SimulationInput in = Basic(0, 0, 1);
    in.showTime = false;
    in.damageMultiplier = 2;
    in.rightDamage = INT_MAX;
    // A swing line and a blank line a step: the log's bound is reached at about 55,924 min.
    in.minutes = 55924;
    while (CanSimulate(in)) {
        ++in.minutes;
    }
    --in.minutes;
    for (in.seconds = 0; in.seconds < 60; ++in.seconds) {
        if (!CanSimulate(in)) {
            break;
        }
    }
    --in.seconds;
    ASSERT_TRUE(CanSimulate(in));
    const std::int64_t steps = StepCount(in.minutes, in.seconds);
    EXPECT_GT(steps, kMaxLogLines / 2 - 100);

    // Each step: the roll to hit, which passes, then the damage, the draw plus one.
    RandomGenerator random(kAnySeed);
    std::int64_t expected = 0;
    for (std::int64_t i = 0; i < steps; ++i) {
        random.Draw();
        expected += random.Draw() + 1;
    }
    const SimulationTotals totals = RunSimulationTotals(in, kAnySeed);
    EXPECT_EQ(totals.attackSteps, steps);
    EXPECT_EQ(totals.primary, expected);
    EXPECT_EQ(totals.total, expected);
    EXPECT_GT(totals.total, std::int64_t{INT_MAX} * 100);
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

// The summed clock and due times, one addition at a time, as the run adds them.
std::vector<SummedTerms> AddedOneByOne(double increment, const std::vector<double>& limits) {
    std::vector<SummedTerms> found;
    SummedTerms terms;
    double sum = 0.0;
    for (double limit : limits) {  // ascending
        for (; sum < limit; sum += increment) {
            ++terms.count;
            terms.last = sum;
        }
        found.push_back(terms);
    }
    return found;
}

TEST(SimulationEngineTest, SummedTermsMatchTheAdditionsOneByOne) {
    // Limits around every binade's end up to 2^19 s, and plain lengths between.
    std::vector<double> limits = {0, 0.05, 0.1, 0.25, 0.3, 1, 2, 3, 5, 120};
    for (double edge = 0.5; edge <= 524288; edge *= 2) {
        for (double offset : {-0.2, -0.05, 0.0, 0.05, 0.1, 0.35}) {
            limits.push_back(edge + offset);
        }
        limits.push_back(edge * 1.5 + 0.3);
    }
    std::sort(limits.begin(), limits.end());
    const struct {
        const char* name;
        double increment;
    } cases[] = {
        {"the clock", 0.1},       {"delay 2", 2 * 0.1},
        {"delay 3", 3 * 0.1},     {"delay 7", 7 * 0.1},
        {"delay 13", 13 * 0.1},   {"delay 25, an exact increment", 25 * 0.1},
        {"delay 123", 123 * 0.1}, {"delay 99999", 99999 * 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SummedTerms> expected = AddedOneByOne(c.increment, limits);
        for (std::size_t i = 0; i < limits.size(); ++i) {
            SCOPED_TRACE(limits[i]);
            const SummedTerms terms = SummedTermsBelow(c.increment, limits[i]);
            EXPECT_EQ(terms.count, expected[i].count);
            if (terms.count > 0) {
                EXPECT_EQ(terms.last, expected[i].last);
            }
        }
    }
}

TEST(SimulationEngineTest, StepCount) {
    const struct {
        const char* name;
        int minutes, seconds;
        std::int64_t steps;
    } cases[] = {
        {"two minutes", 2, 0, 1201},
        {"1 s: the clock reaches 1.0 a hair short", 0, 1, 11},
        {"2 s: the clock passes 2.0 a hair over", 0, 2, 20},
        {"no time", 0, 0, 0},
        {"negative", -1, 0, 0},
        // Counted one addition at a time, once: over days the summed clock drifts from whole
        // tenths, and the steps are no longer the length in tenths.
        {"the longest fight that runs", 3579139, 24, 2147483721},
        {"past 32 bits without overflow", 35791394, 60, 21474845433},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepCount(c.minutes, c.seconds), c.steps);
    }
}

// A fight of this length logs a few lines: one hand, due only at the start.
SimulationInput OneSwing(int minutes, int seconds) {
    SimulationInput in = Basic(minutes, seconds, INT_MAX);
    in.showTime = false;
    return in;
}

// The longest fight that fits, 2,147,483,721 steps, with hands due seldom: the right one every
// 100,000,000 s, the left one first at 214,748,300 s, 30 s before the end. The summed clock
// skips none of their ticks (it skips ticks only below step 700,000,000), so each swings at
// its due ticks, stamped with them.
TEST(SimulationEngineTest, TheLongestFightThatFitsSwingsToItsEnd) {
    SimulationInput in = Basic(3579139, 24, 1'000'000'000);
    in.dualWield = true;
    in.dualWieldSkill = kAlwaysSkill;
    in.leftDelay = 2'147'483'000;
    in.leftDamage = 3;
    ASSERT_TRUE(CanSimulate(in));
    const SimulationResult result = RunSimulation(in, kAnySeed);
    EXPECT_EQ(Stamps(Lines(result)), (Texts{"Time:  0:00.0", "Time: 1666666:40.0",
                                            "Time: 3333333:20.0", "Time: 3579138:20.0"}));
    EXPECT_EQ(CountOf(Lines(result), "(P)"), 3);
    EXPECT_EQ(CountOf(Lines(result), "(S)"), 2);  // at 0.0 and near the end
    EXPECT_EQ(result.totals.attackSteps, 4);
    EXPECT_EQ(TotalsOf(RunSimulationTotals(in, kAnySeed)), TotalsOf(result.totals));
}

TEST(SimulationEngineTest, RefusesFightsWhoseTicksDoNotFit) {
    // The last step's tick must stay below the largest int: 3579139 min 24 s ends at tick
    // 2147483639, a second more would end at 2147483649.
    const struct {
        const char* name;
        int minutes, seconds;
        bool fits;
    } cases[] = {
        {"the last length that runs", 3579139, 24, true},
        {"the first length refused", 3579139, 25, false},
        {"the last whole minute", 3579139, 0, true},
        {"the first whole minute refused", 3579140, 0, false},
        {"the same length in seconds alone", 0, 214748365, false},
        {"the largest entries", INT_MAX, INT_MAX, false},
        {"no time", 0, 0, true},
        {"the smallest entries", INT_MIN, INT_MIN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TicksFit(c.minutes, c.seconds), c.fits);
        const SimulationInput in = OneSwing(c.minutes, c.seconds);
        EXPECT_EQ(CanSimulate(in), c.fits);
        if (!c.fits) {
            // Clamped ticks would make the hand swing in every step: the bound still holds.
            EXPECT_GE(MaxLogLines(in), 2 * StepCount(c.minutes, c.seconds));
        }
    }
}

TEST(SimulationEngineTest, LogBoundCoversEveryRun) {
    constexpr int kNever = 0;   // skill 0 at level 0: a chance of 0
    constexpr int kHalf = 250;  // with the level: 60 per cent double attack, 50 dual wield
    struct Row {
        const char* name;
        int minutes, seconds;
        int rightDelay, leftDelay;
        int doubleAttackSkill;  // -1: double attack off
        int dualWieldSkill;     // -1: dual wield off
        bool showTime;
        bool tight;  // every roll passes: the bound is the real count
    };
    const Row rows[] = {
        {"no time", 0, 0, 1, 1, kAlwaysSkill, kAlwaysSkill, true, true},
        {"one hand every step", 3, 0, 1, 0, -1, -1, true, true},
        {"one hand, no stamps", 3, 0, 1, 0, -1, -1, false, true},
        {"one hand every 3 s", 0, 5, 30, 0, -1, -1, true, true},
        {"every 2.5 s, a swing at the very end", 0, 5, 25, 0, -1, -1, true, true},
        {"2 s ends a hair over, before the third swing", 0, 2, 10, 0, -1, -1, true, true},
        {"1 s ends a hair short, after the second swing", 0, 1, 10, 0, -1, -1, true, true},
        {"delay 0", 0, 30, 0, 0, kAlwaysSkill, -1, true, true},
        {"negative delays", 0, 30, -5, -7, kAlwaysSkill, kAlwaysSkill, true, false},
        {"both hands every step, every line", 3, 0, 1, 1, kAlwaysSkill, kAlwaysSkill, true, true},
        {"both hands, odd delays", 2, 0, 3, 7, kAlwaysSkill, kAlwaysSkill, true, false},
        {"left delay 0 with dual wield", 1, 0, 4, 0, kAlwaysSkill, kAlwaysSkill, true, false},
        {"dual wield that never passes", 1, 0, 7, 1, kAlwaysSkill, kNever, true, true},
        {"double attack that never passes", 1, 0, 4, 6, kNever, kAlwaysSkill, false, false},
        {"rolls at even odds", 10, 0, 3, 2, kHalf, kHalf, true, false},
        // Past 3.6 days the summed clock falls behind and a tick comes twice.
        {"a fight past the first repeated tick", 5220, 0, 3, 0, -1, -1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimulationInput in = Basic(row.minutes, row.seconds, row.rightDelay);
        in.level = row.doubleAttackSkill == kNever || row.dualWieldSkill == kNever ? 0 : kLevel;
        in.leftDelay = row.leftDelay;
        in.doubleAttack = row.doubleAttackSkill >= 0;
        in.doubleAttackSkill = std::max(row.doubleAttackSkill, 0);
        in.dualWield = row.dualWieldSkill >= 0;
        in.dualWieldSkill = std::max(row.dualWieldSkill, 0);
        in.showTime = row.showTime;
        const std::int64_t bound = MaxLogLines(in);
        // Rolls at even odds log differently for every seed; the others, the same.
        const bool evenOdds = row.doubleAttackSkill == kHalf || row.dualWieldSkill == kHalf;
        for (std::uint32_t seed = 1; seed <= (evenOdds ? 5u : 1u); ++seed) {
            const auto lines = static_cast<std::int64_t>(RunSimulation(in, seed).log.size());
            EXPECT_LE(lines, bound) << "seed " << seed;
            if (row.tight) {
                EXPECT_EQ(lines, bound) << "seed " << seed;
            }
        }
    }
}

// The steps at which a hand is due are what a run costs (it passes over the others), so the
// progress window is decided on them. The bound is exact for whole delays in these fights.
TEST(SimulationEngineTest, DueStepsBoundWhatARunCosts) {
    struct Row {
        std::string_view name;
        int minutes;
        int seconds;
        int rightDelay;
        bool dualWield;
        int leftDelay;
        std::int64_t dueSteps;
    };
    const Row rows[] = {
        {"no length", 0, 0, 30, true, 1, 0},
        {"one hand every 3 s for 2 min: ticks 0, 30 ... 1200", 2, 0, 30, false, 1, 41},
        {"the left hand is not looked at with dual wield off", 2, 0, 30, false, 7, 41},
        {"the left hand due in every step: every step", 2, 0, 30, true, 1, 1201},
        {"both hands apart: 41 + 18", 2, 0, 30, true, 70, 59},
        {"a delay of 0 is due at the start only", 2, 0, 0, false, 1, 1},
        {"the longest fight, one hand due three times", 3579139, 24, 999999999, false, 1, 3},
        {"the longest fight, the left hand in every step", 3579139, 24, 999999999, true, 1,
         2147483721},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimulationInput in = Basic(row.minutes, row.seconds, row.rightDelay);
        in.dualWield = row.dualWield;
        in.dualWieldSkill = 0;
        in.level = 0;  // a dual wield roll that never passes costs its steps all the same
        in.leftDelay = row.leftDelay;
        EXPECT_EQ(MaxDueSteps(in), row.dueSteps);
    }
}

TEST(SimulationEngineTest, ProgressIsPublishedAndTheResultUnchanged) {
    SimulationInput in = GoldenInput();
    in.minutes = 30;
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> stepsDone{-1};
    const std::optional<SimulationResult> followed =
        RunSimulation(in, kGoldenSeed, WorkProgress{&cancel, &stepsDone});
    ASSERT_TRUE(followed.has_value());
    const SimulationResult direct = RunSimulation(in, kGoldenSeed);
    EXPECT_EQ(Lines(*followed), Lines(direct));
    EXPECT_EQ(TotalsOf(followed->totals), TotalsOf(direct.totals));
    EXPECT_EQ(stepsDone.load(), StepCount(in.minutes, in.seconds));
}

TEST(SimulationEngineTest, CancelStopsTheRunAtItsNextCheck) {
    // Long enough to run for seconds unless cancelled: a dual wield roll in every step, which
    // never passes (skill and level 0), so the log stays short.
    SimulationInput in = OneSwing(3579139, 0);
    in.level = 0;
    in.dualWield = true;
    in.leftDelay = 1;
    std::atomic<bool> cancel{true};
    std::atomic<std::int64_t> stepsDone{0};
    EXPECT_FALSE(RunSimulation(in, kAnySeed, WorkProgress{&cancel, &stepsDone}));
    EXPECT_EQ(stepsDone.load(), kStepsPerProgressCheck);

    // From another thread, while it runs.
    cancel = false;
    stepsDone = 0;
    std::optional<SimulationResult> result;
    std::thread run([&] {
        result = RunSimulation(in, kAnySeed, WorkProgress{&cancel, &stepsDone});
    });
    // A guard, not a measure: a run that never reports must not hang the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stepsDone.load() == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    EXPECT_GT(stepsDone.load(), 0);
    cancel = true;
    run.join();
    EXPECT_FALSE(result.has_value());
    EXPECT_LT(stepsDone.load(), StepCount(in.minutes, in.seconds));
}

}  // namespace
