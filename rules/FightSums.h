#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The exact sums of a set of fight totals: their count, their sum and the sum of their
// squares, and the smallest and largest. Sums taken in any order, or in parts merged later,
// are the same integers, so statistics taken from them do not depend on which thread played
// which fight. A total takes up to 48 bits (a hit does at most 2^15, a fight has fewer than
// 2^31 steps of at most four swings), so the sum of a million of them needs more than 64
// bits; the squares of totals up to 2^53 sum in 128 bits over a million fights.
struct FightSums {
    std::int64_t count = 0;
    __int128 sum = 0;
    unsigned __int128 squares = 0;
    std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
    std::int64_t largest = std::numeric_limits<std::int64_t>::min();

    void Add(std::int64_t total) {
        ++count;
        sum += total;
        const __int128 wide = total;
        squares += static_cast<unsigned __int128>(wide * wide);
        smallest = std::min(smallest, total);
        largest = std::max(largest, total);
    }

    void Merge(const FightSums& other) {
        count += other.count;
        sum += other.sum;
        squares += other.squares;
        smallest = std::min(smallest, other.smallest);
        largest = std::max(largest, other.largest);
    }
};

// The sample standard deviation (n - 1) of the totals, from the exact integers: n Q - S^2 is
// taken exactly and rounded once where it fits 128 bits (every fight the Simulate button
// accepts, a million times over). 0 for fewer than two totals.
double DeviationOfSums(const FightSums& sums);
