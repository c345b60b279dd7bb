// Fight statistics: a batch of two-minute fights kept as totals only, and the ranking of the
// shipped weapon list, each on one thread and on two. Times are wall-clock: the work runs on
// threads of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "rules/FightBatch.h"
#include "rules/SimulationEngine.h"
#include "rules/WeaponList.h"
#include "rules/WeaponRanking.h"
#include "support/FightFixtures.h"

namespace {

constexpr int kFights = 1000;

std::vector<std::string> ShippedWeaponRows() {
    std::ifstream file(MORVANE_WEAPONS_FILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ReadWeaponRows(bytes.str());
}

// The heap a batch takes at its peak, over what it hands back: a fight itself allocates
// nothing.
void BM_ThousandTwoMinuteFights(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const SimulationInput input = BothHands();
    std::uint32_t base = 1;
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        ResetPeakHeapBytes();
        const std::size_t before = LiveHeapBytes();
        std::optional<std::vector<int>> totals = PlayFights(input, base++, kFights, threads);
        peakBytes = PeakHeapBytes() - before;
        benchmark::DoNotOptimize(totals->data());
    }
    const double steps = static_cast<double>(StepCount(input.minutes, input.seconds)) * kFights;
    state.counters["ns_per_step"] = benchmark::Counter(
        steps * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_bytes"] = static_cast<double>(peakBytes);
}
BENCHMARK(BM_ThousandTwoMinuteFights)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_RankShippedWeapons(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const SimulationInput character = BothHands();
    const std::vector<std::string> rows = ShippedWeaponRows();
    std::uint32_t base = 1;
    std::size_t weapons = 0;
    for (auto _ : state) {
        std::optional<std::vector<RankedWeapon>> ranking =
            RankWeapons(character, rows, base++, kFights, threads);
        weapons = ranking->size();
        benchmark::DoNotOptimize(ranking->data());
    }
    if (weapons == 0) {
        state.SkipWithError("no weapons in " MORVANE_WEAPONS_FILE);
    }
    state.counters["weapons"] = static_cast<double>(weapons);
}
BENCHMARK(BM_RankShippedWeapons)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
