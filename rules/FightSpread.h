#pragma once

#include "rules/SimulationEngine.h"

// How far one fight's total can stray, known from its inputs alone: the chances, the hands'
// swing counts and their damage ranges. A fight's total is the sum of what each step at which
// a hand is due adds, and with independent draws those amounts are independent, so the
// variance of the total is the sum of theirs, and none of them strays from its mean by more
// than the most one such step can deal. Both hold for a weapon that hits once in a hundred
// fights as for one that hits every swing, whatever the fights seen so far showed.
struct FightSpread {
    double variance = 0.0;     // at least the variance of one fight's total
    double largestStep = 0.0;  // no hand's step strays further than this from its mean
};

FightSpread SpreadOf(const SimulationInput& input);
