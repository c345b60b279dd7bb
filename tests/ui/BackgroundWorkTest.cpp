// Work on a thread of its own: its progress, its cancel flag, the exception carried back to
// the thread that waits, and a join that always happens.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ui/BackgroundWork.h"

namespace {

using namespace std::chrono_literals;

TEST(BackgroundWorkTest, RunsToItsEndAndCountsItsProgress) {
    constexpr std::int64_t kUnits = 400;
    // The loop bound comes from `progress.total`, which has to carry the 400 given to the
    // constructor for the count below to match.
    BackgroundWork work(kUnits, [](ProgressControl& progress) {
        for (std::int64_t unit = 0; unit < progress.total; ++unit) {
            progress.done.fetch_add(1, std::memory_order_relaxed);
        }
    });
    // Joining first makes the counts final; a null result means the work threw nothing.
    EXPECT_EQ(work.Join(), nullptr);
    EXPECT_TRUE(work.Ended());
    EXPECT_FALSE(work.IsCancelled());
    EXPECT_EQ(work.Progress().done.load(), kUnits);
    EXPECT_EQ(work.Progress().Percent(), 100);
}

TEST(BackgroundWorkTest, WhatTheWorkThrowsComesBackThroughJoinOnce) {
    BackgroundWork work(1, [](ProgressControl&) { throw std::runtime_error("no memory left"); });
    const std::exception_ptr error = work.Join();
    // Stops the test here on null, since rethrowing a null `exception_ptr` is undefined.
    ASSERT_NE(error, nullptr);
    EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
    EXPECT_TRUE(work.Ended());
    EXPECT_EQ(work.Join(), nullptr);  // handed over already
}

TEST(BackgroundWorkTest, CancelStopsTheWorkThatLooksAtTheFlag) {
    // Declared before `work`, so it outlives the thread that writes to it by reference.
    std::atomic<bool> started{false};
    BackgroundWork work(100, [&](ProgressControl& progress) {
        started = true;
        while (!progress.cancel.load(std::memory_order_relaxed)) {
            std::this_thread::sleep_for(1ms);
        }
    });
    // Waits until the work is running, so that the cancel reaches it mid-loop and not before it
    // starts.
    while (!started) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(work.Ended());
    work.Cancel();
    // A cancelled run ends by returning, so there is no exception to hand over.
    EXPECT_EQ(work.Join(), nullptr);
    EXPECT_TRUE(work.IsCancelled());
}

TEST(BackgroundWorkTest, GoingAwayMidWorkCancelsAndJoins) {
    std::atomic<bool> left{false};
    {
        BackgroundWork work(100, [&](ProgressControl& progress) {
            while (!progress.cancel.load(std::memory_order_relaxed)) {
                std::this_thread::sleep_for(1ms);
            }
            // Reached only once the flag is seen, so a true `left` after the block shows both the
            // cancel and the wait.
            left = true;
        });
    }
    EXPECT_TRUE(left);  // the thread had ended before the object was gone
}

TEST(BackgroundWorkTest, PercentIsWholeAndWithinItsRange) {
    struct Row {
        std::int64_t total;
        std::int64_t done;
        int percent;
    };
    // Fractions are cut, not rounded: 199 of 200 is 99.5 and gives 99. A total of 0 gives 0, and
    // 11 of 10 stops at 100.
    const Row rows[] = {{0, 5, 0}, {3, 1, 33}, {3, 2, 66}, {200, 199, 99}, {10, 11, 100}};
    for (const Row& row : rows) {
        ProgressControl progress(row.total);
        progress.done = row.done;
        EXPECT_EQ(progress.Percent(), row.percent) << row.done << " of " << row.total;
    }
}

}  // namespace
