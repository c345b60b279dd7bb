#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rules/FightSums.h"

// What many fights of one character say: the totals' mean and spread, their order
// statistics, the damage per second and a histogram.
inline constexpr int kHistogramBins = 20;

struct FightStatistics {
    int count = 0;
    // The totals' exact sum: the mean and the damage per second are ratios of it, and their
    // texts (MeanText, DamagePerSecondText) are taken from it, rounded once.
    __int128 sum = 0;
    int fightSeconds = 0;  // each fight's length, as Summarize took it
    double mean = 0.0;
    // The sample standard deviation (n - 1) and the half-width of the 95 % interval of the
    // mean, 1.96 s / sqrt(n); 0 for fewer than two fights, where they are unknown (HasSpread).
    double deviation = 0.0;
    double interval = 0.0;
    std::int64_t smallest = 0;
    double median = 0.0;  // the mean of the two middle totals when the count is even
    std::int64_t largest = 0;
    // Mean total over the fight's length in seconds; none for a fight of 0 seconds.
    std::optional<double> damagePerSecond;
    // Equal-width bins from the smallest to the largest total; the largest falls in the last.
    // All totals in the first bin when they are all equal. Bin k holds the totals t with
    // k <= (t - smallest) * kHistogramBins / (largest - smallest) < k + 1, taken exactly.
    std::array<int, kHistogramBins> bins{};
};

// The statistics of these totals: the mean and the deviation from their exact sums
// (SummarizeSums), the median by selection, and the histogram. `fightSeconds` is the length of each
// fight. No totals: count 0, the rest 0.
FightStatistics Summarize(std::span<const std::int64_t> totals, int fightSeconds);

// The statistics that the exact sums give: count, sum, mean, deviation, interval, smallest,
// largest and damage per second; no median and no histogram, which need every total.
FightStatistics SummarizeSums(const FightSums& sums, int fightSeconds);

// The spread of the totals needs two fights at least: of one, the deviation and the interval
// say nothing.
bool HasSpread(const FightStatistics& statistics);

// The bin of a total in a histogram from `smallest` to `largest` (smallest <= total <= largest).
int HistogramBin(std::int64_t total, std::int64_t smallest, std::int64_t largest);

// A fight's length in whole seconds, as Summarize takes it: minutes * 60 + seconds, in 64
// bits and clamped to the int range; 0 or less is a fight with no step.
int FightSeconds(int minutes, int seconds);
