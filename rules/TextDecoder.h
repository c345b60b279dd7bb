#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text of a file's bytes, as its first bytes name their encoding: a UTF-8 byte-order mark
// (EF BB BF) is dropped, UTF-16 with its mark (FF FE little-endian, FE FF big-endian) becomes
// UTF-8, and a file with neither is its bytes as they stand. Windows' Notepad writes all
// three. The bytes may come in pieces of any size; a mark is looked for only at the start.
//
// A UTF-16 unit that cannot stand alone (a surrogate without its pair, or the odd byte at the
// end of a file of an odd size) becomes U+FFFD, the replacement character, so no line is lost
// and everything after it reads as usual.
class TextDecoder {
  public:
    enum class Encoding {
        Undecided,  // fewer bytes seen than tell
        Bytes,      // no mark: the bytes are the text
        Utf8,       // UTF-8 after its mark
        Utf16LittleEndian,
        Utf16BigEndian,
    };

    // The text of the next bytes: a view of them, or of `scratch`, valid until the next call.
    std::string_view Decode(std::string_view bytes, std::string& scratch);
    // The end of the file: the text of what was held back for the bytes to come.
    std::string_view Finish(std::string& scratch);
    Encoding Found() const { return m_encoding; }

  private:
    // Looks at the first bytes for a mark; returns the bytes after what it took.
    std::string_view FindMark(std::string_view bytes, std::string& scratch);
    void DecodeUtf16(std::string_view bytes, std::string& text);
    // Writes the text of the next unit at `out`; returns the end of what it wrote.
    char* TakeUnit(char16_t unit, char* out);

    Encoding m_encoding = Encoding::Undecided;
    std::string m_start;           // the first bytes, while they may still be a mark
    int m_oddByte = -1;            // a unit's first byte, waiting for its second
    char16_t m_highSurrogate = 0;  // waiting for the low surrogate of its pair
};

// Appends a code point as UTF-8.
void AppendUtf8(std::string& text, char32_t code);

// U+FFFD, which stands for what cannot be read.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
