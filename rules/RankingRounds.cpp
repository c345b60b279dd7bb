#include "rules/RankingRounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

#include "rules/FightSeeds.h"
#include "rules/FightSums.h"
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
    bool playing = true;
};

// The fights played in all once the round that starts at `played` ends.
int RoundEnd(int played, int count) {
    const std::int64_t end = played == 0 ? kFirstRound : 2 * static_cast<std::int64_t>(played);
    return static_cast<int>(std::min<std::int64_t>(end, count));
}

// Plays each take's fights; false when cancelled.
bool PlayTakes(const std::vector<RankingCandidate>& candidates, std::vector<Take>& takes,
               std::uint32_t base, int threads, const BatchProgress& progress) {
    auto cancelled = [&] {
        return progress.cancel != nullptr && progress.cancel->load(std::memory_order_relaxed);
    };
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    const SimulationProgress fightProgress{progress.cancel, nullptr};
    auto work = [&] {
        for (;;) {
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= takes.size()) {
                return;
            }
            Take& take = takes[index];
            const SimulationInput& input = candidates[take.candidate].input;
            for (int i = take.first; i < take.end; ++i) {
                if (stopped.load(std::memory_order_relaxed) || cancelled()) {
                    stopped.store(true, std::memory_order_relaxed);
                    return;
                }
                const std::optional<SimulationTotals> fight = RunSimulationTotals(
                    input, FightSeed(base, static_cast<std::uint32_t>(i)), fightProgress);
                if (!fight) {
                    stopped.store(true, std::memory_order_relaxed);
                    return;
                }
                take.sums.Add(fight->total);
                if (progress.fightsDone != nullptr) {
                    progress.fightsDone->fetch_add(1, std::memory_order_relaxed);
                }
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
    return !stopped.load() && !cancelled();
}

// The bounds of a candidate's mean over all `count` fights, from the `played` it has played:
// its mean so far, give or take kStopMargin standard errors of that mean and as many of the
// mean of all the fights.
struct Bounds {
    double lower;
    double upper;
};
Bounds BoundsOf(const FightSums& sums, int count) {
    const double mean = static_cast<double>(sums.sum) / static_cast<double>(sums.count);
    // A spread below one point of damage counts as one: fights that all ended alike so far
    // say little of the fights to come.
    const double deviation = std::max(DeviationOfSums(sums), 1.0);
    const double margin = kStopMargin * deviation *
                          (1.0 / std::sqrt(static_cast<double>(sums.count)) +
                           1.0 / std::sqrt(static_cast<double>(count)));
    return {mean - margin, mean + margin};
}

// Stops every playing candidate whose upper bound lies below the kRankedInFull-th greatest
// lower bound. Each one playing ends at least at its lower bound, so at least kRankedInFull
// of them end at or above that line; one stopped ends below it. One that could equal the
// line (the same bound, as the same weapon twice in the list has) plays on.
void StopThoseBehind(std::vector<Standing>& standings, int count, const BatchProgress& progress) {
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
        bounds.push_back(BoundsOf(standings[i].sums, count));
        lowers.push_back(bounds.back().lower);
    }
    const auto line = lowers.begin() + (kRankedInFull - 1);
    std::nth_element(lowers.begin(), line, lowers.end(), std::greater<>());
    const double threshold = *line;
    for (std::size_t k = 0; k < playing.size(); ++k) {
        Standing& standing = standings[playing[k]];
        if (bounds[k].upper < threshold) {
            standing.playing = false;
            if (progress.fightsDone != nullptr) {
                progress.fightsDone->fetch_add(count - standing.sums.count,
                                               std::memory_order_relaxed);
            }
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
    const BatchProgress& progress, RankingStop stop) {
    count = std::max(count, 0);
    std::vector<Standing> standings(candidates.size());
    for (int played = 0; played < count;) {
        const int end = RoundEnd(played, count);
        std::vector<Take> takes;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (!standings[c].playing) {
                continue;
            }
            for (int first = played; first < end; first += kFightsPerTake) {
                takes.push_back(Take{c, first, std::min(end, first + kFightsPerTake), {}});
            }
        }
        if (!PlayTakes(candidates, takes, base, threads, progress)) {
            return std::nullopt;
        }
        for (const Take& take : takes) {
            standings[take.candidate].sums.Merge(take.sums);
        }
        played = end;
        if (stop == RankingStop::Early && played < count) {
            StopThoseBehind(standings, count, progress);
        }
    }
    if (progress.cancel != nullptr && progress.cancel->load(std::memory_order_relaxed)) {
        return std::nullopt;
    }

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
