#include "ui/Control.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

Control::Control(const ControlTemplate& t)
    : tmpl(&t), id(t.id), kind(t.kind), style(t.style), text(t.text) {}

bool Control::TakesFocus() const {
    switch (kind) {
        case ControlKind::Static:
        case ControlKind::IconStatic:
        case ControlKind::GroupBox:
        case ControlKind::ProgressBar:
            return false;
        default:
            // A spin takes the focus only as a tab stop; its arrow keys then step it.
            return Has(kTabStop);
    }
}

std::string Control::TakenFromTyped(std::string_view typed) const {
    if (!Has(kDigitsOnly)) {
        return std::string(typed);
    }
    // A digits-only edit refuses every other typed character, one by one. Bytes of a
    // multi-byte UTF-8 character are never ASCII digits, so such a character goes whole.
    std::string taken;
    for (char ch : typed) {
        if (ch >= '0' && ch <= '9') {
            taken.push_back(ch);
        }
    }
    return taken;
}

void UnknownControlKind(ControlKind kind) {
    std::fprintf(stderr, "Morvane: a window holds a control of unknown kind %d\n",
                 static_cast<int>(kind));
    std::abort();
}

int Control::VisibleRows() const {
    // The border takes a pixel at the top and bottom; at the template font a row is
    // 13 pixels and a dialog unit 13/8 of one. The view makes the list exactly this many
    // rows high, so no row is ever cut in half.
    const int heightPx = tmpl->h * 13 / 8 - 2;
    return std::max(1, heightPx / 13);
}

int Control::TopRowShowing(int row) const {
    const int shown = VisibleRows();
    if (row < topRow) {
        return row;
    }
    if (row >= topRow + shown) {
        return std::min(row - shown + 1, std::max(0, RowCount() - shown));
    }
    return topRow;
}

std::vector<int> Control::TabStopPositions() const {
    constexpr int kDefaultInterval = 32;
    std::vector<int> positions;
    int interval = kDefaultInterval;
    int last = 0;
    if (tabStops.size() == 1) {
        interval = tabStops.front();
    } else {
        for (const int stop : tabStops) {
            if (stop > last) {  // a stop at or before the one before it is never reached
                positions.push_back(stop);
                last = stop;
            }
        }
    }
    if (interval <= 0) {
        interval = kDefaultInterval;
    }
    for (int stop = last + interval; stop < tmpl->w + interval; stop += interval) {
        positions.push_back(stop);
    }
    return positions;
}

bool Control::IsEntryEnabled(int index) const {
    return !std::binary_search(disabledEntries.begin(), disabledEntries.end(), index);
}

int Control::RowCount() const {
    return rowSource ? rowSource->Count() : static_cast<int>(rows.size());
}

std::string Control::RowText(int index) const {
    if (index < 0 || index >= RowCount()) {
        return {};
    }
    return rowSource ? rowSource->Row(index) : rows[static_cast<std::size_t>(index)];
}
