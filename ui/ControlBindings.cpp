/*
 * Lets a program read and change a dialog's controls through small objects that hold only a dialog
 * pointer and a control id. The control classes look their control up afresh through Target() and
 * give a neutral result when there is none. Changes are written into the Control itself, and then
 * Changed() tells the dialog; only a spin's position goes through the dialog instead. A list box's
 * selection and scroll position are row indices, so replacing its rows resets them.
 */
#include "ui/ControlBindings.h"

#include <algorithm>
#include <utility>

#include "ui/Dialog.h"

void CWndBinding::Attach(CDialog* dialog, int id) {
    // The pointer is not owned: the dialog must outlive the binding or be detached first, because
    // Target() dereferences it.
    m_pDialog = dialog;
    m_id = id;
}

Control* CWndBinding::Target() const {
    if (m_pDialog == nullptr || !m_pDialog->HasWindow()) {
        return nullptr;
    }
    return m_pDialog->MutableControl(m_id);
}

void CWndBinding::Changed() const {
    // Relies on the caller having got a control from Target() first; there is no null check here.
    m_pDialog->ControlChanged(m_pDialog->IndexOf(m_id));
}

// ---- CListBox ----

namespace {

// Rows kept as strings.
class StringRows : public ListRows {
  public:
    explicit StringRows(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
    int Count() const override { return static_cast<int>(m_rows.size()); }
    // The index must lie in 0 to Count() - 1; Control::RowText checks that before it asks a
    // source.
    std::string Row(int index) const override { return m_rows[static_cast<std::size_t>(index)]; }

  private:
    std::vector<std::string> m_rows;
};

}  // namespace

int CListBox::AddString(const std::string& text) {
    Control* c = Target();
    if (c == nullptr) {
        return -1;
    }
    if (c->rowSource) {  // from now on the rows are kept here
        // The source's rows are copied in order before it is released, so the selection and top
        // row still mean the same rows. After a source of 3 rows, the new row gets index 3.
        for (int i = 0; i < c->rowSource->Count(); ++i) {
            c->rows.push_back(c->rowSource->Row(i));
        }
        c->rowSource.reset();
    }
    c->rows.push_back(text);
    Changed();
    return static_cast<int>(c->rows.size()) - 1;
}

void CListBox::ResetContent() {
    // With neither source nor strings, RowCount() falls back to the empty vector and gives 0.
    SetRows(nullptr);
}

void CListBox::SetRows(std::shared_ptr<const ListRows> rows) {
    Control* c = Target();
    if (c == nullptr) {
        return;
    }
    c->rows.clear();
    c->rowSource = std::move(rows);
    // These indices belonged to the old rows and could lie past the end of the new ones.
    c->curSel = -1;
    c->caretRow = -1;
    c->topRow = 0;
    Changed();
}

int CListBox::GetCount() const {
    const Control* c = Target();
    return c == nullptr ? 0 : c->RowCount();
}

int CListBox::GetCurSel() const {
    const Control* c = Target();
    return c == nullptr ? -1 : c->curSel;
}

int CListBox::SetCurSel(int index) {
    Control* c = Target();
    if (c == nullptr || c->Has(kNoSelection)) {
        return -1;
    }
    const int count = c->RowCount();
    // An index outside the rows clears the selection and leaves the scroll position alone.
    c->curSel = index >= 0 && index < count ? index : -1;
    if (c->curSel >= 0) {
        // With 10 rows, 5 shown and row 0 on top, selecting row 7 makes row 3 the top one, which
        // puts row 7 last in view.
        c->topRow = c->TopRowShowing(c->curSel);
    }
    Changed();
    return c->curSel;
}

std::string CListBox::GetText(int index) const {
    const Control* c = Target();
    return c == nullptr ? std::string() : c->RowText(index);
}

std::shared_ptr<const ListRows> CListBox::GetRows() const {
    const Control* c = Target();
    if (c == nullptr) {
        return std::make_shared<StringRows>(std::vector<std::string>{});
    }
    // A source is never changed once set: the list replaces it, or copies it out before it
    // adds a row.
    if (c->rowSource) {
        return c->rowSource;
    }
    return std::make_shared<StringRows>(c->rows);
}

BOOL CListBox::SetTabStops(const std::vector<int>& stops) {
    Control* c = Target();
    if (c == nullptr) {
        return FALSE;
    }
    c->tabStops = stops;
    Changed();
    return TRUE;
}

int CListBox::SetTopIndex(int index) {
    Control* c = Target();
    // Without a control the count is 0, so the range check below turns every index away and c is
    // not dereferenced after it.
    const int count = c == nullptr ? 0 : c->RowCount();
    if (index < 0 || index >= count) {
        return -1;
    }
    // The list scrolls only as far as its length allows.
    const int lastTop = std::max(0, count - c->VisibleRows());
    // With 10 rows and 4 shown the last top row is 6, so an index of 8 scrolls to 6 and still
    // returns 0.
    c->topRow = std::min(index, lastTop);
    Changed();
    return 0;
}

int CListBox::GetTopIndex() const {
    const Control* c = Target();
    return c == nullptr ? 0 : c->topRow;
}

// ---- CComboBox ----

int CComboBox::GetCurSel() const {
    const Control* c = Target();
    return c == nullptr ? -1 : c->curSel;
}

int CComboBox::SetCurSel(int index) {
    Control* c = Target();
    if (c == nullptr) {
        return -1;
    }
    c->curSel = index >= 0 && index < static_cast<int>(c->rows.size()) ? index : -1;
    Changed();
    return c->curSel;
}

int CComboBox::GetCount() const {
    const Control* c = Target();
    return c == nullptr ? 0 : static_cast<int>(c->rows.size());
}

void CComboBox::EnableEntry(int index, bool enable) {
    Control* c = Target();
    // Leaving when the entry is already in the wanted state means the erase below finds its index
    // and the insert adds no duplicate.
    if (c == nullptr || index < 0 || index >= static_cast<int>(c->rows.size()) ||
        c->IsEntryEnabled(index) == enable) {
        return;
    }
    std::vector<int>& disabled = c->disabledEntries;
    if (enable) {
        disabled.erase(std::find(disabled.begin(), disabled.end(), index));
    } else {
        // Keeps the list ascending, which the binary search in IsEntryEnabled needs: 3 put into
        // {1, 4} gives {1, 3, 4}.
        disabled.insert(std::upper_bound(disabled.begin(), disabled.end(), index), index);
    }
    Changed();
}

// ---- CSpinButtonCtrl ----

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    Control* c = Target();
    if (c == nullptr) {
        return;
    }
    // The ends are kept as given, even with lower above upper, and the position is not moved into
    // the new range.
    c->lower = lower;
    c->upper = upper;
    Changed();
}

int CSpinButtonCtrl::SetPos(int pos) {
    Control* c = Target();
    if (c == nullptr) {
        return 0;
    }
    const int old = c->pos;
    // std::clamp needs its bounds in order, and a range may run downwards: for 100 to 0, a
    // position of 120 becomes 100.
    const int low = std::min(c->lower, c->upper);
    const int high = std::max(c->lower, c->upper);
    Dialog()->SetSpinPosition(Dialog()->IndexOf(GetDlgCtrlID()), std::clamp(pos, low, high));
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    const Control* c = Target();
    return c == nullptr ? 0 : c->pos;
}

// ---- CProgressCtrl ----

void CProgressCtrl::SetRange32(int lower, int upper) {
    Control* c = Target();
    if (c == nullptr) {
        return;
    }
    c->lower = lower;
    c->upper = upper;
    // The bar never shows a position outside its range.
    c->pos = std::clamp(c->pos, std::min(lower, upper), std::max(lower, upper));
    Changed();
}

int CProgressCtrl::SetPos(int pos) {
    Control* c = Target();
    if (c == nullptr) {
        return 0;
    }
    // Kept for the return value and to tell below whether the clamped position really moved.
    const int old = c->pos;
    c->pos = std::clamp(pos, std::min(c->lower, c->upper), std::max(c->lower, c->upper));
    // A timer sets the position many times a second, mostly to where it already is.
    if (c->pos != old) {
        Changed();
    }
    return old;
}

int CProgressCtrl::GetPos() const {
    const Control* c = Target();
    return c == nullptr ? 0 : c->pos;
}

// ---- CHistogramCtrl ----

void CHistogramCtrl::SetData(std::vector<int> bars, std::string lowLabel, std::string highLabel,
                             std::string summary) {
    Control* c = Target();
    if (c == nullptr) {
        return;
    }
    c->bars = std::move(bars);
    c->lowLabel = std::move(lowLabel);
    c->highLabel = std::move(highLabel);
    c->text = std::move(summary);
    Changed();
}

void CHistogramCtrl::Clear() {
    // SetData checks for a missing control, so no check is needed here.
    SetData({}, {}, {}, {});
}

// ---- CChartCtrl ----

void CChartCtrl::SetData(std::vector<ChartPoint> points, std::optional<ChartMark> mark,
                         std::string description, int cursor) {
    Control* c = Target();
    if (c == nullptr) {
        return;
    }
    // Worked out before the points are moved from, after which their size can no longer be relied
    // on. With 5 points, cursor 4 is kept and 5 becomes -1.
    const bool onPoint = cursor >= 0 && cursor < static_cast<int>(points.size());
    c->chartPoints = std::move(points);
    c->chartMark = mark;
    c->chartCursor = onPoint ? cursor : -1;
    // The old words described a point of the old curve; the owner sets new ones with
    // SetCursorText.
    c->chartCursorText.clear();
    c->text = std::move(description);
    Changed();
}

void CChartCtrl::Clear() {
    SetData({}, std::nullopt, {}, -1);
}

int CChartCtrl::GetCursor() const {
    const Control* c = Target();
    return c == nullptr ? -1 : c->chartCursor;
}

void CChartCtrl::SetCursorText(std::string text) {
    Control* c = Target();
    // Unchanged words cause no notification.
    if (c == nullptr || c->chartCursorText == text) {
        return;
    }
    c->chartCursorText = std::move(text);
    Changed();
}
