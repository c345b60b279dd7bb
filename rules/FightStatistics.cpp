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

int HistogramBin(int total, int smallest, int largest) {
    // In 64 bits: the range of two 32-bit totals needs 33, times the bins a few more.
    const std::int64_t range = static_cast<std::int64_t>(largest) - smallest;
    if (range <= 0) {
        return 0;
    }
    const std::int64_t offset = static_cast<std::int64_t>(total) - smallest;
    const std::int64_t bin = offset * kHistogramBins / range;
    // Only the largest total reaches the end of the range: it belongs to the last bin.
    return static_cast<int>(std::clamp<std::int64_t>(bin, 0, kHistogramBins - 1));
}

int FightSeconds(int minutes, int seconds) {
    const std::int64_t length = static_cast<std::int64_t>(minutes) * 60 + seconds;
    return static_cast<int>(std::clamp<std::int64_t>(length, INT_MIN, INT_MAX));
}

double DeviationOfSums(const FightSums& sums) {
    if (sums.count < 2) {
        return 0.0;
    }
    // n Q - S^2 = n sum (t - mean)^2 >= 0, exactly, in 128 bits: n Q stays below 2^103 for
    // up to 2^20 totals of 2^31, S^2 below 2^102.
    const auto n = static_cast<unsigned __int128>(sums.count);
    const std::int64_t sum = sums.sum;
    const unsigned __int128 sumSquared =
        static_cast<unsigned __int128>(static_cast<__int128>(sum) * sum);
    const unsigned __int128 spread = n * sums.squares - sumSquared;
    const auto count = static_cast<double>(sums.count);
    return std::sqrt(static_cast<double>(spread) / (count * (count - 1)));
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

FightStatistics Summarize(std::span<const int> totals, int fightSeconds) {
    // The mean and the spread from the exact integer sums: nothing of the spread of large
    // totals is lost to rounding, and a ranking that sums its fights in parts gets the same
    // figures.
    FightSums sums;
    for (const int total : totals) {
        sums.Add(total);
    }
    FightStatistics s = SummarizeSums(sums, fightSeconds);
    if (totals.empty()) {
        return s;
    }
    const std::size_t n = totals.size();
    const int smallest = s.smallest;
    const int largest = s.largest;

    // The median by selection: the upper middle in place, and for an even count the lower
    // middle, which is the largest of the half before it.
    std::vector<int> order(totals.begin(), totals.end());
    const auto upper = order.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(order.begin(), upper, order.end());
    if (n % 2 == 1) {
        s.median = *upper;
    } else {
        const int lower = *std::max_element(order.begin(), upper);
        s.median = (static_cast<double>(lower) + *upper) / 2;
    }

    for (const int total : totals) {
        ++s.bins[static_cast<std::size_t>(HistogramBin(total, smallest, largest))];
    }
    return s;
}

bool HasSpread(const FightStatistics& s) {
    return s.count >= 2;
}
