#include "ui/SaveFolder.h"

#include <filesystem>

namespace {

// Through UTF-8 strings both ways, so that no code page stands between the path and its
// folder.
std::string FolderOf(const std::string& file) {
    const std::filesystem::path path(std::u8string(file.begin(), file.end()));
    const std::u8string folder = path.parent_path().u8string();
    return std::string(folder.begin(), folder.end());
}

}  // namespace

std::string SaveFolder::StartIn(const std::string& documents) const {
    return m_last.empty() ? documents : m_last;
}

void SaveFolder::Saved(const std::string& file) {
    if (const std::string folder = FolderOf(file); !folder.empty()) {
        m_last = folder;
    }
}
