// The What If window's curves: 500 two-minute fights at every point of a warrior's level curve
// (50 levels) and double attack curve (51 values), both hands, double attack and dual wield.
// Times are wall-clock: the work runs on threads of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "rules/ClassRules.h"
#include "rules/DamageSweep.h"
#include "support/FightFixtures.h"

namespace {

constexpr int kFightsPerPoint = 500;

void RunCurve(benchmark::State& state, SweepVariable vary) {
    const int threads = static_cast<int>(state.range(0));
    const SimulationInput studied = BothHands();
    std::uint32_t base = 1;
    std::int64_t fights = 0;
    for (auto _ : state) {
        std::optional<DamageSweep> sweep =
            RunSweep(studied, kWarrior, vary, base++, kFightsPerPoint, threads);
        benchmark::DoNotOptimize(sweep->points.data());
        fights = SweepFightCount(studied, kWarrior, vary, kFightsPerPoint);
    }
    state.counters["fights"] = static_cast<double>(fights);
}

void BM_LevelCurve(benchmark::State& state) {
    RunCurve(state, SweepVariable::Level);
}
void BM_DoubleAttackCurve(benchmark::State& state) {
    RunCurve(state, SweepVariable::DoubleAttackSkill);
}

BENCHMARK(BM_LevelCurve)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoubleAttackCurve)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
