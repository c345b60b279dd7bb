#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/WorkProgress.h"

// Where weapons.dat is looked for, in order: the current folder, the program's own folder,
// then the data folder the installation puts it in. The current folder comes first so a
// user's own list wins; the other two find the shipped list when Morvane is started from a
// desktop menu, whose current folder is the home folder.
std::vector<std::filesystem::path> WeaponFileCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& dataDir);

// What one look for weapons.dat gave. The file is read once, and these rows are what the
// picker shows: nothing opens the file a second time, so nothing can change in between.
struct WeaponFile {
    enum class State {
        Absent,      // nothing of that name, not even a broken link
        Unreadable,  // something of that name that gives no list; `problem` says why
        Read,        // a regular file, read to its end (or to its Ctrl-Z)
    };
    State state = State::Absent;
    // Where it was found; empty when no candidate had anything of that name.
    std::filesystem::path path;
    // Why it cannot be read, in words that follow the path in a sentence: "is a folder, not
    // a file", "could not be read: Permission denied".
    std::string problem;
    // The picker rows of its bytes.
    std::vector<std::string> rows;
};

// Looks at one place and reads what is there. Only a regular file is ever read; a folder, a
// named pipe, a device or a socket is reported without being read, and nothing here waits
// for a pipe's writer or a device. `progress` counts the bytes read; once it is cancelled the
// reading stops between two blocks, and what it gives is then to be dropped.
WeaponFile ReadWeaponFileAt(const std::filesystem::path& file, const WorkProgress& progress = {});

// The first candidate with anything of that name decides: it is read, or why it cannot be
// is reported. A later candidate is looked at only when the earlier ones have nothing of that
// name at all, so an unreadable list of the user's own is never quietly swapped for another.
WeaponFile ReadWeaponFile(const std::vector<std::filesystem::path>& candidates,
                          const WorkProgress& progress = {});

// The size in bytes of the file ReadWeaponFile would read now; 0 when it would read none. It
// tells how long the reading may take, and nothing more: the file may change before it is read.
std::uintmax_t WeaponFileSize(const std::vector<std::filesystem::path>& candidates);
