// libFuzzer target: any bytes as weapons.dat, through the reader (every encoding it reads by a
// byte-order mark) and the row parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/WeaponList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> rows = ReadWeaponRows(bytes);

    // Fed in small, uneven pieces, as a file is read in blocks, the rows are the same.
    WeaponListReader reader;
    for (std::size_t at = 0, step = 1; at < size; at += step, step = step % 7 + 1) {
        reader.Feed(bytes.substr(at, step));
    }
    reader.Finish();
    if (reader.Rows() != rows) {
        std::abort();
    }

    // UTF-16 in one byte order reads as the same units in the other: the bytes after a mark
    // swapped in pairs (an odd last byte stays) give the same rows.
    const bool little = bytes.substr(0, 2) == "\xFF\xFE";
    if (little || bytes.substr(0, 2) == "\xFE\xFF") {
        std::string swapped(little ? "\xFE\xFF" : "\xFF\xFE");
        swapped.append(bytes.substr(2));
        for (std::size_t at = 2; at + 1 < swapped.size(); at += 2) {
            std::swap(swapped[at], swapped[at + 1]);
        }
        if (ReadWeaponRows(swapped) != rows) {
            std::abort();
        }
    }

    for (const std::string& row : rows) {
        // A line gives at most 99 characters; a weapon row adds three TABs and "(null)"s.
        if (row.size() > 120 || row.empty()) {
            std::abort();
        }
        const PickedNumbers numbers = NumbersOfRow(row);
        static_cast<void>(numbers);
        const std::string shown = DisplayText(row);
        if (shown.size() < row.size()) {
            std::abort();
        }
    }
    return 0;
}
