#include "forms/TextFile.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string CouldNotWrite(int error) {
    if (error == 0) {
        return "could not be written";
    }
    return "could not be written: " + std::error_code(error, std::generic_category()).message();
}

// The links a path may pass through before the system gives up on it.
constexpr int kMaxLinks = 40;

// The file a name stands for: the name itself, or, for a symbolic link, the file it leads to
// (through a chain of links to the last), which need not be there yet. A link's relative
// target is taken from the link's own folder.
fs::path ThroughLinks(const fs::path& file, std::error_code& error) {
    fs::path at = file;
    for (int links = 0;; ++links) {
        const fs::file_status status = fs::symlink_status(at, error);
        if (status.type() == fs::file_type::not_found) {
            error.clear();
            return at;
        }
        if (error || !fs::is_symlink(status)) {
            return at;
        }
        if (links == kMaxLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return at;
        }
        const fs::path target = fs::read_symlink(at, error);
        if (error) {
            return at;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
}

// The permissions the new file takes over from the one it replaces, if there is one. On
// Windows a file's access is the access of its folder, which the new file has as well; the
// one bit that std::filesystem sets there, read-only, would only keep the new file from being
// renamed into place or removed.
std::optional<fs::perms> PermissionsToKeep(const fs::path& file) {
#ifdef _WIN32
    (void)file;
    return std::nullopt;
#else
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) {
        return std::nullopt;
    }
    return status.permissions();
#endif
}

// A name beside the file that nothing has yet: the file's own name with a number and
// ".part", so a user who sees it left over by a crash knows whose it is.
fs::path UnusedPartName(const fs::path& file) {
    for (int n = 1;; ++n) {
        // Appended piece by piece: GCC 12 misreads a literal joined to a fresh string here
        // (-Wrestrict) in optimised builds.
        fs::path part = file;
        part += ".";
        part += std::to_string(n);
        part += ".part";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(part, error)) || n >= 1000) {
            return part;
        }
    }
}

}  // namespace

std::string WriteWholeFile(const fs::path& chosen,
                           const std::function<bool(std::ostream&)>& write) {
    std::error_code linkError;
    const fs::path file = ThroughLinks(chosen, linkError);
    if (linkError) {
        return "could not be written: " + linkError.message();
    }
    const std::optional<fs::perms> permissions = PermissionsToKeep(file);
    const fs::path part = UnusedPartName(file);
    const auto removePart = [&part] {
        std::error_code ignored;
        fs::remove(part, ignored);
    };
    {
        errno = 0;
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            return CouldNotWrite(errno);
        }
        if (permissions) {
            // Before a byte is written: nobody the old file kept out may read the new one.
            // A file system without permissions refuses, and the file is saved all the same.
            std::error_code ignored;
            fs::permissions(part, *permissions, fs::perm_options::replace, ignored);
        }
        errno = 0;
        bool complete = true;
        try {
            complete = write(out);
        } catch (const std::bad_alloc&) {
            out.close();
            removePart();
            return CouldNotWrite(ENOMEM);
        }
        if (!complete) {
            out.close();
            removePart();
            return {};
        }
        out.flush();
        int error = out.good() ? 0 : errno;
        out.close();
        if (error == 0 && out.fail()) {
            error = errno != 0 ? errno : EIO;
        }
        if (error != 0) {
            removePart();
            return CouldNotWrite(error);
        }
    }
    std::error_code error;
    fs::rename(part, file, error);
    if (error) {
        removePart();
        return "could not be written: " + error.message();
    }
    return {};
}

fs::path PathFromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}
