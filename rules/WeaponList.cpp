#include "rules/WeaponList.h"

#include <algorithm>
#include <array>

#include "numbers/NumberText.h"
#include "rules/TextDecoder.h"

namespace {

constexpr std::size_t kPieceLength = 99;  // a 100-byte buffer and its terminator
constexpr char kCtrlZ = 26;

// The characters the text mode reads apart: CR (before LF), LF and Ctrl-Z.
bool IsLineControl(char c) {
    return c == '\r' || c == '\n' || c == kCtrlZ;
}

// strtok: skips delimiters, takes the run up to the next one and consumes it. Once a field
// is missing, every later one is too. The delimiters are one or two characters, compared in
// place: a search of the set for every character of the line would cost more than the rest
// of the reading together.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view text) : m_text(text) {}
    // `delimiters`: one or two characters.
    bool Next(std::string_view delimiters, std::string_view& field) {
        if (m_done) {
            return false;
        }
        const char first = delimiters[0];
        const char second = delimiters.size() > 1 ? delimiters[1] : first;
        const auto isDelimiter = [first, second](char c) { return c == first || c == second; };
        std::size_t start = m_pos;
        while (start < m_text.size() && isDelimiter(m_text[start])) {
            ++start;
        }
        if (start == m_text.size()) {
            m_done = true;
            return false;
        }
        std::size_t end = start;
        while (end < m_text.size() && !isDelimiter(m_text[end])) {
            ++end;
        }
        field = m_text.substr(start, end - start);
        if (end == m_text.size()) {
            m_done = true;  // ran to the end: nothing is left
        } else {
            m_pos = end + 1;
        }
        return true;
    }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_done = false;
};

void AppendField(std::string& row, bool present, std::string_view field) {
    if (present) {
        row.append(field);
    } else {
        row.append("(null)");
    }
}

}  // namespace

bool IsSectionRow(std::string_view row) {
    return row.empty() || row.front() == '*';
}

bool WeaponRowOfLine(std::string_view line, std::string& row) {
    // The line is a C string: a NUL byte ends it.
    line = line.substr(0, line.find('\0'));
    row.clear();
    const char first = line.empty() ? '\0' : line.front();
    if (first == ';' || first == '\n') {
        return false;
    }
    if (first == '*') {
        row.assign(line.substr(0, line.find('\n')));
        return true;
    }
    Tokenizer tokens(line);
    std::string_view name, damage, delay, hands;
    const bool hasName = tokens.Next(",", name);
    const bool hasDamage = tokens.Next(", ", damage);
    const bool hasDelay = tokens.Next(", ", delay);
    const bool hasHands = tokens.Next("\n", hands);
    AppendField(row, hasDamage, damage);
    row.push_back('\t');
    AppendField(row, hasDelay, delay);
    row.push_back('\t');
    AppendField(row, hasHands, hands);
    row.push_back('\t');
    AppendField(row, hasName, name);
    return true;
}

void WeaponListReader::EndPiece() {
    std::string row;
    if (WeaponRowOfLine(m_piece, row)) {
        m_rows.push_back(std::move(row));
    }
    m_piece.clear();
}

void WeaponListReader::TakeCharacter(char c) {
    m_piece.push_back(c);
    if (c == '\n' || m_piece.size() == kPieceLength) {
        EndPiece();
    }
}

void WeaponListReader::Feed(std::string_view bytes) {
    if (!m_ended) {
        FeedText(m_decoder.Decode(bytes, m_decoded));
    }
}

// The characters that are neither CR, LF nor Ctrl-Z go into the piece a run at a time, up to
// the piece's end; those three are taken one by one.
void WeaponListReader::FeedText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && !m_ended) {
        if (m_pendingCR) {
            m_pendingCR = false;
            if (text[at] == '\n') {
                ++at;
                TakeCharacter('\n');  // CR LF reads as LF
                continue;
            }
            TakeCharacter('\r');  // a lone CR stays
        }
        const std::size_t end = std::min(text.size(), at + (kPieceLength - m_piece.size()));
        std::size_t runEnd = at;
        while (runEnd < end && !IsLineControl(text[runEnd])) {
            ++runEnd;
        }
        m_piece.append(text.substr(at, runEnd - at));
        at = runEnd;
        if (m_piece.size() == kPieceLength) {
            EndPiece();
            continue;
        }
        if (at == text.size()) {
            break;
        }
        const char c = text[at++];
        if (c == kCtrlZ) {
            m_ended = true;
        } else if (c == '\r') {
            m_pendingCR = true;
        } else {
            TakeCharacter(c);
        }
    }
}

void WeaponListReader::Finish() {
    if (!m_ended) {
        FeedText(m_decoder.Finish(m_decoded));
    }
    if (m_pendingCR) {
        m_pendingCR = false;
        TakeCharacter('\r');
    }
    if (!m_piece.empty()) {
        EndPiece();
    }
}

std::vector<std::string> ReadWeaponRows(std::string_view bytes) {
    WeaponListReader reader;
    reader.Feed(bytes);
    reader.Finish();
    return std::move(reader.Rows());
}

PickedNumbers NumbersOfRow(std::string_view row) {
    PickedNumbers numbers;
    int* targets[] = {&numbers.damage, &numbers.delay, &numbers.hands};
    int numbersRead = 0;
    std::size_t pos = 0;
    for (int* target : targets) {
        const std::size_t start = row.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = row.find_first_of(" \t", start);
        const std::string_view piece =
            row.substr(start, end == std::string_view::npos ? end : end - start);
        *target = TextToInt(piece);
        if (target != &numbers.hands && StartsWithInt(piece)) {
            ++numbersRead;
        }
        if (end == std::string_view::npos) {
            break;
        }
        pos = end;
    }
    numbers.damageAndDelayRead = numbersRead == 2;
    return numbers;
}

namespace {

// The code points of bytes 0x80 to 0x9F in Windows-1252; the five it leaves undefined keep
// their own value, as Windows converts them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string DisplayText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0) {
            AppendUtf8(text, kWindows1252High[byte - 0x80]);
        } else {
            AppendUtf8(text, byte);
        }
    }
    return text;
}
