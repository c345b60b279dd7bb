#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Types.h"

class CDialog;

// A member object that stands for one control of a dialog once the exchange has attached
// it. Before that, and after the window is gone, its operations do nothing.
class CWndBinding {
  public:
    bool IsAttached() const { return m_pDialog != nullptr; }
    void Attach(CDialog* dialog, int id);
    void Detach() { m_pDialog = nullptr; }
    int GetDlgCtrlID() const { return m_id; }

  protected:
    Control* Target() const;
    CDialog* Dialog() const { return m_pDialog; }
    void Changed() const;

  private:
    CDialog* m_pDialog = nullptr;
    int m_id = 0;
};

class CListBox : public CWndBinding {
  public:
    int AddString(const std::string& text);
    // Replaces the rows by a source that is read as rows are shown.
    void SetRows(std::shared_ptr<const ListRows> rows);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Selects a row (-1: none) and scrolls only as far as it takes to show it; the list's
    // owner is not notified, as for any change the program makes itself.
    int SetCurSel(int index);
    std::string GetText(int index) const;
    // The rows as they stand, as a source that later changes of the list leave alone: the
    // list's own source, or a copy of the rows added one by one. No rows without a window.
    std::shared_ptr<const ListRows> GetRows() const;
    BOOL SetTabStops(const std::vector<int>& stops);
    int SetTopIndex(int index);
    int GetTopIndex() const;
};

class CComboBox : public CWndBinding {
  public:
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetCount() const;
    // Shows an entry greyed and refuses it to the user (true: as any other). The program's
    // own SetCurSel may still choose it.
    void EnableEntry(int index, bool enable);
};

class CSpinButtonCtrl : public CWndBinding {
  public:
    void SetRange(int lower, int upper);
    int SetPos(int pos);
    int GetPos() const;
};

class CProgressCtrl : public CWndBinding {
  public:
    void SetRange32(int lower, int upper);
    int SetPos(int pos);  // returns the previous position; clamped to the range
    int GetPos() const;
};

class CHistogramCtrl : public CWndBinding {
  public:
    // The bars, the axis labels and the summary at once; the view redraws.
    void SetData(std::vector<int> bars, std::string lowLabel, std::string highLabel,
                 std::string summary);
    void Clear();  // no bars, no labels, summary ""
};

class CChartCtrl : public CWndBinding {
  public:
    // The curve, the value it marks and its description at once, the cursor on `cursor`
    // (-1: none, as for an index outside the points); the view redraws.
    void SetData(std::vector<ChartPoint> points, std::optional<ChartMark> mark,
                 std::string description, int cursor);
    // The curve's data goes with the words said of the point under the cursor.
    void Clear();  // no points, no mark, no cursor, description ""
    // The point the cursor is on, -1 for none.
    int GetCursor() const;
    // What the point under the cursor says, in words ("" for nothing).
    void SetCursorText(std::string text);
};
