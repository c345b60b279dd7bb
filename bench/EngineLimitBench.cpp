// The fight without a log against the minimal loop (MinimalFight.h) on the same fights, in
// the same run: the shared machine's speed changes from minute to minute, their ratio much
// less. Each iteration plays a batch of fights with each, in turn, and checks that both end
// with the same totals.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "MinimalFight.h"
#include "rules/SimulationEngine.h"
#include "support/FightFixtures.h"

namespace {

constexpr int kFightsPerBatch = 32;

struct NamedFight {
    const char* name;
    SimulationInput input;
};

// The two-minute fights of the benchmark character: one hand of delay 24 without and with
// double attack, one hand of delay 1 with double attack, and both hands with double attack
// and dual wield.
std::array<NamedFight, 4> Fights() {
    SimulationInput oneHand = BothHands();
    oneHand.dualWield = false;
    oneHand.doubleAttack = false;
    SimulationInput doubleAttack = oneHand;
    doubleAttack.doubleAttack = true;
    SimulationInput everyStep = doubleAttack;
    everyStep.rightDelay = 1;
    return {{{"one hand, delay 24", oneHand},
             {"one hand, delay 24, double attack", doubleAttack},
             {"one hand, delay 1, double attack", everyStep},
             {"both hands, double attack, dual wield", BothHands()}}};
}

bool SameTotals(const SimulationTotals& a, const SimulationTotals& b) {
    return a.primary == b.primary && a.primaryDouble == b.primaryDouble &&
           a.secondary == b.secondary && a.secondaryDouble == b.secondaryDouble &&
           a.total == b.total && a.attackSteps == b.attackSteps;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineAgainstMinimalLoop(benchmark::State& state) {
    const NamedFight fight = Fights()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(fight.name);
    const MinimalFight minimal = MinimalFightOf(fight.input);
    if (!MinimalLoopHolds(minimal)) {
        state.SkipWithError("the minimal loop does not hold for this fight");
        return;
    }
    std::array<SimulationTotals, kFightsPerBatch> engineTotals;
    std::array<SimulationTotals, kFightsPerBatch> minimalTotals;
    double engineSeconds = 0;
    double minimalSeconds = 0;
    std::uint32_t base = 1;
    bool engineFirst = true;
    for (auto _ : state) {
        auto playEngine = [&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFightsPerBatch; ++i) {
                engineTotals[i] = RunSimulationTotals(fight.input, base + i);
            }
            benchmark::DoNotOptimize(engineTotals.data());
            return SecondsSince(start);
        };
        auto playMinimal = [&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFightsPerBatch; ++i) {
                minimalTotals[i] = PlayMinimalFight(minimal, base + i);
            }
            benchmark::DoNotOptimize(minimalTotals.data());
            return SecondsSince(start);
        };
        // In turn first, so neither always finds the caches warmed by the other.
        double engine = 0;
        if (engineFirst) {
            engine = playEngine();
            minimalSeconds += playMinimal();
        } else {
            minimalSeconds += playMinimal();
            engine = playEngine();
        }
        engineFirst = !engineFirst;
        engineSeconds += engine;
        state.SetIterationTime(engine);
        for (int i = 0; i < kFightsPerBatch; ++i) {
            if (!SameTotals(engineTotals[i], minimalTotals[i])) {
                state.SkipWithError(("fight " + std::to_string(base + i) +
                                     ": the minimal loop's totals differ from the engine's")
                                        .c_str());
                return;
            }
        }
        base += kFightsPerBatch;
    }
    const double fights = static_cast<double>(state.iterations()) * kFightsPerBatch;
    const double steps = static_cast<double>(minimal.steps);
    state.counters["engine_over_minimal"] = engineSeconds / minimalSeconds;
    state.counters["engine_ns_per_step"] = engineSeconds / fights / steps * 1e9;
    state.counters["minimal_ns_per_step"] = minimalSeconds / fights / steps * 1e9;
}
BENCHMARK(BM_EngineAgainstMinimalLoop)
    ->ArgName("fight")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
