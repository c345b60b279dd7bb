#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

// What a long piece of work and the window showing its progress share: the work counts the
// units it has done and stops soon after the user cancels; the window reads the count.
struct ProgressControl {
    explicit ProgressControl(std::int64_t totalUnits) : total(totalUnits) {}
    // Done as a whole per cent of the total, 0 to 100.
    int Percent() const;

    const std::int64_t total;
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancel{false};
};

// A piece of work on a worker thread of its own, so the user-interface thread keeps every
// window answering meanwhile. The user-interface thread reads the progress at any time,
// cancels, and joins; what the work throws never leaves its thread, it comes back to the
// user-interface thread through Join. The thread is always joined: by Join, or by the
// destructor, which cancels first. The work touches nothing of the windows.
class BackgroundWork {
  public:
    // Starts `work` at once on a new thread, with a progress of `total` units.
    BackgroundWork(std::int64_t total, std::function<void(ProgressControl&)> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    const ProgressControl& Progress() const { return m_progress; }
    // Asks the work to stop; it looks at the flag as often as it likes.
    void Cancel() { m_progress.cancel.store(true, std::memory_order_relaxed); }
    bool IsCancelled() const { return m_progress.cancel.load(std::memory_order_relaxed); }
    // The work has returned or thrown: Join waits no longer than for the thread's exit.
    bool Ended() const { return m_ended.load(std::memory_order_acquire); }
    // Waits for the thread, once, and hands over what the work threw (null when nothing).
    std::exception_ptr Join();

  private:
    ProgressControl m_progress;
    std::atomic<bool> m_ended{false};
    std::exception_ptr m_error;  // the thread's until it ends
    std::thread m_thread;        // last: it starts once everything it uses exists
};
