#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// If the code under test is still busy after a few seconds, opens the pipe's writing end
// again and again until it returns: code stuck waiting for a writer then fails its test
// instead of hanging the whole suite.
class PipeRescue {
  public:
    explicit PipeRescue(const std::filesystem::path& pipe)
        : m_thread([this, pipe] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (m_finished.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; })) {
                  return;
              }
              m_rescued = true;
              while (!m_finished.wait_for(lock, std::chrono::milliseconds(50),
                                          [this] { return m_done; })) {
                  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ::close(fd);
                  }
              }
          }) {}
    ~PipeRescue() { Finish(); }
    // False when the code under test had to be rescued.
    bool Finish() {
        if (m_thread.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_done = true;
            }
            m_finished.notify_all();
            m_thread.join();
        }
        return !m_rescued;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_rescued = false;
    std::thread m_thread;  // last: it starts once the rest is ready
};
