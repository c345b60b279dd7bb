/*
 * Runs the work on its own thread, parks any exception in m_error, then flags the end; joining
 * makes that exception readable.
 */
#include "ui/BackgroundWork.h"

#include <algorithm>
#include <utility>

int ProgressControl::Percent() const {
    if (total <= 0) {
        return 0;
    }
    const double share =
        static_cast<double>(done.load(std::memory_order_relaxed)) / static_cast<double>(total);
    // The cast truncates: 199 of 200 units gives 99, not 100.
    return static_cast<int>(std::clamp(share, 0.0, 1.0) * 100);
}

BackgroundWork::BackgroundWork(std::int64_t total, std::function<void(ProgressControl&)> work)
    : m_progress(total), m_thread([this, work = std::move(work)] {
          // Nothing may leave the thread: what the work throws goes to Join.
          try {
              work(m_progress);
          } catch (...) {
              m_error = std::current_exception();
          }
          m_ended.store(true, std::memory_order_release);
      }) {}

BackgroundWork::~BackgroundWork() {
    // Destroying a joinable std::thread would terminate the program.
    if (m_thread.joinable()) {
        Cancel();
        m_thread.join();
    }
}

std::exception_ptr BackgroundWork::Join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Read only after the join; the exchange makes a second call return null.
    return std::exchange(m_error, nullptr);
}
