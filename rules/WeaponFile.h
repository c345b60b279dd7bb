#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where weapons.dat is looked for, in order: the current folder (as the program always
// did), the program's own folder, then the data folder the installation puts it in. Started
// from a desktop menu the current folder is the home folder, where it never is.
std::vector<std::filesystem::path> WeaponFileCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& dataDir);

// The first candidate that can be opened for reading, if any.
std::optional<std::filesystem::path> FindWeaponFile(
    const std::vector<std::filesystem::path>& candidates);

// The picker rows of a file; none when it cannot be read, those read so far on a read error.
std::vector<std::string> ReadWeaponFile(const std::filesystem::path& file);
