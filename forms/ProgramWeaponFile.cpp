#include "forms/ProgramWeaponFile.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ui/Dialog.h"
#include "ui/Platform.h"

namespace {

// Reading weapons.dat into rows takes about 4.6 ms a megabyte on the two-core development
// machine (BM_ReadRows in bench/WeaponListBench.cpp; UTF-16 about 4.2 ms a megabyte of the
// file), longer under Wine or from a slow disk. From about 16 MiB on (some 600,000 lines, a
// tenth of a second here) the windows would stop answering for long enough to notice, so such
// a list is read behind the progress window instead.
constexpr std::uintmax_t kProgressWindowAfterBytes = 16 * 1024 * 1024;

// The platform names folders in UTF-8. A path made from a plain string takes it in the
// system's narrow encoding, which on Windows is a code page: a folder named beyond it would
// not be found.
std::filesystem::path FromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::vector<std::filesystem::path> Candidates() {
    const Platform& platform = GetPlatform();
    return WeaponFileCandidates(FromUtf8(platform.ProgramDirectory()),
                                FromUtf8(platform.DataDirectory()));
}

#ifdef _WIN32
std::string NotFoundMessage() {
    return "Error: weapons.dat file not found in the\nsame directory with Morvane.exe";
}
#else
// The folders looked in, in order, each once: the current folder may be the program's own.
std::string NotFoundMessage() {
    std::string text = "Error: weapons.dat file not found.\n" + GetPlatform().ProgramName() +
                       " looks for it in these folders, in this order:";
    std::vector<std::string> folders;
    for (const std::filesystem::path& candidate : Candidates()) {
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(candidate, error);
        const std::string folder =
            ShownFilePath((error ? candidate : full).lexically_normal().parent_path());
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
            text += "\n" + folder;
        }
    }
    return text;
}
#endif

}  // namespace

std::string ShownFilePath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file, error);
    const std::u8string text = (error ? file : full).u8string();
    return std::string(text.begin(), text.end());
}

WeaponFile ReadProgramWeaponFile() {
    return ReadWeaponFile(Candidates());
}

std::optional<WeaponFile> ReadProgramWeaponFileFollowed() {
    const std::vector<std::filesystem::path> candidates = Candidates();
    const std::uintmax_t bytes = WeaponFileSize(candidates);
    if (bytes <= kProgressWindowAfterBytes) {
        return ReadWeaponFile(candidates);
    }
    WeaponFile file;
    const bool finished = GetPlatform().RunWithProgress(
        "Reading the weapon list...", static_cast<std::int64_t>(bytes), [&](ProgressControl& p) {
            file = ReadWeaponFile(candidates, {&p.cancel, &p.done});
        });
    if (!finished) {
        return std::nullopt;  // cancelled, even if only as the reading ended
    }
    return file;
}

// A weapons.dat that is there but cannot be read is reported as such: looking elsewhere
// would show another list, and the user's own edits would seem lost.
bool ShowWhyNoWeaponList(CDialog& asking, const WeaponFile& file) {
    switch (file.state) {
        case WeaponFile::State::Absent:
            asking.MessageBox(NotFoundMessage(), MessageIcon::Stop);
            return true;
        case WeaponFile::State::Unreadable:
            asking.MessageBox("Error: the weapon list cannot be read.\n" +
                                  ShownFilePath(file.path) + " " + file.problem + ".",
                              MessageIcon::Stop);
            return true;
        case WeaponFile::State::Read:
            break;
    }
    return false;
}
