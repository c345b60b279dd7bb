#include "rules/FightBatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/FightSeeds.h"
#include "rules/Workers.h"

namespace {

// The threads take fights a few at a time from a shared counter, so a thread that drew
// shorter fights takes more of them; each fight's total goes to its own element, so the
// result does not depend on who played what.
constexpr int kFightsPerTake = 4;

}  // namespace

std::optional<std::vector<int>> PlayFights(const SimulationInput& input, std::uint32_t base,
                                           int count, int threads, const BatchProgress& progress) {
    auto cancelled = [&] {
        return progress.cancel != nullptr && progress.cancel->load(std::memory_order_relaxed);
    };
    count = std::max(count, 0);
    std::vector<int> totals(static_cast<std::size_t>(count));
    std::atomic<std::int64_t> next{0};  // 64 bits: takes past the end must not wrap
    std::atomic<bool> stopped{false};
    // Within a fight the engine looks at the cancel flag every kStepsPerProgressCheck steps.
    const SimulationProgress fightProgress{progress.cancel, nullptr};

    auto work = [&] {
        for (;;) {
            const std::int64_t take = next.fetch_add(kFightsPerTake, std::memory_order_relaxed);
            if (take >= count) {
                return;
            }
            const int first = static_cast<int>(take);
            const int end = static_cast<int>(std::min<std::int64_t>(count, take + kFightsPerTake));
            for (int i = first; i < end; ++i) {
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
                totals[static_cast<std::size_t>(i)] = fight->total;
                if (progress.fightsDone != nullptr) {
                    progress.fightsDone->fetch_add(1, std::memory_order_relaxed);
                }
            }
        }
    };

    {
        // The calling thread is one of the workers; no more threads than fights.
        const int helpers = std::max(1, std::min(threads, count)) - 1;
        Workers workers;
        workers.Start(helpers, work);
        work();
    }  // every thread joined here
    if (stopped.load() || cancelled()) {
        return std::nullopt;
    }
    return totals;
}
