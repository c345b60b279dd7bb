#pragma once

#include <cstdint>

// How many values a draw takes: 0 to 32767.
inline constexpr int kDrawCount = 32768;

// The 15-bit linear congruential generator the simulation draws from: state x 214013 +
// 2531011 modulo 2^32, yielding bits 16 to 30 of the new state.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint32_t seed) : m_state(seed) {}
    int Draw() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

  private:
    std::uint32_t m_state;
};
