#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The clock and the due times are sums of one increment added over and over in double
// precision: 0, d, d + d, ... The drift of such a sum from exact multiples of d is part of the
// rules, so the sums are never replaced by products; but they need not be added one by one.

// A run of consecutive terms that step evenly: term `first + j` is `start + j * stride`,
// exactly, for j from 0 to count - 1.
struct SummedPiece {
    std::int64_t first = 0;
    std::int64_t count = 0;
    double start = 0.0;
    double stride = 0.0;

    double Term(std::int64_t j) const { return start + static_cast<double>(j) * stride; }
};

// Hands `visit` the terms below `limit` as pieces, in order, without a gap. Within one binade
// every addition whose exact result stays in it rounds to the same multiple of the binade's
// unit, so the terms there step evenly: all but the last few of them make one piece, the rest
// are pieces of one term. False when the sum stops growing below the limit: its terms then go
// on for ever.
template <class Visit>
bool VisitSummedPieces(double increment, double limit, Visit&& visit) {
    std::int64_t index = 0;
    double sum = 0.0;
    while (sum < limit) {
        const double next = sum + increment;
        if (!(next > sum)) {
            return false;
        }
        if (sum > 0) {
            int exponent = 0;
            std::frexp(sum, &exponent);  // sum lies in [2^(exponent-1), 2^exponent)
            const double top = std::ldexp(1.0, exponent);
            const double unit = std::ldexp(1.0, exponent - 53);
            const double units = increment / unit;
            // An odd number of half units rounds to even: how depends on the sum's last bit.
            const bool tie = units - std::floor(units) == 0.5;
            if (!tie && next < top) {
                const double stride = next - sum;  // exact: a few units
                const double room = std::min(top - increment, limit) - sum;
                // Two strides short of the end, for the rounding of this estimate; the
                // additions left near the binade's end are made one by one.
                const double jumps = std::floor(room / stride) - 2;
                if (jumps >= 1) {
                    const auto count = static_cast<std::int64_t>(jumps);
                    visit(SummedPiece{index, count, sum, stride});
                    index += count;
                    sum += static_cast<double>(count) * stride;
                    continue;
                }
            }
        }
        visit(SummedPiece{index, 1, sum, next - sum});
        ++index;
        sum = next;
    }
    return true;
}

// How many terms lie below a limit, and the greatest of them, exactly as the additions one by
// one would find them, in a few dozen jumps.
struct SummedTerms {
    std::int64_t count = 0;  // the terms below the limit; INT64_MAX when the sum stops growing
    double last = 0.0;       // the greatest of them
};
SummedTerms SummedTermsBelow(double increment, double limit);
