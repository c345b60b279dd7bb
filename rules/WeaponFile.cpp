#include "rules/WeaponFile.h"

#include <fstream>

#include "rules/WeaponList.h"

namespace {
constexpr const char* kFileName = "weapons.dat";
}

std::vector<std::filesystem::path> WeaponFileCandidates(const std::filesystem::path& programDir,
                                                        const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> candidates = {kFileName};
    if (!programDir.empty()) {
        candidates.push_back(programDir / kFileName);
    }
    if (!dataDir.empty()) {
        candidates.push_back(dataDir / kFileName);
    }
    return candidates;
}

std::optional<std::filesystem::path> FindWeaponFile(
    const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            continue;
        }
        std::ifstream file(candidate, std::ios::binary);
        if (file.is_open()) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ReadWeaponFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    WeaponListReader reader;
    char buffer[64 * 1024];
    while (in && !reader.Ended()) {
        in.read(buffer, sizeof buffer);
        reader.Feed(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
    }
    reader.Finish();
    return std::move(reader.Rows());
}
