#include "rules/FightStatistics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numbers/NumberText.h"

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

FightStatistics Summarize(std::span<const int> totals, int fightSeconds) {
    FightStatistics s;
    s.fightSeconds = fightSeconds;
    if (totals.empty()) {
        return s;
    }
    // Welford's running mean and sum of squared deviations: no sum of squares that loses the
    // spread of large totals to rounding. The mean shown is the exact sum over the count,
    // rounded once: the running mean drifts by a last bit, which can tip a shown tie
    // ("368.55") the wrong way.
    double mean = 0.0;
    double squares = 0.0;
    std::int64_t seen = 0;
    std::int64_t sum = 0;
    int smallest = totals.front();
    int largest = totals.front();
    for (const int total : totals) {
        ++seen;
        sum += total;
        const double delta = total - mean;
        mean += delta / static_cast<double>(seen);
        squares += delta * (total - mean);
        smallest = std::min(smallest, total);
        largest = std::max(largest, total);
    }
    const std::size_t n = totals.size();
    s.count = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
    s.sum = sum;
    s.mean = static_cast<double>(sum) / static_cast<double>(n);
    if (n > 1) {
        s.deviation = std::sqrt(squares / static_cast<double>(n - 1));
        s.interval = kInterval95 * s.deviation / std::sqrt(static_cast<double>(n));
    }
    s.smallest = smallest;
    s.largest = largest;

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

    if (fightSeconds > 0) {
        // From the sum, not the rounded mean: one rounding.
        s.damagePerSecond = static_cast<double>(sum) /
                            static_cast<double>(static_cast<std::int64_t>(n) * fightSeconds);
    }
    for (const int total : totals) {
        ++s.bins[static_cast<std::size_t>(HistogramBin(total, smallest, largest))];
    }
    return s;
}

std::string MeanText(const FightStatistics& s) {
    return FormatRatio(s.sum, std::max(s.count, 1), 1);
}

std::string DamagePerSecondText(const FightStatistics& s) {
    if (s.count <= 0 || s.fightSeconds <= 0) {
        return "-";
    }
    // At most (2^31 - 1)^2: no overflow in 64 bits.
    return FormatRatio(s.sum, static_cast<std::int64_t>(s.count) * s.fightSeconds, 2);
}

bool HasSpread(const FightStatistics& s) {
    return s.count >= 2;
}

std::string DeviationText(const FightStatistics& s) {
    return HasSpread(s) ? FormatFixed(s.deviation, 1) : "-";
}

std::string IntervalText(const FightStatistics& s) {
    return HasSpread(s) ? "\u00b1 " + FormatFixed(s.interval, 1) : "-";
}
