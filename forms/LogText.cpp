/*
 * Turns list rows into text, for a stream or a string, and estimates that text's size beforehand.
 * Both writers run the same loop, ForEachRow, and differ only in what they do with a row. Through
 * the progress control the loop gives out its count and takes in the cancel flag.
 */
#include "forms/LogText.h"

#include <algorithm>

#include "forms/TextFile.h"
#include "numbers/NumberText.h"

namespace {

// How often the writing reports its count and looks for Cancel.
constexpr int kRowsBetweenLooks = 4096;
// The rows the size of a log is told from.
constexpr int kRowsEstimated = 1000;
constexpr std::int64_t kBytesPerMegabyte = 1'000'000;

// Calls `put` with each row in order while it answers true, and the progress as above.
template <class Put>
bool ForEachRow(const ListRows& rows, ProgressControl* progress, Put put) {
    const int count = rows.Count();
    int row = 0;
    for (; row < count; ++row) {
        // Row 0 is a look too, so a cancel set beforehand stops the work before the first row; the
        // next looks come at 4096 and 8192.
        if (progress != nullptr && row % kRowsBetweenLooks == 0) {
            progress->done.store(row, std::memory_order_relaxed);
            if (progress->cancel.load(std::memory_order_relaxed)) {
                return false;
            }
        }
        // A refused row ends the loop but still gives true: false means Cancel alone.
        if (!put(rows.Row(row))) {
            break;
        }
    }
    if (progress != nullptr) {
        progress->done.store(row, std::memory_order_relaxed);
    }
    return true;
}

}  // namespace

bool WriteLogLines(const ListRows& rows, std::ostream& out, ProgressControl* progress) {
    return ForEachRow(rows, progress, [&out](const std::string& row) {
        out << row << kLineEnd;
        return static_cast<bool>(out);
    });
}

bool AppendLogLines(const ListRows& rows, std::string& text, ProgressControl* progress) {
    return ForEachRow(rows, progress, [&text](const std::string& row) {
        text += row;
        text += kLineEnd;
        return true;
    });
}

std::int64_t EstimatedLogBytes(const ListRows& rows) {
    const std::int64_t count = rows.Count();
    if (count == 0) {
        return 0;
    }
    const std::int64_t samples = std::min<std::int64_t>(count, kRowsEstimated);
    std::int64_t bytes = 0;
    for (std::int64_t i = 0; i < samples; ++i) {
        // With 2,500 rows, i = 999 reads row 2,497, so the index stays below count; the product is
        // taken in 64 bits because it can outgrow an int.
        const auto row = static_cast<int>(i * count / samples);
        bytes += static_cast<std::int64_t>(rows.Row(row).size() + kLineEnd.size());
    }
    return bytes * count / samples;
}

std::string CopyLongLogQuestion(int lines, std::int64_t bytes) {
    // Rounds to the nearest megabyte: 17,500,000 bytes give 18, while 400,000 give 0, which is
    // raised to 1.
    const std::int64_t megabytes =
        std::max<std::int64_t>(1, (bytes + kBytesPerMegabyte / 2) / kBytesPerMegabyte);
    return "The log has " + GroupedInt(lines) + " lines (about " + GroupedInt(megabytes) +
           " MB). Copy it all?";
}
