#include "numbers/NumberText.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length in bytes of the first `count` characters of UTF-8 text, so a cut never splits a
// character in two.
std::size_t PrefixOfCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return i;
}

// Converts like strtol on a 32-bit long; `end` receives the position after the last digit
// used, or 0 when no digits were found.
int ConvertLong(std::string_view text, std::size_t& end) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    std::int64_t magnitude = 0;
    constexpr std::int64_t kCap = std::int64_t{INT_MAX} + 1;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kCap) {
            magnitude = kCap;  // saturate; further digits cannot bring it back
        }
        ++i;
    }
    if (i == firstDigit) {
        end = 0;
        return 0;
    }
    end = i;
    if (negative) {
        return magnitude >= kCap ? INT_MIN : static_cast<int>(-magnitude);
    }
    return magnitude >= kCap ? INT_MAX : static_cast<int>(magnitude);
}

}  // namespace

int TextToInt(std::string_view text) {
    std::size_t end = 0;
    return ConvertLong(text, end);
}

bool StartsWithInt(std::string_view text) {
    std::size_t end = 0;
    ConvertLong(text, end);
    return end != 0;
}

std::optional<int> ParseDialogInt(std::string_view text) {
    text = text.substr(0, PrefixOfCharacters(text, 31));
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    const std::string_view rest = text.substr(i);
    std::size_t end = 0;
    const int value = ConvertLong(rest, end);
    if (value == 0 && (rest.empty() || rest.front() != '0')) {
        return std::nullopt;
    }
    while (end < rest.size() && IsBlank(rest[end])) {
        ++end;
    }
    if (end != rest.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatInt(std::int64_t value) {
    return std::to_string(value);
}

std::string GroupedInt(std::int64_t value) {
    const std::string plain = FormatInt(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    const std::size_t digits = plain.size() - firstDigit;
    std::string text(plain, 0, firstDigit);
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) {
            text += ',';
        }
        text += plain[firstDigit + i];
    }
    return text;
}

namespace {

std::string PrintFixed(double value, int decimals) {
    char small[64];
    const int length = std::snprintf(small, sizeof small, "%.*f", decimals, value);
    if (length >= 0 && length < static_cast<int>(sizeof small)) {
        return std::string(small, static_cast<std::size_t>(length));
    }
    std::string large(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(large.data(), large.size(), "%.*f", decimals, value);
    large.resize(static_cast<std::size_t>(length));
    return large;
}

// The decimal digits of a whole number of up to 128 bits; the standard library writes at most 64.
std::string WholeText(unsigned __int128 value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return {digits.rbegin(), digits.rend()};
}

// Adds one unit in the last place to a plain decimal text, keeping its sign.
std::string AddLastPlaceUnit(std::string text) {
    const std::size_t firstDigit = !text.empty() && text[0] == '-' ? 1 : 0;
    for (std::size_t i = text.size(); i > firstDigit; --i) {
        char& ch = text[i - 1];
        if (ch == '.') {
            continue;
        }
        if (ch != '9') {
            ++ch;
            return text;
        }
        ch = '0';
    }
    // Every digit was a 9: the carry makes a new leading 1.
    std::string carried;
    carried.reserve(text.size() + 1);
    carried.append(text, 0, firstDigit);
    carried.push_back('1');
    carried.append(text, firstDigit, std::string::npos);
    return carried;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return PrintFixed(value, decimals);
    }
    // A tie is a value whose exact decimal expansion ends with a 5 right after the last
    // shown digit. glibc prints exact expansions, so 1100 places show every digit a double
    // can have after the point.
    const std::string oneMore = PrintFixed(value, decimals + 1);
    if (oneMore.back() != '5') {
        return PrintFixed(value, decimals);  // not a tie: printf rounds it correctly
    }
    const std::string exact = PrintFixed(value, decimals + 1 + 1100);
    const std::size_t tieEnd = oneMore.size();
    if (exact.compare(0, tieEnd, oneMore) != 0 ||
        exact.find_first_not_of('0', tieEnd) != std::string::npos) {
        return PrintFixed(value, decimals);
    }
    std::string shown = oneMore.substr(0, tieEnd - 1);
    if (decimals == 0 && !shown.empty() && shown.back() == '.') {
        shown.pop_back();
    }
    return AddLastPlaceUnit(shown);
}

int DecimalsToShow(double value, int usual, int most) {
    if (!std::isfinite(value) || value == 0) {
        return usual;
    }
    int decimals = usual;
    while (decimals < most &&
           FormatFixed(value, decimals).find_first_not_of("-0.") == std::string::npos) {
        ++decimals;
    }
    return decimals;
}

std::string FormatRatio(__int128 numerator, std::int64_t denominator, int decimals) {
    // The magnitudes fit in 128 unsigned bits (|INT128_MIN| is 2^127); a remainder is below
    // the denominator, so ten times it, and twice it, fit as well.
    __extension__ typedef unsigned __int128 Wide;  // GCC and Clang, MinGW-w64 included
    const bool negative = numerator < 0;
    const Wide magnitude =
        negative ? 0 - static_cast<Wide>(numerator) : static_cast<Wide>(numerator);
    const auto divisor = static_cast<Wide>(static_cast<std::uint64_t>(denominator));

    std::string text = negative ? "-" : "";
    text += WholeText(magnitude / divisor);
    Wide remainder = magnitude % divisor;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) {
            remainder *= 10;
            text += static_cast<char>('0' + static_cast<int>(remainder / divisor));
            remainder %= divisor;
        }
    }
    // What is left is the part past the last digit, remainder / divisor: half or more (a tie
    // included) rounds the magnitude up.
    return 2 * remainder >= divisor ? AddLastPlaceUnit(text) : text;
}
