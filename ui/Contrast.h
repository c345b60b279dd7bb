#pragma once

#include <cstdint>

// How far two colours (0xRRGGBB, sRGB) stand apart to the eye: the ratio of their relative
// luminances, each plus 0.05, the lighter over the darker, from 1 (the same) to 21 (black on
// white), as the Web Content Accessibility Guidelines measure it. Non-text marks that show
// state, such as a focus frame, need at least kLeastMarkContrast against what they stand on.
double ContrastRatio(std::uint32_t a, std::uint32_t b);

inline constexpr double kLeastMarkContrast = 3.0;
