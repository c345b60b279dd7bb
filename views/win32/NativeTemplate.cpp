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

}  // namespace

std::vector<DWORD> BuildNativeTemplate(const NativeDialog& dialog) {
    TemplateWriter out;
    out.Dword(dialog.style | DS_SETFONT);
    out.Dword(dialog.exStyle);
    out.Word(static_cast<unsigned>(dialog.items.size()));
    out.Short(dialog.x);
    out.Short(dialog.y);
    out.Short(dialog.w);
    out.Short(dialog.h);
    out.Word(0);  // no menu
    out.Word(0);  // the standard dialog class
    out.String(dialog.caption);
    out.Word(static_cast<unsigned>(dialog.fontPoints));
    out.String(dialog.fontFace);
    for (const NativeItem& item : dialog.items) {
        out.AlignToDword();
        out.Dword(item.cls.style);
        out.Dword(item.cls.exStyle);
        out.Short(item.x);
        out.Short(item.y);
        out.Short(item.w);
        out.Short(item.h);
        out.Word(static_cast<unsigned>(item.id));  // -1 (no id of its own) is 0xFFFF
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
