#include "rules/TextDecoder.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

using Encoding = TextDecoder::Encoding;

// What the first bytes say: a mark, no mark, or not yet (they begin a mark).
Encoding EncodingOfStart(std::string_view start) {
    const struct {
        std::string_view mark;
        Encoding encoding;
    } marks[] = {
        {kUtf8Mark, Encoding::Utf8},
        {kUtf16LittleEndianMark, Encoding::Utf16LittleEndian},
        {kUtf16BigEndianMark, Encoding::Utf16BigEndian},
    };
    for (const auto& m : marks) {
        if (start == m.mark) {
            return m.encoding;
        }
        if (start.size() < m.mark.size() && m.mark.substr(0, start.size()) == start) {
            return Encoding::Undecided;
        }
    }
    return Encoding::Bytes;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes a code point as UTF-8 at `out` (room for four bytes); returns the end of what it wrote.
char* WriteUtf8(char* out, char32_t code) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

void AppendUtf8(std::string& text, char32_t code) {
    char bytes[4];
    text.append(bytes, static_cast<std::size_t>(WriteUtf8(bytes, code) - bytes));
}

std::string_view TextDecoder::FindMark(std::string_view bytes, std::string& scratch) {
    while (m_encoding == Encoding::Undecided && !bytes.empty()) {
        m_start.push_back(bytes.front());
        bytes.remove_prefix(1);
        m_encoding = EncodingOfStart(m_start);
    }
    if (m_encoding == Encoding::Bytes) {
        scratch.append(m_start);  // no mark after all: these bytes are text
    }
    if (m_encoding != Encoding::Undecided) {
        m_start.clear();
    }
    return bytes;
}

std::string_view TextDecoder::Decode(std::string_view bytes, std::string& scratch) {
    scratch.clear();
    if (m_encoding == Encoding::Undecided) {
        bytes = FindMark(bytes, scratch);
    }
    switch (m_encoding) {
        case Encoding::Undecided:
            return {};
        case Encoding::Bytes:
        case Encoding::Utf8:
            if (scratch.empty()) {
                return bytes;
            }
            scratch.append(bytes);
            return scratch;
        case Encoding::Utf16LittleEndian:
        case Encoding::Utf16BigEndian:
            DecodeUtf16(bytes, scratch);
            return scratch;
    }
    return {};
}

std::string_view TextDecoder::Finish(std::string& scratch) {
    scratch.clear();
    if (m_encoding == Encoding::Undecided) {
        // Too short to be a mark: the bytes are the text.
        m_encoding = Encoding::Bytes;
        scratch.swap(m_start);
        return scratch;
    }
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        AppendUtf8(scratch, kReplacementCharacter);
    }
    if (m_oddByte >= 0) {
        m_oddByte = -1;
        AppendUtf8(scratch, kReplacementCharacter);
    }
    return scratch;
}

// Each unit is written in place into room made beforehand: a unit becomes at most three bytes
// of UTF-8, and a pair four for its two units.
void TextDecoder::DecodeUtf16(std::string_view bytes, std::string& text) {
    const bool little = m_encoding == Encoding::Utf16LittleEndian;
    const auto unitOf = [little](unsigned char first, unsigned char second) {
        return static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    };
    const std::size_t start = text.size();
    // The units here, one more from a byte held back, and a held surrogate's U+FFFD.
    text.resize(start + (bytes.size() / 2 + 2) * 3);
    char* out = text.data() + start;
    std::size_t at = 0;
    if (m_oddByte >= 0 && !bytes.empty()) {
        out = TakeUnit(
            unitOf(static_cast<unsigned char>(m_oddByte), static_cast<unsigned char>(bytes[0])),
            out);
        m_oddByte = -1;
        at = 1;
    }
    for (; at + 1 < bytes.size(); at += 2) {
        out = TakeUnit(unitOf(static_cast<unsigned char>(bytes[at]),
                              static_cast<unsigned char>(bytes[at + 1])),
                       out);
    }
    if (at < bytes.size()) {
        m_oddByte = static_cast<unsigned char>(bytes[at]);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

char* TextDecoder::TakeUnit(char16_t unit, char* out) {
    if (m_highSurrogate != 0) {
        const char16_t high = m_highSurrogate;
        m_highSurrogate = 0;
        if (IsLowSurrogate(unit)) {
            return WriteUtf8(out, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                                      (static_cast<char32_t>(unit) - 0xDC00));
        }
        out = WriteUtf8(out, kReplacementCharacter);  // the pair never came: only it is lost
    }
    if (IsHighSurrogate(unit)) {
        m_highSurrogate = unit;
        return out;
    }
    return WriteUtf8(out, IsLowSurrogate(unit) ? kReplacementCharacter : unit);
}
