#include "views/win32/NativeTemplate.h"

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

bool IsShellFont(const std::wstring& face) {
    return face == kTemplateFace || face == kShellDialogFace;
}

}  // namespace

std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog) {
    const bool shellFont = IsShellFont(dialog.fontFace);
    TemplateWriter out;
    out.Word(1);       // the extended template's version
    out.Word(0xFFFF);  // and its signature
    out.Dword(0);      // no help id
    out.Dword(dialog.exStyle);
    out.Dword(dialog.style | (shellFont ? DS_SHELLFONT : DS_SETFONT));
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
    out.String(shellFont ? kShellDialogFace : dialog.fontFace);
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
