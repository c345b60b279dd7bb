#pragma once

#include <QAccessibleTextInterface>
#include <QString>

namespace qt {

// The Text interface of a control whose text a screen reader reads but cannot change: a
// figure, a drop-down's chosen entry. `Shown` is what the control shows now; the caret rests
// at its start. `wholeSelected` reports the whole text as selected, as a closed drop-down's
// chosen entry is one chosen item, not characters.
class ReadOnlyText : public QAccessibleTextInterface {
  public:
    explicit ReadOnlyText(bool wholeSelected = false) : m_wholeSelected(wholeSelected) {}

    virtual QString Shown() const = 0;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

  private:
    bool m_wholeSelected;
};

}  // namespace qt
