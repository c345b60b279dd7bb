#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// How lines end in the text this program hands to other programs, in files and on the
// clipboard: as text files end them on this system.
#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif

// Makes `file` hold exactly what `write` puts out, or leaves it as it was: the bytes go into
// a new file beside it, which is renamed over it only once every byte is written, so a
// failure never leaves half a file or loses the old one. A file that is there keeps its
// permissions; a symbolic link (or a chain of them) stays, and the file it leads to is the one
// written, beside which the new file is made. `write` answers false when it gave up (the user
// cancelled): the file is then left as it was. Returns "" when it worked or `write` gave up,
// else why not, in words that follow the path in a sentence ("could not be written: No space
// left on device").
std::string WriteWholeFile(const std::filesystem::path& file,
                           const std::function<bool(std::ostream&)>& write);

// A path the platform names in UTF-8.
std::filesystem::path PathFromUtf8(const std::string& text);
