// The figures' texts of the Fight Statistics window, which the What If window shares: the
// mean, the damage per second, the spread and the ranking's rows, each from statistics whose
// texts are worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/StatisticsText.h"
#include "rules/FightStatistics.h"
#include "rules/RankingRounds.h"

namespace {

using Totals = std::vector<std::int64_t>;

constexpr int kTwoMinutes = 120;  // seconds

// The sum the exact texts are taken from: in 64 bits, whatever the totals.
TEST(StatisticsTextTest, MeanAndDamagePerSecondAreExactRatiosOfTheSum) {
    const struct {
        const char* name;
        Totals totals;
        int seconds;
        std::int64_t sum;
        const char* mean;
        const char* damagePerSecond;
    } cases[] = {
        {"no totals", {}, 120, 0, "0.0", "-"},
        {"a tie of the mean",
         {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         10,
         23,
         "1.2",
         "0.12"},
        {"negative totals", {-3, 1, -7, 4}, 4, -5, "-1.3", "-0.31"},
        {"past 32 bits",
         {INT_MAX, INT_MAX, INT_MAX},
         7,
         3 * std::int64_t{INT_MAX},
         "2147483647.0",
         "306783378.14"},
        {"below 32 bits",
         {INT_MIN, INT_MIN},
         1,
         2 * std::int64_t{INT_MIN},
         "-2147483648.0",
         "-2147483648.00"},
        {"the widest range", {INT_MIN, -1, 0, INT_MAX}, 60, -2, "-0.5", "-0.01"},
        {"totals of a 40,000-minute fight, each past 32 bits",
         {4'000'000'000, 5'000'000'001},
         2'400'000,
         9'000'000'001,
         "4500000000.5",
         "1875.00"},
        {"no length", {5, 6}, 0, 11, "5.5", "-"},
        {"a negative length", {5, 6}, -5, 11, "5.5", "-"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const FightStatistics s = Summarize(row.totals, row.seconds);
        EXPECT_EQ(s.sum, row.sum);
        EXPECT_EQ(s.fightSeconds, row.seconds);
        EXPECT_EQ(MeanText(s), row.mean);
        EXPECT_EQ(DamagePerSecondText(s), row.damagePerSecond);
    }
}

// Sums of a million totals past 64 bits: the texts are their exact ratios still.
TEST(StatisticsTextTest, SumsPast64BitsGiveExactTexts) {
    constexpr std::int64_t kLargestTotal = std::int64_t{1} << 48;
    FightSums sums;
    for (int i = 0; i < 1'000'000; ++i) {
        sums.Add(kLargestTotal - (i % 2));
    }
    const FightStatistics s = SummarizeSums(sums, 3600);
    EXPECT_EQ(MeanText(s), "281474976710655.5");
    EXPECT_EQ(DamagePerSecondText(s), "78187493530.74");
}

// The deviation and the interval of the mean need two fights: of one they say nothing.
TEST(StatisticsTextTest, SpreadTextsNeedTwoFights) {
    const struct {
        const char* name;
        Totals totals;
        const char* deviation;
        const char* interval;
    } cases[] = {
        {"no totals", {}, "-", "-"},
        {"one total", {41}, "-", "-"},
        {"two alike", {41, 41}, "0.0", "\u00b1 0.0"},
        // s = sqrt(1800) = 42.43; 1.96 s / sqrt(2) = 58.8.
        {"two apart", {100, 160}, "42.4", "\u00b1 58.8"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const FightStatistics s = Summarize(row.totals, 120);
        EXPECT_EQ(DeviationText(s), row.deviation);
        EXPECT_EQ(IntervalText(s), row.interval);
    }
}

// Totals of `count` fights: `high` of them `value + 1`, the rest `value`.
std::vector<std::int64_t> TotalsOf(int count, int value, int high) {
    std::vector<std::int64_t> totals(static_cast<std::size_t>(count), value);
    std::fill(totals.begin(), totals.begin() + high, value + 1);
    return totals;
}

TEST(StatisticsTextTest, RankingRowText) {
    const struct {
        const char* name;
        std::vector<std::int64_t> totals;
        int seconds;
        int damage, delay;
        const char* weaponName;
        const char* text;
    } cases[] = {
        // Mean 130, s = sqrt(1800), the total's interval 1.96 x 30 = 58.8: over 120 s the DPS
        // is 260 / 240 = 1.083 and its interval 0.49.
        {"beside the DPS, the DPS's own interval",
         {100, 160},
         kTwoMinutes,
         20,
         30,
         "Rusty Sword",
         "1.08\t\u00b1 0.49\t20/30\tRusty Sword"},
        {"no length: the mean total ranks, beside the total's interval",
         {100, 160},
         0,
         5,
         20,
         "Club",
         "-\t\u00b1 58.8\t5/20\tClub"},
        // 7230 / (50 x 120) = 1.205 exactly; the double of 144.6 / 120 lies just below. The
        // interval, 1.96 x 0.495 / sqrt(50) / 120 = 0.0011, is shown by its first digit.
        {"an exact tie rounds away from zero", TotalsOf(50, 144, 30), kTwoMinutes, 3, 10, "Pin",
         "1.21\t\u00b1 0.001\t3/10\tPin"},
        // -23 / (20 x 10) = -0.115 exactly; the interval 1.96 x sqrt(2.55 / 19) / sqrt(20) /
        // 10 = 0.016.
        {"a negative tie", TotalsOf(20, -2, 17), 10, -4, 25, "Cursed",
         "-0.12\t\u00b1 0.02\t-4/25\tCursed"},
        {"one fight says nothing of the spread",
         {1481},
         kTwoMinutes,
         9,
         9,
         "Odd",
         "12.34\t-\t9/9\tOdd"},
        {"nor does one fight of no length", {7}, 0, 9, 9, "Odd", "-\t-\t9/9\tOdd"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        RankedCandidate ranked;
        ranked.statistics = Summarize(row.totals, row.seconds);
        ranked.candidate.right = ListedWeapon{"", row.weaponName, row.damage, row.delay, 1};
        EXPECT_EQ(RankingRowText(ranked), row.text);
    }
}

TEST(StatisticsTextTest, RankingRowTextOfPairsOfTheLeftHandAndOfRowsStoppedEarly) {
    const ListedWeapon rapier{"", "Rapier", 10, 24, 1};
    const ListedWeapon dagger{"", "Dagger", 5, 19, 1};
    const FightStatistics full = Summarize(std::vector<std::int64_t>{100, 160}, kTwoMinutes);
    const FightStatistics one = Summarize(std::vector<std::int64_t>{130}, kTwoMinutes);
    const struct {
        const char* name;
        RankedCandidate ranked;
        const char* text;
    } cases[] = {
        {"a pair: right + left",
         {{rapier, dagger, {}}, full, true},
         "1.08\t\u00b1 0.49\t10/24 + 5/19\tRapier + Dagger"},
        {"the left hand alone",
         {{std::nullopt, dagger, {}}, full, true},
         "1.08\t\u00b1 0.49\t5/19\tDagger"},
        {"stopped early: the fights it played",
         {{rapier, dagger, {}}, full, false},
         "1.08\t\u00b1 0.49\t10/24 + 5/19\tRapier + Dagger (2 fights)"},
        {"stopped early after many fights: their count grouped",
         {{rapier, std::nullopt, {}}, Summarize(TotalsOf(1024, 130, 512), kTwoMinutes), false},
         "1.09\t\u00b1 0.0003\t10/24\tRapier (1,024 fights)"},
        {"stopped after one fight",
         {{rapier, std::nullopt, {}}, one, false},
         "1.08\t-\t10/24\tRapier (1 fight)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RankingRowText(row.ranked), row.text);
    }
}

}  // namespace
