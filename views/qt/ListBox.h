#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>

class CDialog;

namespace qt {

// The rows of one list box, read straight from the kit (its own rows or its row source).
// Nothing is copied: a row becomes a QString only when it is drawn, so a list of a million
// rows costs the view almost nothing.
class ListBoxModel : public QAbstractListModel {
  public:
    ListBoxModel(const CDialog& dialog, int controlIndex, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the kit after any number of row changes: one reset when the count
    // changed (row by row inserts would lay the view out again for every row), otherwise
    // one repaint of the rows, which are read live. True when it reset.
    bool Refresh();
    // The kit's control is going away: show nothing from now on.
    void Detach();

  private:
    const CDialog* m_dialog;
    int m_controlIndex;
    int m_count = 0;
};

// Draws a row with its TAB characters expanded at the list's tab stops; Qt's item views draw
// a TAB as a single space.
class TabStopDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Stops in pixels from the left of the text: the kit's, across the list's width.
    void SetTabStops(const QList<qreal>& stops);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    QList<qreal> m_stops;
};

// A list box: one column, rows of one fixed height, no headers, no grid. Its keys move as in
// any list box, and screen readers read it as a one-column table (AccessibleListBox).
class ListBoxView : public QTableView {
  public:
    ListBoxView(const CDialog& dialog, int controlIndex, int rowHeight, QWidget* parent);

    ListBoxModel* Model() const { return m_model; }
    TabStopDelegate* Delegate() const { return m_delegate; }

    // The kit has changed the list since it was last shown: it catches up once, from the
    // event loop, however many changes come before that.

  protected:
    // Home and End go to the first and the last row, Page Up and Page Down by the rows shown
    // at once less one, so that the row left behind stays in sight; the other keys move as
    // in a table of one column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Screen readers hear of the current and the selected row by its place among the rows;
    // QTableView would count its hidden header sections in.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    // A screen reader hears the current row take the focus (ListFocus.h).
    void focusInEvent(QFocusEvent* event) override;
    // An empty list shows the keyboard's focus where its first row would be.
    void paintEvent(QPaintEvent* event) override;

  private:
    ListBoxModel* m_model;
    TabStopDelegate* m_delegate;
    int m_rowHeight;
};

}  // namespace qt
