#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the program turns texts into integers and integers into texts.

// The standard decimal text-to-integer conversion: leading white space skipped, an optional
// sign, then the digits up to the first other character. Text without leading digits gives 0.
// A value beyond the 32-bit range gives the nearest limit.
int TextToInt(std::string_view text);

// Whether TextToInt finds a number in `text`: digits after the optional white space and sign.
// Its 0 for "abc" is no number; its 0 for "0" is one.
bool StartsWithInt(std::string_view text);

// The main form's reading of an int edit: at most the first 31 characters are looked at;
// spaces and tabs are skipped, a signed decimal number is converted (clamped to the 32-bit
// range), and only spaces and tabs may follow it. A result of 0 counts only when the number's
// first character is "0", so "", "-", "-0" and "+0" fail. Returns nothing on failure.
std::optional<int> ParseDialogInt(std::string_view text);

// "%d" of any whole number the program counts or sums, 64-bit totals included.
std::string FormatInt(std::int64_t value);

// A whole number as the program's messages say it, its digits in groups of three from the
// right: "1,000,000", "-12,345", "999". Figures in value boxes and copied text stay plain
// (FormatInt), so a spreadsheet reads them as numbers.
std::string GroupedInt(std::int64_t value);

// printf's "%.Nf", except that an exact tie rounds away from zero: 0.15625 with four
// decimals is "0.1563" (glibc alone gives "0.1562"). Every fixed-point number the program
// shows goes through here.
std::string FormatFixed(double value, int decimals);

// The decimals FormatFixed needs to show `value` as more than zero: `usual` when that shows a
// digit other than 0, else the fewest beyond it that show the first significant digit
// (0.0034 with two usual decimals takes three, "0.003"; 0.00049 takes four, "0.0005"), at most
// `most`. Zero, and what is not finite, keep `usual`.
int DecimalsToShow(double value, int usual, int most);

// The exact quotient numerator / denominator with `decimals` digits after the point (none and
// no point for 0), rounded once with an exact tie away from zero: 7230 / 6000 with two
// decimals is "1.21", where the double of 1.205 lies below the tie and FormatFixed gives
// "1.20". A negative quotient keeps its sign even when it rounds to zero ("-0.00"), as
// FormatFixed does, so the two agree wherever the double is exact. Exact for every numerator
// and every positive denominator; `decimals` is 0 or more. The numerator takes 128 bits: a
// sum of a million 64-bit fight totals needs more than 64.
std::string FormatRatio(__int128 numerator, std::int64_t denominator, int decimals);
