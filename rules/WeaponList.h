#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rules/TextDecoder.h"

// The rows of the weapon picker's list, read from the bytes of weapons.dat by this program's
// rule: the file's text (TextDecoder: a UTF-8 or UTF-16 file with its byte-order mark reads as
// the same text in UTF-8 without one), read in text mode (CR LF is LF, a lone CR stays, Ctrl-Z
// ends the file), lines taken 99 bytes of that text at a time, and each line judged by its
// first character: ";" comment, LF blank, "*" section header, anything else a weapon.
//
// A section row is the header without its LF. A weapon row is damage, TAB, delay, TAB,
// hands, TAB, name, each field copied as it stands and "(null)" where it is missing.
class WeaponListReader {
  public:
    // Feeds the next bytes of the file; rows come out as lines complete.
    void Feed(std::string_view bytes);
    // The end of the file: the last line needs no LF.
    void Finish();
    bool Ended() const { return m_ended; }
    std::vector<std::string>& Rows() { return m_rows; }

  private:
    void FeedText(std::string_view text);
    void TakeCharacter(char c);
    void EndPiece();

    TextDecoder m_decoder;
    std::string m_decoded;  // the text of the bytes fed last, when it is not those bytes
    std::vector<std::string> m_rows;
    std::string m_piece;  // the line being read, at most 99 characters
    bool m_pendingCR = false;
    bool m_ended = false;  // Ctrl-Z seen
};

// The rows of a whole file's bytes.
std::vector<std::string> ReadWeaponRows(std::string_view bytes);

// The row of one line (a piece of at most 99 characters, its LF included if it has one);
// nothing for a comment or a blank line.
bool WeaponRowOfLine(std::string_view line, std::string& row);

// Whether a row of the list is a section row: a header that starts with "*" and names no
// weapon. Picking one picks nothing and the ranking plays none. An empty row (which the reader
// never makes, as a weapon row always has its tabs) names no weapon either and counts as one.
bool IsSectionRow(std::string_view row);

// The first three space- or tab-separated pieces of a weapon row as numbers (a piece that
// does not start with one, or is missing, gives 0): damage, delay and hands. Whether the
// damage and the delay were numbers is kept apart: a garbled or binary row gives 0/0 as a
// Pick takes it, yet names no weapon a ranking can weigh.
struct PickedNumbers {
    int damage = 0;
    int delay = 0;
    int hands = 0;
    bool damageAndDelayRead = false;  // both pieces there, each starting with a number
};
PickedNumbers NumbersOfRow(std::string_view row);

// A row as shown: UTF-8 when it is valid UTF-8 (what Linux editors write), otherwise read
// as Windows-1252 (what Windows editors write in their ANSI code page).
std::string DisplayText(std::string_view bytes);
