#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "ui/BackgroundWork.h"
#include "ui/Control.h"

// The simulation log as text for other programs, for Copy and Save Log As: each row a line,
// ended as text files end them on this system, written out row by row.

// A log of more lines than this is copied only once the user agrees, and copied or saved
// behind the progress window with Cancel: some 17 MB of text and a second or more of work.
inline constexpr int kLongLogLines = 1'000'000;

// Writes every row of `rows` to `out`, or appends it to `text`, in order. With a progress, it
// counts the rows done there and stops once the user cancels; false then, true when it went
// through the rows. A stream that fails stops the writing too, and says so itself.
bool WriteLogLines(const ListRows& rows, std::ostream& out, ProgressControl* progress = nullptr);
bool AppendLogLines(const ListRows& rows, std::string& text, ProgressControl* progress = nullptr);

// About how many bytes the text of the rows takes: the mean length of rows spread evenly over
// the log, times their count. It reads a thousand rows at most, however long the log.
std::int64_t EstimatedLogBytes(const ListRows& rows);

// "The log has N lines (about X MB). Copy it all?": X in whole megabytes (a million bytes),
// at least 1.
std::string CopyLongLogQuestion(int lines, std::int64_t bytes);
