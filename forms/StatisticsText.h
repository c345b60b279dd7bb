#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/FightStatistics.h"
#include "rules/WeaponRanking.h"

// A count with its noun, as the windows' status lines say it: "1 fight", "500 fights".
std::string CountText(int count, const char* one, const char* many);

// The Fight Statistics window's texts: the values of a run, the histogram's spoken summary,
// the ranking's rows and the tab-separated text Ctrl+C copies.

// "±" in UTF-8.
inline constexpr const char* kPlusMinus = "\xC2\xB1";

// The seven value texts, in the order of their controls: mean, interval, deviation,
// smallest, median, largest, damage per second. The mean and the damage per second are
// exact ratios of the sum (MeanText, DamagePerSecondText); the interval and the deviation
// "-" for one fight (IntervalText, DeviationText); the others "%.1f" or "%d".
inline constexpr int kResultValues = 7;
std::array<std::string, kResultValues> ResultTexts(const FightStatistics& statistics);

// What a screen reader says for the histogram, e.g. "Histogram of 1000 fights: totals from
// 812 to 1204, most in 980 to 999 (153 fights)".
std::string HistogramSummary(const FightStatistics& statistics);

// The totals a histogram bin holds (HistogramBin's), from `low` to `high`; low > high when
// no total can fall in it.
struct BinTotals {
    std::int64_t low;
    std::int64_t high;
};
BinTotals TotalsOfBin(const FightStatistics& statistics, int bin);

// The heads of the ranking's four columns, as they stand over the list and head the copied
// ranking; the weapons' head names the hands ranked.
std::array<std::string, 4> RankingHeads(RankedHands hands);

// The ranking's context menu entry for a row of a ranking of these hands (a pair, or a
// two-hander, takes both hands), or for no row.
std::string RankingUseEntry(RankedHands hands, const RankedCandidate* row);

// The text Ctrl+C copies: the results under a header row, then the ranking under its heads
// (RankingHeads of `hands`), rows ended as text files are on this system. Empty when there
// is neither.
std::string StatisticsCopyText(const FightStatistics* statistics,
                               const std::vector<RankedCandidate>& ranking, RankedHands hands);
