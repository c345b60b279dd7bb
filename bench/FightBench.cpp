// Fight statistics: a batch of two-minute fights kept as totals only, and the rankings of the
// shipped weapon list and of a list of 300 weapons, 1,000 fights each. Times are wall-clock: the
// work runs on threads of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "rules/FightBatch.h"
#include "rules/RankingCandidates.h"
#include "rules/RankingRounds.h"
#include "rules/SimulationEngine.h"
#include "rules/WeaponList.h"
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
        std::optional<std::vector<std::int64_t>> totals =
            PlayFights(input, base++, kFights, threads);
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

// The shipped list ranked in each choice of hands at 1,000 fights each; "Both hands" is its
// 30 two-handers and 30 x 30 pairs of one-handers: 930 candidates. The ranking stops the
// clearly weaker ones early; "to the end" plays every fight of every candidate, the work the
// early stop saves.
void RankShipped(benchmark::State& state, RankedHands hands, RankingStop stop) {
    const int threads = static_cast<int>(state.range(0));
    const RankingPlan plan = PlanRanking(BothHands(), ShippedWeaponRows(), hands);
    std::uint32_t base = 1;
    std::int64_t fightsPlayed = 0;
    for (auto _ : state) {
        std::optional<std::vector<RankedCandidate>> ranking =
            RankCandidates(plan.candidates, base++, kFights, threads, {}, stop);
        fightsPlayed = 0;
        for (const RankedCandidate& row : *ranking) {
            fightsPlayed += row.statistics.count;
        }
        benchmark::DoNotOptimize(ranking->data());
    }
    if (plan.candidates.empty()) {
        state.SkipWithError("no weapons in " MORVANE_WEAPONS_FILE);
    }
    state.counters["candidates"] = static_cast<double>(plan.candidates.size());
    state.counters["fights_played"] = static_cast<double>(fightsPlayed);
}
void BM_RankShippedRightHand(benchmark::State& state) {
    RankShipped(state, RankedHands::Right, RankingStop::Early);
}
void BM_RankShippedBothHands(benchmark::State& state) {
    RankShipped(state, RankedHands::Both, RankingStop::Early);
}
void BM_RankShippedBothHandsToTheEnd(benchmark::State& state) {
    RankShipped(state, RankedHands::Both, RankingStop::Never);
}
BENCHMARK(BM_RankShippedRightHand)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankShippedBothHands)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankShippedBothHandsToTheEnd)
    ->ArgName("threads")
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A list of 300 weapons, 150 of them one-handed: 150 two-handers and 150 x 150 pairs, 22,650
// candidates in "Both hands". Damage and delay spread as a hand-made list spreads them: one-
// handers of delay 18 to 40, two-handers of 30 to 50, damage about a third of the delay.
std::vector<std::string> ThreeHundredWeaponRows() {
    std::string list = "* 1-Handed Weapons\n";
    for (int i = 0; i < 150; ++i) {
        const int delay = 18 + (i * 7) % 23;
        const int damage = std::max(1, delay / 3 + (i * 5) % 7 - 3);
        list += "One " + std::to_string(i) + ", " + std::to_string(damage) + ", " +
                std::to_string(delay) + ", 1\n";
    }
    list += "* 2-Handed Weapons\n";
    for (int i = 0; i < 150; ++i) {
        const int delay = 30 + (i * 11) % 21;
        const int damage = std::max(1, delay / 2 + (i * 3) % 9 - 4);
        list += "Two " + std::to_string(i) + ", " + std::to_string(damage) + ", " +
                std::to_string(delay) + ", 2\n";
    }
    return ReadWeaponRows(list);
}

void BM_RankThreeHundredWeaponsBothHands(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const RankingPlan plan = PlanRanking(BothHands(), ThreeHundredWeaponRows(), RankedHands::Both);
    std::uint32_t base = 1;
    std::int64_t fightsPlayed = 0;
    for (auto _ : state) {
        std::optional<std::vector<RankedCandidate>> ranking =
            RankCandidates(plan.candidates, base++, kFights, threads);
        fightsPlayed = 0;
        for (const RankedCandidate& row : *ranking) {
            fightsPlayed += row.statistics.count;
        }
        benchmark::DoNotOptimize(ranking->data());
    }
    state.counters["candidates"] = static_cast<double>(plan.candidates.size());
    state.counters["fights_played"] = static_cast<double>(fightsPlayed);
}
BENCHMARK(BM_RankThreeHundredWeaponsBothHands)
    ->ArgName("threads")
    ->Arg(2)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
