#include "rules/FightBatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/FightRange.h"
#include "rules/Workers.h"

namespace {

// The threads take fights a few at a time from a shared counter, so a thread that drew
// shorter fights takes more of them; each fight's total goes to its own element, so the
// result does not depend on who played what.
constexpr int kFightsPerTake = 4;

}  // namespace

std::optional<std::vector<std::int64_t>> PlayFights(const SimulationInput& input,
                                                    std::uint32_t base, int count, int threads,
                                                    const WorkProgress& progress) {
    count = std::max(count, 0);
    std::vector<std::int64_t> totals(static_cast<std::size_t>(count));
    std::atomic<std::int64_t> next{0};  // 64 bits: takes past the end must not wrap
    std::atomic<bool> stopped{false};
    auto keep = [&](std::int64_t i, std::int64_t total) {
        totals[static_cast<std::size_t>(i)] = total;
    };
    auto work = [&] {
        for (;;) {
            const std::int64_t take = next.fetch_add(kFightsPerTake, std::memory_order_relaxed);
            if (take >= count) {
                return;
            }
            const std::int64_t end = std::min<std::int64_t>(count, take + kFightsPerTake);
            if (!PlayFightRange(input, base, take, end, progress, stopped, keep)) {
                return;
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
    if (stopped.load() || progress.Cancelled()) {
        return std::nullopt;
    }
    return totals;
}
