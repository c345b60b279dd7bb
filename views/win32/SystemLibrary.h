#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.

namespace win32 {

// The address of a function of a Windows library that only some of the program's work
// needs (the save dialog, the mail program, COM): the library is loaded from the system
// folder the first time one of its functions is asked for, rather than with the program, so
// that the program starts, and shows its first window, without it. Null when the library or
// the function is missing. The library then stays loaded.
FARPROC SystemProcedure(const wchar_t* library, const char* name);

// The same, as the function's own type: SystemFunction<decltype(ShellExecuteW)>(...).
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    // Through void (*)(), which stands for any function, to the function's type.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(SystemProcedure(library, name)));
}

}  // namespace win32
