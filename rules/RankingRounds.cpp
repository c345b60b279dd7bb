#include "rules/RankingRounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

#include "rules/FightRange.h"
#include "rules/FightSpread.h"
#include "rules/FightSums.h"
#include "rules/RankingProgress.h"
#include "rules/Workers.h"

namespace {

// A thread takes a few fights of one candidate at a time from a shared counter; the sums of
// each take go to its own slot and are merged after the round, so the result does not depend
// on who played what.
constexpr int kFightsPerTake = 16;

struct Take {
    std::size_t candidate;
    int first;
    int end;
    FightSums sums;
};

struct Standing {
    FightSums sums;
    FightSpread spread;  // what one of its fights can do, from its inputs
    bool playing = true;
};

// The fights played in all once the round that starts at `played` ends.
int RoundEnd(int played, int count) {
    const std::int64_t end = played == 0 ? kFirstRound : 2 * static_cast<std::int64_t>(played);
    return static_cast<int>(std::min<std::int64_t>(end, count));
}

// Plays each take's fights; false when cancelled.
bool PlayTakes(const std::vector<RankingCandidate>& candidates, std::vector<Take>& takes,
               std::uint32_t base, int threads, const WorkProgress& progress) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    auto work = [&] {
        for (;;) {
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= takes.size()) {
                return;
            }
            Take& take = takes[index];
            auto add = [&take](std::int64_t, std::int64_t total) { take.sums.Add(total); };
            if (!PlayFightRange(candidates[take.candidate].input, base, take.first, take.end,
                                progress, stopped, add)) {
                return;
            }
        }
    };
    {
        const auto most = static_cast<std::int64_t>(takes.size());
        const int helpers =
            static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(threads, most))) - 1;
        Workers workers;
        workers.Start(helpers, work);
        work();
    }  // every thread joined here
    return !stopped.load() && !progress.Cancelled();
}

// How far the mean of n fights may lie from the mean the fights' model gives: Bernstein's
// bound on a sum of independent amounts, each within `largestStep` of its mean, with the
// variance the model gives, at the odds kStopMargin standard errors of a normal mean have
// (e^-18). For a weapon that hits every swing it is kStopMargin standard errors, and a little
// more for the largest step; for one that seldom hits but hard, the largest step rules: no
// run of fights without a hit makes it small.
double MeanMargin(const FightSpread& spread, std::int64_t n) {
    constexpr double kOdds = kStopMargin * kStopMargin / 2;
    const auto fights = static_cast<double>(n);
    const double step = spread.largestStep * kOdds / 3;
    return (step + std::sqrt(step * step + 2 * fights * spread.variance * kOdds)) / fights;
}

// The bounds of a candidate's mean over all `count` fights, from the fights it has played:
// its mean so far, give or take how far that mean may lie from the model's and how far the
// mean of all the fights may.
struct Bounds {
    double lower;
    double upper;
};
Bounds BoundsOf(const Standing& standing, int count) {
    const FightSums& sums = standing.sums;
    const double mean = static_cast<double>(sums.sum) / static_cast<double>(sums.count);
    const double margin =
        MeanMargin(standing.spread, sums.count) + MeanMargin(standing.spread, count);
    return {mean - margin, mean + margin};
}

// Stops every playing candidate whose upper bound lies below the kRankedInFull-th greatest
// lower bound. Each one playing ends at least at its lower bound, so at least kRankedInFull
// of them end at or above that line; one stopped ends below it. One that could equal the
// line (the same bound, as the same weapon twice in the list has) plays on.
void StopThoseBehind(std::vector<Standing>& standings, int count) {
    std::vector<std::size_t> playing;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        if (standings[i].playing) {
            playing.push_back(i);
        }
    }
    if (playing.size() <= static_cast<std::size_t>(kRankedInFull)) {
        return;
    }
    std::vector<Bounds> bounds;
    std::vector<double> lowers;
    for (std::size_t i : playing) {
        bounds.push_back(BoundsOf(standings[i], count));
        lowers.push_back(bounds.back().lower);
    }
    const auto line = lowers.begin() + (kRankedInFull - 1);
    std::nth_element(lowers.begin(), line, lowers.end(), std::greater<>());
    const double threshold = *line;
    for (std::size_t k = 0; k < playing.size(); ++k) {
        Standing& standing = standings[playing[k]];
        if (bounds[k].upper < threshold) {
            standing.playing = false;
        }
    }
}

// Whether a's mean total is greater than b's, exactly: a.sum / a.count > b.sum / b.count.
bool MeanAbove(const FightSums& a, const FightSums& b) {
    return static_cast<__int128>(a.sum) * b.count > static_cast<__int128>(b.sum) * a.count;
}

}  // namespace

std::optional<std::vector<RankedCandidate>> RankCandidates(
    const std::vector<RankingCandidate>& candidates, std::uint32_t base, int count, int threads,
    const WorkProgress& progress, RankingStop stop) {
    count = std::max(count, 0);
    std::vector<Standing> standings(candidates.size());
    if (stop == RankingStop::Early) {
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            standings[c].spread = SpreadOf(candidates[c].input);
        }
    }
    RankingProgress units(static_cast<std::int64_t>(candidates.size()), count);
    for (int played = 0; played < count;) {
        const int end = RoundEnd(played, count);
        std::vector<Take> takes;
        std::int64_t playing = 0;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (!standings[c].playing) {
                continue;
            }
            ++playing;
            for (int first = played; first < end; first += kFightsPerTake) {
                takes.push_back(Take{c, first, std::min(end, first + kFightsPerTake), {}});
            }
        }
        WorkProgress roundProgress = progress;
        roundProgress.weight = progress.weight * units.StartRound(playing * (count - played));
        if (!PlayTakes(candidates, takes, base, threads, roundProgress)) {
            return std::nullopt;
        }
        units.Played(playing * (end - played));
        for (const Take& take : takes) {
            standings[take.candidate].sums.Merge(take.sums);
        }
        played = end;
        if (stop == RankingStop::Early && played < count) {
            StopThoseBehind(standings, count);
        }
    }
    if (progress.Cancelled()) {
        return std::nullopt;
    }
    progress.Count(units.Rest());

    // Those that played every fight first, by their exact sums; then those stopped early, by
    // their exact means; ties in candidate order.
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Standing& x = standings[a];
        const Standing& y = standings[b];
        if (x.playing != y.playing) {
            return x.playing;
        }
        return x.playing ? x.sums.sum > y.sums.sum : MeanAbove(x.sums, y.sums);
    });
    const int seconds = candidates.empty() ? 0
                                           : FightSeconds(candidates.front().input.minutes,
                                                          candidates.front().input.seconds);
    std::vector<RankedCandidate> ranking;
    ranking.reserve(order.size());
    for (std::size_t i : order) {
        ranking.push_back(RankedCandidate{candidates[i], SummarizeSums(standings[i].sums, seconds),
                                          standings[i].playing});
    }
    return ranking;
}
