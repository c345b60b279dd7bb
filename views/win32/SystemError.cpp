/*
 * Turns the thread's last error code into words fit for a message, or into its number.
 */
#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include "views/win32/SystemError.h"
#include "views/win32/Utf16.h"

namespace win32 {

std::string LastErrorText() {
    // Read before anything else, because the API calls below can overwrite the thread's last
    // error.
    const DWORD error = GetLastError();
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring text = length > 0 && words != nullptr ? std::wstring(words, length) : L"";
    if (words != nullptr) {
        LocalFree(words);
    }
    // Strips the whole run of endings: "Access is denied.\r\n" becomes "Access is denied". Text
    // that is nothing else ends up empty and gives the number.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.' ||
                             text.back() == L' ')) {
        text.pop_back();
    }
    return text.empty() ? "system error " + std::to_string(error) : Narrow(text);
}

}  // namespace win32
