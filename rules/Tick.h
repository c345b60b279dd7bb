#pragma once

#include <climits>

// Truncation toward zero into 32 bits; values beyond the range take the nearest limit
// rather than being undefined.
inline int TruncateToInt(double value) {
    if (!(value > static_cast<double>(INT_MIN) - 1.0)) {
        return INT_MIN;
    }
    if (!(value < static_cast<double>(INT_MAX) + 1.0)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

// A time's tick before truncation: tenths of a second, with an allowance of 0.00001 tenths
// for the drift of the summed clock and due times.
inline double TickBeforeTruncation(double seconds) {
    return seconds * 10 + 0.00001;
}

// The tick of a step's clock or of a hand's due time. A due time far ahead has its tick
// clamped to the largest int.
inline int TickOf(double seconds) {
    return TruncateToInt(TickBeforeTruncation(seconds));
}
