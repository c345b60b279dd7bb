#include "forms/StatisticsText.h"

#include <algorithm>
#include <cstdint>

#include "forms/TextFile.h"
#include "numbers/NumberText.h"

namespace {

// Past nine decimals an interval is as good as none: no fight's figures come nearer.
constexpr int kMostIntervalDecimals = 9;

// The weapons a candidate brings: the right hand's, then the left hand's.
std::vector<const ListedWeapon*> WeaponsOf(const RankingCandidate& candidate) {
    std::vector<const ListedWeapon*> weapons;
    if (candidate.right) {
        weapons.push_back(&*candidate.right);
    }
    if (candidate.left) {
        weapons.push_back(&*candidate.left);
    }
    return weapons;
}

std::string Fights(std::int64_t count) {
    return CountText(count, "fight", "fights");
}

std::string Totals(const BinTotals& totals) {
    if (totals.low == totals.high) {
        return "at " + GroupedInt(totals.low);
    }
    return "in " + GroupedInt(totals.low) + " to " + GroupedInt(totals.high);
}

void AddRow(std::string& text, std::initializer_list<std::string> cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) {
            text += '\t';
        }
        text += cell;
        first = false;
    }
    text += kLineEnd;
}

}  // namespace

std::string PlusMinusText(double value, int decimals) {
    return std::string(kPlusMinus) + " " +
           FormatFixed(value, DecimalsToShow(value, decimals, kMostIntervalDecimals));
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

std::string DeviationText(const FightStatistics& s) {
    return HasSpread(s) ? FormatFixed(s.deviation, 1) : "-";
}

std::string IntervalText(const FightStatistics& s) {
    return HasSpread(s) ? PlusMinusText(s.interval, 1) : "-";
}

std::string RankingRowText(const RankedCandidate& ranked) {
    const FightStatistics& s = ranked.statistics;
    // Beside the damage per second, its own interval: the total's over the fight's seconds,
    // with the decimals of the damage per second. With no length, the mean total ranks and
    // its interval is the total's. Of one fight there is no interval: "-".
    const bool perSecond = s.count > 0 && s.fightSeconds > 0;
    const std::string interval = !HasSpread(s) ? "-"
                                 : perSecond   ? PlusMinusText(s.interval / s.fightSeconds, 2)
                                               : PlusMinusText(s.interval, 1);
    std::string numbers;
    std::string names;
    for (const ListedWeapon* weapon : WeaponsOf(ranked.candidate)) {
        if (!numbers.empty()) {
            numbers += " + ";
            names += " + ";
        }
        numbers += FormatInt(weapon->damage) + "/" + FormatInt(weapon->delay);
        names += weapon->name;
    }
    if (!ranked.complete) {
        names += " (" + Fights(s.count) + ")";
    }
    return DamagePerSecondText(s) + "\t" + interval + "\t" + numbers + "\t" + names;
}

std::array<std::string, kResultValues> ResultTexts(const FightStatistics& s) {
    return {MeanText(s),           IntervalText(s),          DeviationText(s),
            FormatInt(s.smallest), FormatFixed(s.median, 1), FormatInt(s.largest),
            DamagePerSecondText(s)};
}

// A total t falls in bin floor((t - smallest) * bins / range), the largest in the last: so
// bin k holds the totals from smallest + ceil(k * range / bins) up to the one before the
// next bin's first.
BinTotals TotalsOfBin(const FightStatistics& s, int bin) {
    // Totals lie in 0 .. 2^48: the range, times the bins, fits in 64 bits.
    const std::int64_t range = s.largest - s.smallest;
    if (range == 0) {
        return bin == 0 ? BinTotals{s.smallest, s.smallest} : BinTotals{1, 0};
    }
    auto firstOf = [&](std::int64_t k) {
        return s.smallest + (k * range + kHistogramBins - 1) / kHistogramBins;
    };
    const std::int64_t low = firstOf(bin);
    const std::int64_t high = bin == kHistogramBins - 1 ? s.largest : firstOf(bin + 1) - 1;
    return {low, high};
}

std::string HistogramSummary(const FightStatistics& s) {
    std::string text = "Histogram of " + Fights(s.count) + ": ";
    if (s.count == 0) {
        return text + "none";
    }
    if (s.smallest == s.largest) {
        return text + (s.count == 1 ? "total " : "every total ") + GroupedInt(s.smallest);
    }
    int most = 0;
    for (int bin = 1; bin < kHistogramBins; ++bin) {
        if (s.bins[static_cast<std::size_t>(bin)] > s.bins[static_cast<std::size_t>(most)]) {
            most = bin;
        }
    }
    return text + "totals from " + GroupedInt(s.smallest) + " to " + GroupedInt(s.largest) +
           ", most " + Totals(TotalsOfBin(s, most)) + " (" +
           Fights(s.bins[static_cast<std::size_t>(most)]) + ")";
}

std::string LeftOutRowsText(std::int64_t rows, const std::string& fileName) {
    return CountText(rows, "row", "rows") + " of " + fileName +
           " left out: " + (rows == 1 ? "its" : "their") + " damage or delay is not a number.";
}

std::array<std::string, 4> RankingHeads(RankedHands hands) {
    const char* weapons = "Right-hand weapon";
    if (hands == RankedHands::Left) {
        weapons = "Left-hand weapon";
    } else if (hands == RankedHands::Both) {
        weapons = "Weapons, right + left";
    }
    return {"DPS", std::string(kPlusMinus) + " 95 %", "Dmg/Del", weapons};
}

std::string RankingUseEntry(RankedHands hands, const RankedCandidate* row) {
    switch (hands) {
        case RankedHands::Right:
            return "Use in &Right Hand";
        case RankedHands::Left:
            return "Use in &Left Hand";
        case RankedHands::Both:
            break;
    }
    // With dual wield off a one-hander is ranked alone, and goes to the right hand alone.
    const bool alone = row != nullptr && !row->candidate.left && row->candidate.right &&
                       row->candidate.right->hands != 2;
    return alone ? "Use in &Right Hand" : "Use in &Both Hands";
}

std::string StatisticsCopyText(const FightStatistics* statistics,
                               const std::vector<RankedCandidate>& ranking, RankedHands hands) {
    std::string text;
    if (statistics != nullptr) {
        const auto values = ResultTexts(*statistics);
        AddRow(text, {"Fights", "Mean", "Interval", "Deviation", "Smallest", "Median", "Largest",
                      "Damage per second"});
        AddRow(text, {FormatInt(statistics->count), values[0], values[1], values[2], values[3],
                      values[4], values[5], values[6]});
    }
    if (!ranking.empty()) {
        if (!text.empty()) {
            text += kLineEnd;
        }
        const auto heads = RankingHeads(hands);
        AddRow(text, {heads[0], heads[1], heads[2], heads[3]});
        for (const RankedCandidate& row : ranking) {
            text += RankingRowText(row);
            text += kLineEnd;
        }
    }
    return text;
}

std::string CountText(std::int64_t count, const char* one, const char* many) {
    return GroupedInt(count) + " " + (count == 1 ? one : many);
}
