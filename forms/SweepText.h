#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/DamageSweep.h"

// The What If window's texts: the names of what varies, the readout under the chart, the
// chart's description for a screen reader and the tab-separated text Ctrl+C copies.

// "Level", "Double attack skill", "Dual wield skill", "Chance to hit".
std::string SweepVariableName(SweepVariable vary);

// The text a copy of the curve gives, tab-separated: a header row, then for every point its
// value, mean total, damage per second and "± " its interval ("-" of one fight), rows ended
// with `lineEnd`. Texts as the statistics window writes them, exact ratios of the sums.
std::string SweepCopyText(const DamageSweep& sweep, std::string_view lineEnd);

// What the readout says of a point, e.g. "Double attack skill 150: 3.42 ± 0.03 damage per
// second (+0.61 over the studied fight)", or of a loss "(1.82 under the studied fight)". The
// difference is exact, from the sums (every point plays as many fights of the same length);
// the studied point says "(the studied fight)".
// Without an interval (one fight) the "± ..." is left out; with no length the damage per
// second is "-" and there is no difference.
std::string SweepReadout(const DamageSweep& sweep, std::size_t point);

// The chart's description for a screen reader, e.g. "Damage per second from 2.81 at level 1 to
// 6.40 at level 50; the studied level 25 gives 4.02". The studied fight is named by its value
// when it lies on the curve (the curve's fight at its value is the studied fight, a point or
// between two, as an odd chance to hit), else as "the studied fight (level 25)": a level
// curve keeps the skills at their caps, which the studied fight need not.
std::string SweepDescription(const DamageSweep& sweep);
