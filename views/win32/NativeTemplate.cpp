#include "views/win32/NativeTemplate.h"
// The view's header first: see WindowsApi.h.
#include "views/win32/OwnedHandles.h"
#include "views/win32/SystemLibrary.h"

namespace win32 {

namespace {

// Writes 16-bit words; the template is a sequence of them, with items on 32-bit bounds.
class TemplateWriter {
  public:
    void Word(unsigned value) { m_words.push_back(static_cast<WORD>(value & 0xFFFF)); }
    void Dword(DWORD value) {
        Word(value & 0xFFFF);
        Word(value >> 16);
    }
    void Short(int value) {
        Word(static_cast<unsigned>(static_cast<WORD>(static_cast<short>(value))));
    }
    void String(const std::wstring& text) {
        for (wchar_t ch : text) {
            Word(static_cast<WORD>(ch));
        }
        Word(0);
    }
    void AlignToDword() {
        if (m_words.size() % 2 != 0) {
            Word(0);
        }
    }
    std::vector<DWORD> Bytes() {
        AlignToDword();
        std::vector<DWORD> dwords(m_words.size() / 2);
        for (std::size_t i = 0; i < dwords.size(); ++i) {
            dwords[i] =
                static_cast<DWORD>(m_words[2 * i]) | (static_cast<DWORD>(m_words[2 * i + 1]) << 16);
        }
        return dwords;
    }

  private:
    std::vector<WORD> m_words;
};

// The system draws `face` at `points` and `dpi` as asked: the font it gives is that face, and
// its letters (the cell less its internal leading) are as high as the points ask.
bool DrawnAtItsSize(const std::wstring& face, int points, int dpi) {
    const int letters = MulDiv(points, dpi, 72);
    const GdiObject font(CreateFontW(-letters, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                     0, 0, face.c_str()));
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!font || !dc) {
        return false;
    }
    const SelectedObject selected(dc.get(), font.get());
    TEXTMETRICW metrics{};
    wchar_t given[LF_FACESIZE] = {};
    if (GetTextMetricsW(dc.get(), &metrics) == 0 ||
        GetTextFaceW(dc.get(), LF_FACESIZE, given) == 0) {
        return false;
    }
    return face == given && metrics.tmHeight - metrics.tmInternalLeading == letters;
}

}  // namespace

int SystemDpi() {
    using GetDpiForSystemFunction = UINT WINAPI();
    static auto* const systemDpi =
        SystemFunction<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem");
    if (systemDpi != nullptr) {
        return static_cast<int>(systemDpi());
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

std::wstring NativeFace(const std::wstring& face, int points, int dpi) {
    if (face == kTemplateFace && !DrawnAtItsSize(face, points, dpi)) {
        return kShellDialogFace;
    }
    return face;
}

std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog) {
    const std::wstring face = NativeFace(dialog.fontFace, dialog.fontPoints, SystemDpi());
    TemplateWriter out;
    out.Word(1);       // the extended template's version
    out.Word(0xFFFF);  // and its signature
    out.Dword(0);      // no help id
    out.Dword(dialog.exStyle);
    out.Dword(dialog.style | DS_SETFONT);
    out.Word(static_cast<unsigned>(dialog.items.size()));
    out.Short(dialog.x);
    out.Short(dialog.y);
    out.Short(dialog.w);
    out.Short(dialog.h);
    out.Word(0);  // no menu
    out.Word(0);  // the standard dialog class
    out.String(dialog.caption);
    out.Word(static_cast<unsigned>(dialog.fontPoints));
    out.Word(FW_NORMAL);
    out.Word(DEFAULT_CHARSET << 8);  // not italic; the character set
    out.String(face);
    for (const NativeItem& item : dialog.items) {
        out.AlignToDword();
        out.Dword(0);  // no help id
        out.Dword(item.cls.exStyle);
        out.Dword(item.cls.style);
        out.Short(item.x);
        out.Short(item.y);
        out.Short(item.w);
        out.Short(item.h);
        // A 16-bit id, as the kit's are: -1 (no id of its own) is 0xFFFF.
        out.Dword(static_cast<WORD>(item.id));
        if (item.cls.atom != 0) {
            out.Word(0xFFFF);
            out.Word(item.cls.atom);
        } else {
            out.String(item.cls.name != nullptr ? item.cls.name : L"");
        }
        out.String(item.text);
        out.Word(0);  // no creation data
    }
    return out.Bytes();
}

}  // namespace win32
