#pragma once

#include <climits>
#include <cstdint>

// Whether a hand of this delay (tenths) has the due ticks 0, D, 2D ... at every swing that
// can still meet a step of a fight whose last tick is `lastTick`: its due tick may then move by
// the delay at each swing, as a whole number, instead of being taken from the summed due time.
//
// Why: the due time after j swings is the sum of j periods p = D x 0.1 in double precision. With
// u = 2^-53, p lies within 2u x D/10 of D/10, and the j additions drift by at most
// u x p x j(j + 1)/2; the tick's multiply and add round by u each. So 10 x due + 0.00001 lies
// within u x D x (j(j + 1)/2 + 4j) x (1 + tiny) of jD + 0.00001, and truncates to jD while that
// distance stays below 0.00001: while D x j x (j + 9) < 2 x 0.00001 / u, about 1.8e11. It is
// checked, with room to spare, at the first multiple past the last tick: the drift only grows
// with j, and a due tick past the last tick never meets a step, whatever it is.
inline bool DueTicksAreMultiples(int delay, int lastTick) {
    if (delay <= 0 || lastTick < 0 || static_cast<std::int64_t>(lastTick) + delay >= INT_MAX) {
        return false;  // due only at 0.0, or a due tick that may clamp
    }
    const double swings = static_cast<double>(lastTick / delay + 1);
    return static_cast<double>(delay) * swings * (swings + 9) <= 1e11;
}
