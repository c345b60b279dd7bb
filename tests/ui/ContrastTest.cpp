// How far colours stand apart, by the luminance formula of the Web Content Accessibility
// Guidelines, and the chart's focus frame standing out from the window in every scheme.

#include <gtest/gtest.h>

#include <cstdint>

#include "ui/ChartLayout.h"
#include "ui/Contrast.h"

namespace {

TEST(ContrastTest, RatiosOfKnownPairs) {
    struct Pair {
        std::uint32_t a;
        std::uint32_t b;
        double ratio;
    };
    // Reference values of the formula: the extremes, the grey that just passes 4.5 to 1 on
    // white, and a pure colour on white and on black.
    for (const Pair& p : {Pair{0x000000, 0xFFFFFF, 21.0}, Pair{0x777777, 0x777777, 1.0},
                          Pair{0x767676, 0xFFFFFF, 4.54}, Pair{0x0000FF, 0xFFFFFF, 8.59},
                          Pair{0xFF0000, 0x000000, 5.25}}) {
        EXPECT_NEAR(ContrastRatio(p.a, p.b), p.ratio, 0.01) << std::hex << p.a << " on " << p.b;
        EXPECT_DOUBLE_EQ(ContrastRatio(p.a, p.b), ContrastRatio(p.b, p.a));
    }
}

TEST(ContrastTest, TheFocusFrameStandsOutFromTheWindowInEveryScheme) {
    struct Scheme {
        const char* name;
        std::uint32_t window;
        std::uint32_t highlight;
        std::uint32_t ink;
        std::uint32_t expected;
    };
    const Scheme schemes[] = {
        // A strong highlight is the frame's colour.
        {"Windows", 0xFFFFFF, 0x0078D7, 0x000000, 0x0078D7},
        {"Qt Fusion", 0xFFFFFF, 0x308CC6, 0x000000, 0x308CC6},
        {"high contrast black", 0x000000, 0x1AEBFF, 0xFFFFFF, 0x1AEBFF},
        // The pale blue of a focus frame tinted on white, about 1.7 to 1: the ink instead.
        {"pale highlight", 0xFFFFFF, 0xA8CBE6, 0x000000, 0x000000},
        {"dark, dim highlight", 0x202020, 0x303848, 0xE0E0E0, 0xE0E0E0},
        // Neither stands out: black or white, whichever does more.
        {"mid grey everything", 0x808080, 0x888888, 0x7A7A7A, 0x000000},
        {"dark grey everything", 0x404040, 0x484848, 0x3A3A3A, 0xFFFFFF},
    };
    for (const Scheme& s : schemes) {
        const std::uint32_t frame = ChartFocusColour(s.window, s.highlight, s.ink);
        EXPECT_EQ(frame, s.expected) << s.name;
        EXPECT_GE(ContrastRatio(frame, s.window), kLeastMarkContrast) << s.name;
    }
    // The pale frame is the fault the rule mends.
    EXPECT_LT(ContrastRatio(0xA8CBE6, 0xFFFFFF), kLeastMarkContrast);
}

}  // namespace
