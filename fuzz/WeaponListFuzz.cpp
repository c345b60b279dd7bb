// libFuzzer target: any bytes as weapons.dat, through the reader and the row parse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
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
