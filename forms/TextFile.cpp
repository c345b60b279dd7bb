#include "forms/TextFile.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string CouldNotWrite(int error) {
    if (error == 0) {
        return "could not be written";
    }
    return "could not be written: " + std::error_code(error, std::generic_category()).message();
}

// A name beside the file that nothing has yet: the file's own name with a number and
// ".part", so a user who sees it left over by a crash knows whose it is.
fs::path UnusedPartName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path part = file;
        part += "." + std::to_string(n) + ".part";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(part, error)) || n >= 1000) {
            return part;
        }
    }
}

}  // namespace

std::string WriteWholeFile(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    const fs::path part = UnusedPartName(file);
    {
        errno = 0;
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            return CouldNotWrite(errno);
        }
        errno = 0;
        try {
            write(out);
        } catch (const std::bad_alloc&) {
            out.close();
            std::error_code ignored;
            fs::remove(part, ignored);
            return CouldNotWrite(ENOMEM);
        }
        out.flush();
        int error = out.good() ? 0 : errno;
        out.close();
        if (error == 0 && out.fail()) {
            error = errno != 0 ? errno : EIO;
        }
        if (error != 0) {
            std::error_code ignored;
            fs::remove(part, ignored);
            return CouldNotWrite(error);
        }
    }
    std::error_code error;
    fs::rename(part, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return "could not be written: " + error.message();
    }
    return {};
}

fs::path PathFromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}
