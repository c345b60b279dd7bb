#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

class QListView;

namespace qt {

// The list a drop-down opens: its children are the entries, read by their text. An entry
// the kit greys is not enabled; only the open list's current entry has the focus, since the
// closed box keeps the focus itself; a closed list's entries are not showing.
class AccessibleDropDownList : public QAccessibleWidget {
  public:
    explicit AccessibleDropDownList(QListView* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  protected:
    ~AccessibleDropDownList() override;

  private:
    QListView* List() const;
    void ForgetEntries() const;

    // The entries a screen reader has asked for, by row; they read the list live.
    mutable QHash<int, QAccessible::Id> m_entries;
    QMetaObject::Connection m_reset;
};

// One entry of a drop-down's list.
class AccessibleDropDownEntry : public QAccessibleInterface {
  public:
    AccessibleDropDownEntry(QListView* list, int row) : m_list(list), m_row(row) {}

    bool IsEntryOf(const QListView* list) const { return m_list == list; }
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
    ~AccessibleDropDownEntry() override = default;

  private:
    QModelIndex Index() const;

    QPointer<QListView> m_list;
    int m_row;
};

}  // namespace qt
