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

// The face the kit's templates name, "MS Sans Serif", is a bitmap font: its 8-point face is
// the same 20 pixels at 144 and at 192 dpi, so a dialog laid out in it stops growing at about
// 150 %. A native dialog asks for the shell's dialog font instead, "MS Shell Dlg" in an
// extended template with DS_SHELLFONT, which the system maps (FontSubstitutes) to its TrueType
// dialog face, Tahoma under Wine 8, that grows with the dpi. At 96 dpi its dialog units are
// those of MS Sans Serif 8 (6 x 13 pixels), so every control keeps its pixels there.
inline constexpr wchar_t kTemplateFace[] = L"MS Sans Serif";
inline constexpr wchar_t kShellDialogFace[] = L"MS Shell Dlg";

struct NativeDialog {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::wstring caption;
    std::wstring fontFace;  // kTemplateFace stands for the shell's dialog font
    int fontPoints = 8;
    std::vector<NativeItem> items;
};

// The dialog as the bytes of an extended dialog template (DLGTEMPLATEEX and its
// DLGITEMTEMPLATEEXs), ready for CreateDialogIndirectParamW: the dialog units pass through
// unchanged, so Windows places every control where the template says, in the template's font,
// the kit's face as the shell's dialog font (kShellDialogFace). The storage is DWORD aligned,
// as the API requires.
std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog);

}  // namespace win32
