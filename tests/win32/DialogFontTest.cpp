// The dialogs' font: every window of the view, the progress window among them, is laid out in
// the shell's dialog font, which grows with the DPI. At 96 dpi its dialog units are those of
// MS Sans Serif 8, which the templates name, so every control keeps the pixels it had in a
// dialog of that font: the main form's rectangles are set beside those of a bare dialog made
// as a template naming MS Sans Serif 8 is made (DLGTEMPLATE, DS_SETFONT). Above 96 dpi the
// bitmap MS Sans Serif stops growing at 20 pixels (from 144 dpi), and the shell font does not.
//
// The suite runs at 96 dpi, and these tests again at 144 and 192 in Wine prefixes of their
// own (tests/win32/CMakeLists.txt); MORVANE_TEST_DPI names the DPI a run is meant to have.

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <cstdlib>
#include <string>
#include <vector>

#include "views/win32/NativeTemplate.h"
#include "win32/Win32GuiTest.h"

namespace {

// A bare dialog from a classic template in `face` 8 with DS_SETFONT, hidden.
HWND ClassicDialog(const wchar_t* face) {
    std::vector<WORD> words;
    const auto dword = [&](DWORD value) {
        words.push_back(static_cast<WORD>(value & 0xFFFF));
        words.push_back(static_cast<WORD>(value >> 16));
    };
    const auto text = [&](const wchar_t* s) {
        for (; *s != 0; ++s) {
            words.push_back(static_cast<WORD>(*s));
        }
        words.push_back(0);
    };
    dword(WS_POPUP | WS_CAPTION | DS_SETFONT);
    dword(0);
    words.insert(words.end(), {0, 0, 0, 100, 100, 0, 0});  // no items; x, y, w, h; menu; class
    text(L"");
    words.push_back(8);
    text(face);
    if (words.size() % 2 != 0) {
        words.push_back(0);
    }
    return CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return 0; }, 0);
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

SIZE BaseUnits(HWND dialog) {
    RECT r{0, 0, 4, 8};
    MapDialogRect(dialog, &r);
    return SIZE{r.right, r.bottom};
}

std::wstring FaceOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfFaceName;
}

class DialogFontWin32 : public MainFormWin32 {
  protected:
    void SetUp() override {
        MainFormWin32::SetUp();
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (const char* expected = std::getenv("MORVANE_TEST_DPI"); expected != nullptr) {
            ASSERT_EQ(dpi, std::atoi(expected)) << "the screen is not at the DPI the run is for";
        }
    }

    int dpi = 0;
};

TEST_F(DialogFontWin32, KeepsEveryPixelAt96DpiAndGrowsWithTheDpi) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    EXPECT_EQ(FaceOf(window), kShellDialogFace);
    HWND classic = ClassicDialog(kTemplateFace);
    ASSERT_NE(classic, nullptr);
    const SIZE shell = BaseUnits(window);
    const SIZE bitmap = BaseUnits(classic);
    if (dpi == 96) {
        EXPECT_EQ(shell.cx, bitmap.cx);
        EXPECT_EQ(shell.cy, bitmap.cy);
        // Every control's rectangle, and the window's, in the pixels of the bitmap font.
        const DialogTemplate& t = form.Template();
        EXPECT_EQ(Describe(PixelsOf(window, {0, 0, t.w, t.h})),
                  Describe(PixelsOf(classic, {0, 0, t.w, t.h})));
        for (const Control& c : form.Controls()) {
            const ControlTemplate& ct = *c.tmpl;
            SCOPED_TRACE("control " + std::to_string(c.id));
            EXPECT_EQ(Describe(PixelsOf(window, {ct.x, ct.y, ct.w, ct.h})),
                      Describe(PixelsOf(classic, {ct.x, ct.y, ct.w, ct.h})));
        }
    } else {
        // 6 x 13 pixels at 96 dpi, in proportion, each within a pixel of the font's rounding.
        EXPECT_NEAR(shell.cx, 6.0 * dpi / 96, 1.0);
        EXPECT_NEAR(shell.cy, 13.0 * dpi / 96, 1.0);
    }
    if (dpi >= 192) {
        // Where the bitmap font has stopped growing, the window has not.
        EXPECT_GT(shell.cx, bitmap.cx);
        EXPECT_GT(shell.cy, bitmap.cy);
    }
    DestroyWindow(classic);
}

TEST_F(DialogFontWin32, TheProgressWindowIsInTheShellFontToo) {
    Win32TestPlatform platform;
    std::wstring face;
    SIZE units{};
    WindowWatch::Instance().Expect(L"#32770", L"Morvane", [&](HWND progress) {
        face = FaceOf(progress);
        units = BaseUnits(progress);
        PostMessageW(GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
    });
    platform.RunWithProgress("Working...", 10, [](ProgressControl& control) {
        while (!control.cancel) {
            Sleep(1);
        }
    });
    EXPECT_EQ(face, kShellDialogFace);
    const SIZE form = BaseUnits(window);
    EXPECT_EQ(units.cx, form.cx);
    EXPECT_EQ(units.cy, form.cy);
}

}  // namespace
