// The dialogs' font: every window of the view, the progress window among them, is laid out in
// the templates' MS Sans Serif 8 where the system draws that bitmap face at its size (96 and
// 144 dpi here), so every control keeps the pixels it has in a dialog made as a template naming
// it is made (DLGTEMPLATE, DS_SETFONT), and in the shell's dialog font where it does not (192
// dpi, where MS Sans Serif would stay at its 20 pixels of 144), which grows with the DPI.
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

TEST(NativeFace, IsTheTemplatesWhereItIsDrawnAtItsSizeAndElseTheShells) {
    EXPECT_EQ(NativeFace(kTemplateFace, 8, 96), kTemplateFace);
    EXPECT_EQ(NativeFace(kTemplateFace, 8, 144), kTemplateFace);  // its 20-pixel face
    EXPECT_EQ(NativeFace(kTemplateFace, 8, 192), kShellDialogFace);
    EXPECT_EQ(NativeFace(kTemplateFace, 8, 240), kShellDialogFace);
    EXPECT_EQ(NativeFace(kTemplateFace, 8, 288), kTemplateFace);  // its 32-pixel face
    // Any other face is the template's to choose.
    EXPECT_EQ(NativeFace(L"Tahoma", 8, 192), L"Tahoma");
}

TEST_F(DialogFontWin32, KeepsEveryPixelAt96DpiAndGrowsWithTheDpi) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    EXPECT_EQ(FaceOf(window), dpi >= 192 ? kShellDialogFace : kTemplateFace);
    HWND classic = ClassicDialog(kTemplateFace);
    ASSERT_NE(classic, nullptr);
    const SIZE units = BaseUnits(window);
    const SIZE classicUnits = BaseUnits(classic);
    if (dpi < 192) {
        EXPECT_EQ(units.cx, classicUnits.cx);
        EXPECT_EQ(units.cy, classicUnits.cy);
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
    }
    // 6 x 13 pixels at 96 dpi, in proportion, each within a pixel of the font's rounding.
    EXPECT_NEAR(units.cx, 6.0 * dpi / 96, 1.0);
    EXPECT_NEAR(units.cy, 13.0 * dpi / 96, 1.0);
    if (dpi >= 192) {
        // Where the bitmap font has stopped growing, the window has not.
        EXPECT_GT(units.cx, classicUnits.cx);
        EXPECT_GT(units.cy, classicUnits.cy);
    }
    DestroyWindow(classic);
}

TEST_F(DialogFontWin32, TheProgressWindowIsInTheFormsFont) {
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
    EXPECT_EQ(face, FaceOf(window));
    const SIZE form = BaseUnits(window);
    EXPECT_EQ(units.cx, form.cx);
    EXPECT_EQ(units.cy, form.cy);
}

}  // namespace
