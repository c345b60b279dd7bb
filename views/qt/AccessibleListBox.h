#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include "views/qt/ListBox.h"

namespace qt {

// A list box: a list whose children are its rows, read by their text. A QTableView would
// offer its hidden header sections as cells beside them.
class AccessibleListBox : public QAccessibleWidget {
  public:
    explicit AccessibleListBox(ListBoxView* list);

    QAccessible::Role role() const override { return QAccessible::List; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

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

// One row of a list box.
class AccessibleListRow : public QAccessibleInterface {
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
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

  protected:
    ~AccessibleListRow() override = default;

  private:
    QPointer<ListBoxView> m_list;
    int m_row;
};

}  // namespace qt
