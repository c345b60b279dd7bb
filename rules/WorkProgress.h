#pragma once

#include <atomic>
#include <cstdint>

// Lets another thread follow a piece of work and stop it; either may be null. The work adds
// the units it has done to `done` as it goes (a run its steps, a batch or a ranking its
// fights) and looks at `cancel` often enough to stop soon after it is set.
// A piece of work that plays its units as parts of a larger one counts each `weight` times
// (a ranking's fights are worth more as fewer are left to play).
struct WorkProgress {
    std::atomic<bool>* cancel = nullptr;
    std::atomic<std::int64_t>* done = nullptr;
    std::int64_t weight = 1;

    bool Cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
    void Count(std::int64_t units) const {
        if (done != nullptr) {
            done->fetch_add(units * weight, std::memory_order_relaxed);
        }
    }
};
