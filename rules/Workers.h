#pragma once

#include <functional>
#include <thread>
#include <vector>

// Joins the threads it holds however the scope is left, so no thread outlives the work whose
// data it uses.
class Workers {
  public:
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() {
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    template <class Work>
    void Start(int count, Work& work) {
        m_threads.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back(std::ref(work));
        }
    }

  private:
    std::vector<std::thread> m_threads;
};
