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

// The face the kit's templates name, "MS Sans Serif", is a bitmap font with faces for a few
// sizes only: its 8 points are drawn exactly at 96 dpi (13 pixels a line), 120 and 144 (20),
// but at 192 dpi the system gives the same 20-pixel face as at 144, so a dialog laid out in it
// stops growing at 150 %. Where the face has the size the template asks for at the screen's
// dpi, a native dialog keeps it: the labels were measured in it, and the shell's font, though
// its dialog units at 96 dpi are the same 6 x 13 pixels, writes most texts 5 to 12 % wider,
// which cuts a label laid out to fit. Where the face lacks the size, the dialog asks for the
// shell's dialog font, "MS Shell Dlg", which the system maps (FontSubstitutes) to its
// TrueType dialog face that grows with the dpi: Microsoft Sans Serif on Windows, drawn to MS
// Sans Serif's widths, and Tahoma under Wine 8 (12 x 25 pixels at 192). DS_SHELLFONT is not
// asked for: it would take "MS Shell Dlg 2", Tahoma on Windows too, wider than the labels.
inline constexpr wchar_t kTemplateFace[] = L"MS Sans Serif";
inline constexpr wchar_t kShellDialogFace[] = L"MS Shell Dlg";

// The face a native dialog asks for, from the template's `face` and `points` at `dpi`: the
// template's own where the system draws it at that size (its letters' height is the points at
// that dpi), otherwise, for the kit's face, the shell's dialog font.
std::wstring NativeFace(const std::wstring& face, int points, int dpi);

// The dpi new dialogs are made at: the system's.
int SystemDpi();

struct NativeDialog {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::wstring caption;
    std::wstring fontFace;  // NativeFace picks the face the dialog asks for
    int fontPoints = 8;
    std::vector<NativeItem> items;
};

// The dialog as the bytes of an extended dialog template (DLGTEMPLATEEX and its
// DLGITEMTEMPLATEEXs), ready for CreateDialogIndirectParamW: the dialog units pass through
// unchanged, so Windows places every control where the template says, in the face NativeFace
// gives at the system's dpi (the template's or the shell's dialog font). The storage is DWORD
// aligned, as the API requires.
std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog);

}  // namespace win32
