#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <string>
#include <vector>

namespace win32 {

// The window class and styles a dialog template item names.
struct NativeClass {
    WORD atom = 0;                  // a predefined class (0x0080 button...), or 0
    const wchar_t* name = nullptr;  // a class registered by name, when atom is 0
    DWORD style = 0;
    DWORD exStyle = 0;
};

// Predefined classes of dialog template items.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kListBoxAtom = 0x0083;
constexpr WORD kComboBoxAtom = 0x0085;

// One control of an in-memory dialog template, geometry in dialog units.
struct NativeItem {
    NativeClass cls;
    std::wstring text;
    int x = 0, y = 0, w = 0, h = 0;
    int id = 0;
};

struct NativeDialog {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::wstring caption;
    std::wstring fontFace;
    int fontPoints = 8;
    std::vector<NativeItem> items;
};

// The dialog as the bytes of a DLGTEMPLATE and its DLGITEMTEMPLATEs, ready for
// CreateDialogIndirectParamW: the dialog units pass through unchanged, so Windows places
// every control where the template says, in the template's font. The storage is DWORD
// aligned, as the API requires.
std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog);

}  // namespace win32
