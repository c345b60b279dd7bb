#include "rules/WeaponFile.h"

#include <cerrno>
#include <system_error>

#include "rules/WeaponList.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "weapons.dat";
constexpr std::size_t kBlockSize = 64 * 1024;

WeaponFile Unreadable(const fs::path& file, std::string problem) {
    WeaponFile result;
    result.state = WeaponFile::State::Unreadable;
    result.path = file;
    result.problem = std::move(problem);
    return result;
}

std::string CouldNotRead(const std::error_code& error) {
    return "could not be read: " + error.message();
}

WeaponFile ReadOut(const fs::path& file, WeaponListReader& reader) {
    reader.Finish();
    WeaponFile result;
    result.state = WeaponFile::State::Read;
    result.path = file;
    result.rows = std::move(reader.Rows());
    return result;
}

// What is there instead of a file, in plain words.
std::string NotAFile(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "is a folder, not a file";
        case fs::file_type::fifo:
            return "is a named pipe, not a file";
        case fs::file_type::socket:
            return "is a socket, not a file";
        case fs::file_type::block:
        case fs::file_type::character:
            return "is a device, not a file";
        default:
            return "is not a regular file";
    }
}

#ifdef _WIN32

// Windows has no named pipes or devices among a folder's files, so the regular-file check
// made before opening is enough.
WeaponFile ReadRegularFile(const fs::path& file, const WorkProgress& progress) {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        const int error = errno;
        return Unreadable(file, error != 0
                                    ? CouldNotRead(std::error_code(error, std::generic_category()))
                                    : std::string("could not be opened for reading"));
    }
    WeaponListReader reader;
    std::string buffer(kBlockSize, '\0');
    while (!reader.Ended() && !progress.Cancelled()) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto count = static_cast<std::size_t>(in.gcount());
        if (in.bad()) {
            return Unreadable(file, "could not be read to its end");
        }
        if (count == 0) {
            break;
        }
        reader.Feed(std::string_view(buffer.data(), count));
        progress.Count(static_cast<std::int64_t>(count));
    }
    return ReadOut(file, reader);
}

#else

fs::file_type TypeOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return fs::file_type::regular;
    }
    if (S_ISDIR(mode)) {
        return fs::file_type::directory;
    }
    if (S_ISFIFO(mode)) {
        return fs::file_type::fifo;
    }
    if (S_ISSOCK(mode)) {
        return fs::file_type::socket;
    }
    if (S_ISCHR(mode)) {
        return fs::file_type::character;
    }
    if (S_ISBLK(mode)) {
        return fs::file_type::block;
    }
    return fs::file_type::unknown;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

  private:
    int m_fd;
};

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// The name was a regular file when it was looked at, but it may have been swapped for a pipe
// since: opening without waiting, and checking what was opened, keeps a pipe from holding
// the program until some writer comes.
WeaponFile ReadRegularFile(const fs::path& file, const WorkProgress& progress) {
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        return Unreadable(file, CouldNotRead(LastError()));
    }
    struct stat opened {};
    if (::fstat(fd.Get(), &opened) != 0) {
        return Unreadable(file, CouldNotRead(LastError()));
    }
    if (!S_ISREG(opened.st_mode)) {
        return Unreadable(file, NotAFile(TypeOfMode(opened.st_mode)));
    }
    WeaponListReader reader;
    std::string buffer(kBlockSize, '\0');
    while (!reader.Ended() && !progress.Cancelled()) {
        const ssize_t count = ::read(fd.Get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A list cut short would look like the user's lost edits: say so instead.
            return Unreadable(file, CouldNotRead(LastError()));
        }
        if (count == 0) {
            break;
        }
        reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
        progress.Count(count);
    }
    return ReadOut(file, reader);
}

#endif

}  // namespace

std::vector<fs::path> WeaponFileCandidates(const fs::path& programDir, const fs::path& dataDir) {
    std::vector<fs::path> candidates = {kFileName};
    if (!programDir.empty()) {
        candidates.push_back(programDir / kFileName);
    }
    if (!dataDir.empty()) {
        candidates.push_back(dataDir / kFileName);
    }
    return candidates;
}

WeaponFile ReadWeaponFileAt(const fs::path& file, const WorkProgress& progress) {
    // The name itself first: a link counts as something of that name even when it leads
    // nowhere.
    std::error_code error;
    const fs::file_status name = fs::symlink_status(file, error);
    if (name.type() == fs::file_type::not_found) {
        return WeaponFile{};
    }
    if (error) {
        return Unreadable(file, CouldNotRead(error));
    }
    // Then what it leads to, before anything is opened: a pipe or a device is never opened.
    const fs::file_status target = fs::status(file, error);
    if (target.type() == fs::file_type::not_found) {
        if (fs::is_symlink(name)) {
            return Unreadable(file, "is a link to a file that does not exist");
        }
        return WeaponFile{};  // removed this very moment: nothing of that name any more
    }
    if (error) {
        if (error == std::errc::too_many_symbolic_link_levels) {
            return Unreadable(file, "is a link that loops back on itself");
        }
        return Unreadable(file, CouldNotRead(error));
    }
    if (!fs::is_regular_file(target)) {
        return Unreadable(file, NotAFile(target.type()));
    }
    return ReadRegularFile(file, progress);
}

WeaponFile ReadWeaponFile(const std::vector<fs::path>& candidates, const WorkProgress& progress) {
    for (const fs::path& candidate : candidates) {
        WeaponFile file = ReadWeaponFileAt(candidate, progress);
        if (file.state != WeaponFile::State::Absent) {
            return file;
        }
    }
    return WeaponFile{};
}

std::uintmax_t WeaponFileSize(const std::vector<fs::path>& candidates) {
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::symlink_status(candidate, error).type() == fs::file_type::not_found) {
            continue;  // nothing of that name: ReadWeaponFile looks further too
        }
        if (!fs::is_regular_file(fs::status(candidate, error)) || error) {
            return 0;
        }
        const std::uintmax_t size = fs::file_size(candidate, error);
        return error ? 0 : size;
    }
    return 0;
}
