#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/FightStatistics.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingRounds.h"

// A count with its noun, as the windows' status lines say it, grouped (GroupedInt): "1 fight",
// "500 fights", "1,000,000 fights".
std::string CountText(std::int64_t count, const char* one, const char* many);

// The Fight Statistics window's texts: the values of a run, the histogram's spoken summary,
// the ranking's rows and the tab-separated text Ctrl+C copies; and the figures' texts the
// What If window shares.

// "±" in UTF-8, the program's one spelling of it.
inline constexpr const char* kPlusMinus = "\xC2\xB1";

// An interval as the windows show it: "± " and `value` with `decimals` decimals (FormatFixed),
// or with the fewest more that show it as more than zero (DecimalsToShow): a million fights
// may narrow an interval to "± 0.003", never to "± 0.00".
std::string PlusMinusText(double value, int decimals);

// The mean total, "%.1f" of sum / count exactly ("0.0" for no fights).
std::string MeanText(const FightStatistics& statistics);

// The damage per second, "%.2f" of sum / (count x fightSeconds) exactly; "-" when there is
// none (no fights, or a fight of 0 seconds or less).
std::string DamagePerSecondText(const FightStatistics& statistics);

// The standard deviation, "%.1f", and the 95 % interval of the mean, "± %.1f"; "-" for fewer
// than two fights (HasSpread).
std::string DeviationText(const FightStatistics& statistics);
std::string IntervalText(const FightStatistics& statistics);

// The ranking's row: "DPS\t± interval\tdamage/delay\tname". The DPS is DamagePerSecondText
// ("%.2f", exact) and the interval is its own 95 % interval, the total's over the fight's
// seconds, "%.2f"; for a fight of no length, "-" beside the mean total's interval, "%.1f";
// for one fight each, "-" for the interval. A pair shows "right + left" in both weapon
// columns; a candidate stopped early ends with the fights it played: " (64 fights)".
std::string RankingRowText(const RankedCandidate& ranked);

// The seven value texts, in the order of their controls: mean, interval, deviation,
// smallest, median, largest, damage per second. The mean and the damage per second are
// exact ratios of the sum (MeanText, DamagePerSecondText); the interval and the deviation
// "-" for one fight (IntervalText, DeviationText); the others "%.1f" or "%d".
inline constexpr int kResultValues = 7;
std::array<std::string, kResultValues> ResultTexts(const FightStatistics& statistics);

// What a screen reader says for the histogram, e.g. "Histogram of 1,000 fights: totals from
// 812 to 1,204, most in 980 to 999 (153 fights)".
std::string HistogramSummary(const FightStatistics& statistics);

// The totals a histogram bin holds (HistogramBin's), from `low` to `high`; low > high when
// no total can fall in it.
struct BinTotals {
    std::int64_t low;
    std::int64_t high;
};
BinTotals TotalsOfBin(const FightStatistics& statistics, int bin);

// What the ranking's status says of the list's rows it left out (UnreadableWeaponRows), e.g.
// "3 rows of weapons.dat left out: their damage or delay is not a number."
std::string LeftOutRowsText(std::int64_t rows, const std::string& fileName);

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
