#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include "views/qt/ListBox.h"

namespace qt {

// A list box as screen readers see it: a table of one column whose children are its rows,
// each a cell read by its text. A reader sizes a table with one call (its row count), where
// it counts a list's items by asking each of them: seconds to minutes for a long list. A
// QTableView's own would offer its hidden header sections as cells beside the rows.
class AccessibleListBox : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit AccessibleListBox(ListBoxView* list);

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table: the rows, in one column, with neither caption nor headers.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return selectedRowCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // A reader selects a row as the keys do: it becomes the current row, the only one
    // selected. A list box always keeps its one row, so none is unselected by itself, and
    // its single column is never selected as a whole.
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

  protected:
    ~AccessibleListBox() override;

  private:
    ListBoxView* List() const;
    // Lets the rows' objects go, all but the one of `keptRow`.
    void ForgetRows(int keptRow = -1) const;

    // The rows a screen reader has asked for, by row; they read the list live.
    mutable QHash<int, QAccessible::Id> m_rows;
    QMetaObject::Connection m_reset;
};

// One row of a list box: a cell of its only column.
class AccessibleListRow : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    AccessibleListRow(ListBoxView* list, int row) : m_list(list), m_row(row) {}

    bool IsRowOf(const ListBoxView* list) const { return m_list == list; }
    int Row() const { return m_row; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The cell: one row and one column wide, under no headers.
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  protected:
    ~AccessibleListRow() override = default;

  private:
    QPointer<ListBoxView> m_list;
    int m_row;
};

}  // namespace qt
