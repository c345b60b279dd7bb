#pragma once

#include <string>
#include <string_view>

namespace win32 {

// The kit's texts are UTF-8; the Windows API's are UTF-16.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The UTF-16 position of a UTF-8 byte position in `utf8` (clamped to the text).
int Utf16Offset(std::string_view utf8, int bytes);

}  // namespace win32
