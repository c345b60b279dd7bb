#pragma once

#include <cstdint>

// The seeds of a batch of fights. Fight i of a batch with base seed b is played from
// Fmix32(b + i) (the sum wraps at 32 bits), so the fights are independent of one another
// and any one of them can be replayed on its own.

// MurmurHash3's 32-bit finalizer: every bit of the input reaches every bit of the output.
constexpr std::uint32_t Fmix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

constexpr std::uint32_t FightSeed(std::uint32_t base, std::uint32_t index) {
    return Fmix32(base + index);
}
