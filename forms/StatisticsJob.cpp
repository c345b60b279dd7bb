/*
 * Starts the fight batch, the ranking and the sweep as jobs on a thread of their own. Each start
 * settles the progress total, then gives the job a closure that holds its inputs by value, since
 * it runs on after the start has returned. The closure's result reaches the window through the
 * job's Finish.
 */
#include "forms/StatisticsJob.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "rules/RankingProgress.h"
#include "rules/RankingRounds.h"

std::unique_ptr<StatisticsJob<FightStatistics>> StartStatistics(const SimulationInput& input,
                                                                std::uint32_t base, int count,
                                                                int threads) {
    return StatisticsJob<FightStatistics>::Start(
        count,
        [input, base, count,
         threads](const WorkProgress& progress) -> std::optional<FightStatistics> {
            const auto totals = PlayFights(input, base, count, threads, progress);
            // An empty result is what Finish reports as cancelled.
            if (!totals) {
                return std::nullopt;
            }
            return Summarize(*totals, FightSeconds(input.minutes, input.seconds));
        });
}

std::unique_ptr<StatisticsJob<std::vector<RankedCandidate>>> StartRanking(
    std::vector<RankingCandidate> candidates, std::uint32_t base, int count, int threads) {
    // Counted before the closure below moves `candidates` out; afterwards its size could no longer
    // be relied on.
    const std::int64_t total =
        RankingProgress::Total(static_cast<std::int64_t>(candidates.size()), count);
    return StatisticsJob<std::vector<RankedCandidate>>::Start(
        total,
        [candidates = std::move(candidates), base, count, threads](const WorkProgress& progress) {
            return RankCandidates(candidates, base, count, threads, progress);
        });
}

std::unique_ptr<StatisticsJob<DamageSweep>> StartSweep(SweepPlan plan, std::uint32_t base,
                                                       int threads) {
    const std::int64_t total = plan.fights;
    return StatisticsJob<DamageSweep>::Start(
        total, [plan = std::move(plan), base, threads](const WorkProgress& progress) {
            return RunSweep(plan, base, threads, progress);
        });
}

int StatisticsThreads() {
    // hardware_concurrency may return 0 when the count is unknown; that becomes 1.
    return std::max(1u, std::thread::hardware_concurrency());
}
