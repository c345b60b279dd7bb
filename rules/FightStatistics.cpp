#include "rules/FightStatistics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The 95 % interval of a normal mean: 1.96 standard errors either side.
constexpr double kInterval95 = 1.96;

}  // namespace

int HistogramBin(std::int64_t total, std::int64_t smallest, std::int64_t largest) {
    // In 128 bits: the range of two 64-bit totals needs 65, times the bins a few more.
    const __int128 range = static_cast<__int128>(largest) - smallest;
    if (range <= 0) {
        return 0;
    }
    const __int128 offset = static_cast<__int128>(total) - smallest;
    const __int128 bin = offset * kHistogramBins / range;
    // Only the largest total reaches the end of the range: it belongs to the last bin.
    return static_cast<int>(std::clamp<__int128>(bin, 0, kHistogramBins - 1));
}

int FightSeconds(int minutes, int seconds) {
    const std::int64_t length = static_cast<std::int64_t>(minutes) * 60 + seconds;
    return static_cast<int>(std::clamp<std::int64_t>(length, INT_MIN, INT_MAX));
}

double DeviationOfSums(const FightSums& sums) {
    if (sums.count < 2) {
        return 0.0;
    }
    const auto count = static_cast<double>(sums.count);
    // n Q - S^2 = n sum (t - mean)^2 >= 0, exactly, in 128 bits: n Q stays below 2^123 for
    // up to 2^20 totals of 2^41, the most a fight of the longest log allowed can deal, and
    // S^2 below 2^122.
    const auto n = static_cast<unsigned __int128>(sums.count);
    const auto magnitude = static_cast<unsigned __int128>(sums.sum < 0 ? -sums.sum : sums.sum);
    unsigned __int128 nq = 0;
    unsigned __int128 sumSquared = 0;
    if (!__builtin_mul_overflow(n, sums.squares, &nq) &&
        !__builtin_mul_overflow(magnitude, magnitude, &sumSquared)) {
        return std::sqrt(static_cast<double>(nq - sumSquared) / (count * (count - 1)));
    }
    // Past that (a million fights of a ranked weapon far faster than the studied one, each
    // fight months long: weeks of playing), in long double: the mean square less the square
    // mean, never below 0, with the rounding of numbers past 2^64.
    const long double mean = static_cast<long double>(sums.sum) / count;
    const long double meanSquare = static_cast<long double>(sums.squares) / count;
    const long double spread = std::max<long double>(meanSquare - mean * mean, 0) * count;
    return static_cast<double>(std::sqrt(spread / (count - 1)));
}

FightStatistics SummarizeSums(const FightSums& sums, int fightSeconds) {
    FightStatistics s;
    s.fightSeconds = fightSeconds;
    if (sums.count <= 0) {
        return s;
    }
    const std::int64_t n = sums.count;
    s.count = static_cast<int>(std::min<std::int64_t>(n, INT_MAX));
    s.sum = sums.sum;
    // The exact sum over the count, rounded once.
    s.mean = static_cast<double>(sums.sum) / static_cast<double>(n);
    if (n > 1) {
        s.deviation = DeviationOfSums(sums);
        s.interval = kInterval95 * s.deviation / std::sqrt(static_cast<double>(n));
    }
    s.smallest = sums.smallest;
    s.largest = sums.largest;
    if (fightSeconds > 0) {
        // From the sum, not the rounded mean: one rounding.
        s.damagePerSecond = static_cast<double>(sums.sum) / static_cast<double>(n * fightSeconds);
    }
    return s;
}

FightStatistics Summarize(std::span<const std::int64_t> totals, int fightSeconds) {
    // The mean and the spread from the exact integer sums: nothing of the spread of large
    // totals is lost to rounding, and a ranking that sums its fights in parts gets the same
    // figures.
    FightSums sums;
    for (const std::int64_t total : totals) {
        sums.Add(total);
    }
    FightStatistics s = SummarizeSums(sums, fightSeconds);
    if (totals.empty()) {
        return s;
    }
    const std::size_t n = totals.size();
    const std::int64_t smallest = s.smallest;
    const std::int64_t largest = s.largest;

    // The median by selection: the upper middle in place, and for an even count the lower
    // middle, which is the largest of the half before it.
    std::vector<std::int64_t> order(totals.begin(), totals.end());
    const auto upper = order.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(order.begin(), upper, order.end());
    if (n % 2 == 1) {
        s.median = static_cast<double>(*upper);
    } else {
        const std::int64_t lower = *std::max_element(order.begin(), upper);
        s.median = (static_cast<double>(lower) + static_cast<double>(*upper)) / 2;
    }

    for (const std::int64_t total : totals) {
        ++s.bins[static_cast<std::size_t>(HistogramBin(total, smallest, largest))];
    }
    return s;
}

bool HasSpread(const FightStatistics& s) {
    return s.count >= 2;
}
