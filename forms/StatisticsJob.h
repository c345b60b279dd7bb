#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "rules/FightStatistics.h"
#include "rules/SimulationEngine.h"
#include "rules/WeaponRanking.h"

// The Fight Statistics window's work, on a thread of its own so the window keeps answering
// while thousands of fights are played. The job owns that thread, the two flags it shares
// with the window (cancel, fights done) and what the work made. The window reads the count
// at any time and the outcome only through Finish, once the thread is joined; nothing the
// thread touches belongs to a window, so closing one mid-run leaves nothing behind.
class StatisticsJob {
  public:
    struct Outcome {
        // One of the two, as the job was started, unless the work was cancelled or threw.
        std::optional<FightStatistics> statistics;
        std::optional<std::vector<RankedWeapon>> ranking;
        bool cancelled = false;
        std::exception_ptr error;
    };

    // `count` fights of `input`, fight i from FightSeed(base, i), on `threads` threads.
    static std::unique_ptr<StatisticsJob> StartStatistics(const SimulationInput& input,
                                                          std::uint32_t base, int count,
                                                          int threads);
    // Every weapon row of `rows` in the right hand of `character`, `count` fights each.
    static std::unique_ptr<StatisticsJob> StartRanking(const SimulationInput& character,
                                                       std::vector<std::string> rows,
                                                       std::uint32_t base, int count, int threads);
    // Cancels the work and waits for its thread.
    ~StatisticsJob();
    StatisticsJob(const StatisticsJob&) = delete;
    StatisticsJob& operator=(const StatisticsJob&) = delete;

    // The fights the work plays in all, and those played so far.
    std::int64_t Total() const { return m_total; }
    std::int64_t Done() const { return m_done.load(std::memory_order_relaxed); }
    // The work is over: Finish returns without waiting for more than the thread's exit.
    bool Ended() const { return m_ended.load(std::memory_order_acquire); }
    // Asks the work to stop; it looks between fights and within long ones.
    void Cancel() { m_cancel.store(true, std::memory_order_relaxed); }
    // Waits for the thread and hands over what the work made; once.
    Outcome Finish();

  private:
    explicit StatisticsJob(std::int64_t total) : m_total(total) {}
    template <class Work>
    void Start(Work work);
    BatchProgress Progress() { return BatchProgress{&m_cancel, &m_done}; }

    const std::int64_t m_total;
    std::atomic<bool> m_cancel{false};
    std::atomic<std::int64_t> m_done{0};
    std::atomic<bool> m_ended{false};
    Outcome m_outcome;  // the thread's until it ends
    std::thread m_thread;
};

// The threads the work runs on: as many as the machine has cores, at least one.
int StatisticsThreads();
