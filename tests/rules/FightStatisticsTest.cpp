#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "rules/FightSeeds.h"
#include "rules/FightStatistics.h"
#include "rules/RandomGenerator.h"

namespace {

using Totals = std::vector<std::int64_t>;
using Bins = std::array<int, kHistogramBins>;

constexpr double kTolerance = 1e-9;
constexpr int kLastBin = kHistogramBins - 1;

// Bins with these counts in these places, the rest empty.
Bins BinsWith(std::initializer_list<std::pair<int, int>> counts) {
    Bins bins{};
    for (const auto& [bin, count] : counts) {
        bins[static_cast<std::size_t>(bin)] = count;
    }
    return bins;
}

TEST(FightSeedsTest, Fmix32GivesMurmurHash3sFinalizer) {
    // Worked out apart from this code, step by step on 32-bit words.
    const struct {
        const char* name;
        std::uint32_t in, out;
    } cases[] = {
        {"zero is its own image", 0u, 0u},
        {"one", 1u, 0x514e28b7u},
        {"two", 2u, 0x30f4c306u},
        {"seven", 7u, 0x18c9aec4u},
        {"a thousand", 1000u, 0x66692658u},
        {"top bit only", 0x80000000u, 0x6d3c65a0u},
        {"all bits", 0xffffffffu, 0x81f16f39u},
        {"deadbeef", 0xdeadbeefu, 0x0de5c6a9u},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Fmix32(row.in), row.out);
    }
    static_assert(Fmix32(1u) == 0x514e28b7u, "usable at compile time");
}

TEST(FightSeedsTest, FightSeedHashesTheWrappingSum) {
    EXPECT_EQ(FightSeed(7u, 0u), Fmix32(7u));
    EXPECT_EQ(FightSeed(0u, 1000u), 0x66692658u);
    // 0xfffffffe + 3 wraps to 1.
    EXPECT_EQ(FightSeed(0xfffffffeu, 3u), 0x514e28b7u);
    // Neighbouring fights get unrelated seeds, not neighbouring ones.
    EXPECT_NE(FightSeed(5u, 1u) - FightSeed(5u, 0u), 1u);
}

TEST(FightStatisticsTest, SmallTablesWorkedByHand) {
    const struct {
        const char* name;
        Totals totals;
        int seconds;
        double mean, deviation, interval;
        int smallest;
        double median;
        int largest;
        std::optional<double> damagePerSecond;
        Bins bins;
    } cases[] = {
        // One fight: no spread to speak of.
        {"one fight", {7}, 10, 7, 0, 0, 7, 7, 7, 0.7, BinsWith({{0, 1}})},
        // Deviations of -3 and 3: s = sqrt(18 / 1); the interval 1.96 x s / sqrt(2) = 1.96 x 3.
        {"two fights",
         {4, 10},
         2,
         7,
         std::sqrt(18.0),
         5.88,
         4,
         7,
         10,
         3.5,
         BinsWith({{0, 1}, {kLastBin, 1}})},
        // Deviations 2, -2, 0: s = sqrt(8 / 2) = 2. The middle total, 3, lies at 2/4 of the
        // range: bin 10.
        {"three fights",
         {5, 1, 3},
         3,
         3,
         2,
         1.96 * 2 / std::sqrt(3.0),
         1,
         3,
         5,
         1.0,
         BinsWith({{0, 1}, {10, 1}, {kLastBin, 1}})},
        // Mean 5, squared deviations 1 + 9 + 1 + 1 = 12: s = 2, interval 1.96 x 2 / 2. The
        // two middle totals are both 6.
        {"ties in the middle",
         {6, 2, 6, 6},
         4,
         5,
         2,
         1.96,
         2,
         6,
         6,
         1.25,
         BinsWith({{0, 1}, {kLastBin, 3}})},
        {"all equal", {9, 9, 9, 9, 9}, 3, 9, 0, 0, 9, 9, 9, 3.0, BinsWith({{0, 5}})},
        // Wrapped sums make negative totals. Mean -1, squared deviations 4 + 4 + 36 + 36 = 80:
        // s = sqrt(80 / 3). Sorted -7 -3 1 5: median -1. Over the range of 12, -3 lies at
        // 4 x 20 / 12 = 6.7 (bin 6) and 1 at 8 x 20 / 12 = 13.3 (bin 13).
        {"negative totals",
         {-3, 1, -7, 5},
         4,
         -1,
         std::sqrt(80.0 / 3),
         1.96 * std::sqrt(80.0 / 3) / 2,
         -7,
         -1,
         5,
         -0.25,
         BinsWith({{0, 1}, {6, 1}, {13, 1}, {kLastBin, 1}})},
        {"no length, no damage per second",
         {3, 5},
         0,
         4,
         std::sqrt(2.0),
         1.96,
         3,
         4,
         5,
         std::nullopt,
         BinsWith({{0, 1}, {kLastBin, 1}})},
        {"a negative length is none either",
         {3},
         -5,
         3,
         0,
         0,
         3,
         3,
         3,
         std::nullopt,
         BinsWith({{0, 1}})},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const FightStatistics s = Summarize(row.totals, row.seconds);
        EXPECT_EQ(s.count, static_cast<int>(row.totals.size()));
        EXPECT_NEAR(s.mean, row.mean, kTolerance);
        EXPECT_NEAR(s.deviation, row.deviation, kTolerance);
        EXPECT_NEAR(s.interval, row.interval, kTolerance);
        EXPECT_EQ(s.smallest, row.smallest);
        EXPECT_EQ(s.median, row.median);
        EXPECT_EQ(s.largest, row.largest);
        ASSERT_EQ(s.damagePerSecond.has_value(), row.damagePerSecond.has_value());
        if (row.damagePerSecond) {
            EXPECT_NEAR(*s.damagePerSecond, *row.damagePerSecond, kTolerance);
        }
        EXPECT_EQ(s.bins, row.bins);
    }
}

TEST(FightStatisticsTest, NoTotalsGiveZeros) {
    const FightStatistics s = Summarize({}, 120);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.mean, 0);
    EXPECT_EQ(s.deviation, 0);
    EXPECT_EQ(s.smallest, 0);
    EXPECT_EQ(s.largest, 0);
    EXPECT_FALSE(s.damagePerSecond.has_value());
    EXPECT_EQ(s.bins, Bins{});
}

TEST(FightStatisticsTest, TheWidestRangeStaysExact) {
    // The range of two 32-bit totals needs 33 bits; the median's sum too.
    const Totals totals = {INT_MIN, -1, 0, INT_MAX};
    const FightStatistics s = Summarize(totals, 1);
    EXPECT_EQ(s.smallest, INT_MIN);
    EXPECT_EQ(s.largest, INT_MAX);
    EXPECT_EQ(s.median, -0.5);
    EXPECT_NEAR(s.mean, -0.5, kTolerance);
    // -1 lies at (2^31 - 1) x 20 / (2^32 - 1), just below 10; 0 at just above 10.
    EXPECT_EQ(s.bins, BinsWith({{0, 1}, {9, 1}, {10, 1}, {kLastBin, 1}}));
    const double halfRange = (4294967295.0) / 2;  // each end's distance from the mean
    EXPECT_NEAR(s.deviation, std::sqrt((2 * halfRange * halfRange + 2 * 0.25) / 3),
                s.deviation * 1e-12);

    const Totals top = {INT_MAX, INT_MAX - 1};
    EXPECT_EQ(Summarize(top, 1).median, INT_MAX - 0.5);
}

// A million totals of 2^48, the most a fight of fewer than 2^31 steps can deal, sum past 64
// bits and stay exact; a million of the most a fight with its log can deal keep an exact
// deviation; squares far past 128 bits still give one.
TEST(FightStatisticsTest, SumsOfTheLargestTotalsStayWhole) {
    constexpr std::int64_t kLargestTotal = std::int64_t{1} << 48;
    FightSums sums;
    for (int i = 0; i < 1'000'000; ++i) {
        sums.Add(kLargestTotal - (i % 2));
    }
    const FightStatistics s = SummarizeSums(sums, 3600);
    EXPECT_TRUE(s.sum == static_cast<__int128>(kLargestTotal) * 1'000'000 - 500'000);
    EXPECT_EQ(s.mean, 281474976710655.5);
    EXPECT_EQ(s.smallest, kLargestTotal - 1);
    EXPECT_EQ(s.largest, kLargestTotal);

    // 53,687,089 hits of 32,768: every line of the longest log a hit but the blank lines.
    constexpr std::int64_t kLargestLogged = std::int64_t{53'687'089} * 32'768;
    FightSums logged;
    for (int i = 0; i < 1'000'000; ++i) {
        logged.Add(kLargestLogged - (i % 2));
    }
    // Half a point either side of the mean: s = 0.5 sqrt(n / (n - 1)).
    EXPECT_DOUBLE_EQ(DeviationOfSums(logged), 0.5 * std::sqrt(1e6 / (1e6 - 1)));

    // Totals near 2^62: n Q passes 128 bits, and the deviation is taken in long double.
    constexpr std::int64_t kHuge = std::int64_t{1} << 62;
    constexpr std::int64_t kGap = std::int64_t{1} << 40;
    const FightStatistics huge = Summarize(Totals{kHuge, kHuge, kHuge, kHuge - kGap}, 1);
    // Three at d / 4 from the mean and one at 3 d / 4: a deviation of d / 2.
    EXPECT_NEAR(huge.deviation, static_cast<double>(kGap) / 2, static_cast<double>(kGap) * 1e-4);
}

TEST(FightStatisticsTest, HistogramBinsAreEqualWidthWithTheLargestInTheLast) {
    const struct {
        const char* name;
        int smallest, largest;
        std::vector<std::pair<int, int>> binOfTotal;
    } cases[] = {
        {"one total a bin", 0, 20, {{0, 0}, {1, 1}, {19, 19}, {20, kLastBin}}},
        {"two totals a bin", 100, 140, {{100, 0}, {101, 0}, {102, 1}, {139, 19}, {140, 19}}},
        {"fewer totals than bins", 0, 3, {{0, 0}, {1, 6}, {2, 13}, {3, kLastBin}}},
        {"negative range", -40, -20, {{-40, 0}, {-30, 10}, {-21, 19}, {-20, kLastBin}}},
        {"all equal", 5, 5, {{5, 0}}},
        {"the widest range", INT_MIN, INT_MAX, {{INT_MIN, 0}, {INT_MAX, kLastBin}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (const auto& [total, bin] : row.binOfTotal) {
            EXPECT_EQ(HistogramBin(total, row.smallest, row.largest), bin) << total;
        }
    }
}

// Many totals, against the textbook formulas: two passes for the deviation, a full sort for
// the median.
TEST(FightStatisticsTest, AgreesWithTwoPassesAndASort) {
    for (const int n : {999, 1000}) {
        SCOPED_TRACE(n);
        RandomGenerator random(static_cast<std::uint32_t>(n));
        Totals totals;
        for (int i = 0; i < n; ++i) {
            totals.push_back(1000 + random.Draw() % 500 - random.Draw() % 300);
        }
        const FightStatistics s = Summarize(totals, 120);

        const double mean = std::accumulate(totals.begin(), totals.end(), 0.0) / n;
        double squares = 0;
        for (const int t : totals) {
            squares += (t - mean) * (t - mean);
        }
        const double deviation = std::sqrt(squares / (n - 1));
        Totals sorted = totals;
        std::sort(sorted.begin(), sorted.end());
        const double median =
            n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;

        EXPECT_NEAR(s.mean, mean, 1e-9);
        EXPECT_NEAR(s.deviation, deviation, 1e-9);
        EXPECT_NEAR(s.interval, 1.96 * deviation / std::sqrt(n), 1e-9);
        EXPECT_EQ(s.median, median);
        EXPECT_EQ(s.smallest, sorted.front());
        EXPECT_EQ(s.largest, sorted.back());
        EXPECT_NEAR(*s.damagePerSecond, mean / 120, 1e-12);
        Bins bins{};
        for (const int t : totals) {
            const double at = (t - s.smallest) * double(kHistogramBins) / (s.largest - s.smallest);
            ++bins[std::min<std::size_t>(static_cast<std::size_t>(at), kLastBin)];
        }
        EXPECT_EQ(s.bins, bins);
        // The input is left as it was: the selection works on a copy.
        EXPECT_FALSE(std::is_sorted(totals.begin(), totals.end()));
    }
}

TEST(FightStatisticsTest, FightSecondsOfMinutesAndSeconds) {
    const struct {
        const char* name;
        int minutes, seconds, length;
    } cases[] = {
        {"two minutes", 2, 0, 120},
        {"seconds only", 0, 45, 45},
        {"nothing", 0, 0, 0},
        {"negative seconds shorten", 1, -30, 30},
        {"negative length stays negative", 0, -5, -5},
        {"clamped at the largest int", INT_MAX, 0, INT_MAX},
        {"clamped at the smallest int", INT_MIN, 0, INT_MIN},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FightSeconds(row.minutes, row.seconds), row.length);
    }
}

}  // namespace
