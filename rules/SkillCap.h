#pragma once

#include <string_view>

// The cap a skill label shows: the number after the label's first word ("Cap: 75" gives 75).
// A label with nothing after its first word, or no number there, gives 0.
int CapFromLabel(std::string_view label);

// Whether a skill is above the cap its box shows, for the class and level.
bool DualWieldAboveCap(int skill, int classIndex, int level);
bool DoubleAttackAboveCap(int skill, int level);
