#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// The exact sums of a set of fight totals: their count, their sum and the sum of their
// squares, and the smallest and largest. Sums taken in any order, or in parts merged later,
// are the same integers, so statistics taken from them do not depend on which thread played
// which fight. The squares need 128 bits: a million totals near 2^31 square to 2^82.
struct FightSums {
    std::int64_t count = 0;
    std::int64_t sum = 0;
    unsigned __int128 squares = 0;
    int smallest = INT_MAX;
    int largest = INT_MIN;

    void Add(int total) {
        ++count;
        sum += total;
        const std::int64_t wide = total;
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
// taken exactly and rounded once. 0 for fewer than two totals.
double DeviationOfSums(const FightSums& sums);
