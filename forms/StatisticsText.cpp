#include "forms/StatisticsText.h"

#include "forms/TextFile.h"
#include "numbers/NumberText.h"

namespace {

std::string Fights(long long count) {
    return CountText(static_cast<int>(count), "fight", "fights");
}

std::string Totals(const BinTotals& totals) {
    if (totals.low == totals.high) {
        return "at " + FormatInt(totals.low);
    }
    return "in " + FormatInt(totals.low) + " to " + FormatInt(totals.high);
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
        return text + (s.count == 1 ? "total " : "every total ") + FormatInt(s.smallest);
    }
    int most = 0;
    for (int bin = 1; bin < kHistogramBins; ++bin) {
        if (s.bins[static_cast<std::size_t>(bin)] > s.bins[static_cast<std::size_t>(most)]) {
            most = bin;
        }
    }
    return text + "totals from " + FormatInt(s.smallest) + " to " + FormatInt(s.largest) +
           ", most " + Totals(TotalsOfBin(s, most)) + " (" +
           Fights(s.bins[static_cast<std::size_t>(most)]) + ")";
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

std::string CountText(int count, const char* one, const char* many) {
    return FormatInt(count) + " " + (count == 1 ? one : many);
}
