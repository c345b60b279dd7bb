#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where weapons.dat is looked for, in order: the current folder, the program's own folder,
// then the data folder the installation puts it in. The current folder comes first so a
// user's own list wins; the other two find the shipped list when Morvane is started from a
// desktop menu, whose current folder is the home folder.
std::vector<std::filesystem::path> WeaponFileCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& dataDir);

// The first candidate that can be opened for reading, if any.
std::optional<std::filesystem::path> FindWeaponFile(
    const std::vector<std::filesystem::path>& candidates);

// The picker rows of a file; none when it cannot be read, those read so far on a read error.
std::vector<std::string> ReadWeaponFile(const std::filesystem::path& file);
