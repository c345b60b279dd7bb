#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ChartLayout.h"
#include "ui/Template.h"

// Rows that a list box reads only when it shows them, so a list of millions of rows costs
// only what its owner keeps. Reading them changes nothing, so a long piece of work may read
// them on its own thread while the window goes on (CListBox::GetRows).
class ListRows {
  public:
    virtual ~ListRows() = default;
    virtual int Count() const = 0;
    virtual std::string Row(int index) const = 0;
};

// The state of one control. The kit holds it and is the single source of truth: the view
// mirrors it, tests read it directly.
struct Control {
    explicit Control(const ControlTemplate& t);

    const ControlTemplate* tmpl;
    int id;
    ControlKind kind;
    std::uint32_t style;

    std::string text;  // edit, static, button caption
    bool enabled = true;
    int check = 0;  // check box: 0 clear, 1 ticked, 2 indeterminate

    // Edit: selected text range (start, end) in characters.
    int selStart = 0;
    int selEnd = 0;

    // Drop-down list and list box: the rows added one by one, or a source of rows.
    std::vector<std::string> rows;
    std::shared_ptr<const ListRows> rowSource;
    int curSel = -1;
    int topRow = 0;
    // List box without selection: the row the keyboard is on, which shows the focus mark
    // (-1: none). A list with selection is on its selected row.
    int caretRow = -1;
    std::vector<int> tabStops;  // list box, in dialog units

    // Spin and progress bar: the range and the position.
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int buddyIndex = -1;  // spin: index of the buddy control in the dialog, or -1

    // Histogram: the count of each bin, left to right (none: nothing is drawn), and the
    // labels at the left and right ends of its axis. Its `text` is the summary of the
    // picture that views give to screen readers.
    std::vector<int> bars;
    std::string lowLabel;
    std::string highLabel;

    // Chart: the curve's points in order of x (none: nothing is drawn), the value pair it
    // marks, and the point the cursor is on (-1: none), which the mouse and the arrow keys
    // move. Its `text` is the description of the curve that views give screen readers.
    std::vector<ChartPoint> chartPoints;
    std::optional<ChartMark> chartMark;
    int chartCursor = -1;
    // What the point under the cursor says (empty: nothing said). Views give it to screen
    // readers as the chart's description while it has one, so that each move of the cursor
    // is heard on the chart that has the keyboard.
    std::string chartCursorText;

    // Drop-down list: the entries shown but not to be chosen, ascending.
    std::vector<int> disabledEntries;

    bool Has(Style s) const { return (style & s) != 0; }
    int RowCount() const;
    // List box: the row the keyboard is on, -1 for none.
    int CurrentRow() const { return Has(kNoSelection) ? caretRow : curSel; }
    bool IsEntryEnabled(int index) const;
    std::string RowText(int index) const;  // empty outside the rows
    bool IsEdit() const { return kind == ControlKind::Edit; }
    bool IsPushButton() const { return kind == ControlKind::PushButton; }
    bool TakesFocus() const;
    // Of text typed into this edit (keys, compositions, an input method's text), the part
    // it takes: a digits-only edit takes only the digits. Pasted text is not typed.
    std::string TakenFromTyped(std::string_view typed) const;
    // Rows a list box shows at once, from its height in dialog units and one row per
    // line of the dialog font (a row is as high as 8 dialog units).
    int VisibleRows() const;
    // The top row of a list box that shows `row`, scrolled from its present top row no
    // further than that takes, and never past the last page of rows.
    int TopRowShowing(int row) const;
    // Where a list box row's TABs stop, in horizontal dialog units from the start of its
    // text, across the list's whole width: every 32 units when the program set no stop,
    // every that many when it set one, at each when it set more and then on every 32 units
    // past the last. Every view draws a row's TABs at exactly these.
    std::vector<int> TabStopPositions() const;
};
