#include "views/win32/SystemLibrary.h"

namespace win32 {

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        // From the system folder only, never from the program's or the current folder.
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

}  // namespace win32
