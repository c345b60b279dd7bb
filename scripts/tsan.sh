#!/usr/bin/env bash
# Builds the rules', the kit's and the forms' tests with ThreadSanitizer and runs those that
# work on threads of their own: the batches of fights, the weapon ranking, the cancelled runs,
# the kit's background work, the What If curves, the Fight Statistics and What If windows'
# work in the background with its Cancel and closing, and the follower of that work with jobs
# of its own. A data race fails the run. The other tests run in the AddressSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_GUI=OFF \
    -DMORVANE_TESTS=ON -DMORVANE_SANITIZERS=thread >/dev/null
cmake --build build-tsan --target morvane_rules_tests morvane_kit_tests \
    morvane_form_tests --parallel

TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ./build-tsan/tests/morvane_rules_tests \
    --gtest_filter='FightBatchTest.*:WeaponRankingTest.*:RankingRoundsTest.*:SimulationEngineTest.Cancel*:DamageSweepTest.*'
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ./build-tsan/tests/morvane_kit_tests --gtest_filter='BackgroundWorkTest.*'
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ./build-tsan/tests/morvane_form_tests --gtest_filter='StatisticsWindowTest.*:WhatIfWindowTest.*:WorkFollowerTest.*:StudyHostTest.*'
