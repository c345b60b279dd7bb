/*
 * Gives screen readers a drop-down's entries as child objects, made on demand. The list's child()
 * makes an entry's object when its row is first asked for, registers it with Qt and keeps its id
 * in m_entries; childAt and focusChild find a row and go through child(), so a reader meets the
 * same object by either way. An entry holds only a guarded list pointer and a row, and reads the
 * model at each call. A model reset or the end of the list's own object deletes the entries.
 */
#include "views/qt/AccessibleDropDownList.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QWindow>

namespace qt {

// ---- AccessibleDropDownList ----

AccessibleDropDownList::AccessibleDropDownList(QListView* list)
    : QAccessibleWidget(list, QAccessible::List) {
    // New entries are new children: the ones a screen reader holds go with the old ones.
    m_reset = QObject::connect(list->model(), &QAbstractItemModel::modelReset,
                               [this] { ForgetEntries(); });
}

AccessibleDropDownList::~AccessibleDropDownList() {
    // The connection's lambda holds this object and has no context object to end it, so a later
    // reset would call into freed memory.
    QObject::disconnect(m_reset);
    ForgetEntries();
}

QListView* AccessibleDropDownList::List() const {
    return static_cast<QListView*>(widget());
}

void AccessibleDropDownList::ForgetEntries() const {
    for (const QAccessible::Id id : std::as_const(m_entries)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    m_entries.clear();
}

int AccessibleDropDownList::childCount() const {
    return List()->model()->rowCount(List()->rootIndex());
}

QAccessibleInterface* AccessibleDropDownList::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (const auto known = m_entries.constFind(index); known != m_entries.constEnd()) {
        // Qt may no longer know a kept id; the row then gets a new object, whose id replaces the
        // old one.
        if (QAccessibleInterface* entry = QAccessible::accessibleInterface(known.value())) {
            return entry;
        }
    }
    auto* entry = new AccessibleDropDownEntry(List(), index);
    m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

// Null, another kind of object, another list's entry and a row past the end all give -1.
int AccessibleDropDownList::indexOfChild(const QAccessibleInterface* child) const {
    const auto* entry = dynamic_cast<const AccessibleDropDownEntry*>(child);
    return entry != nullptr && entry->IsEntryOf(List()) && entry->isValid() ? entry->Row() : -1;
}

QAccessibleInterface* AccessibleDropDownList::childAt(int x, int y) const {
    const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
    // indexAt takes viewport coordinates, hence the mapping; the rect test refuses entries
    // scrolled out of view.
    const QModelIndex index = List()->indexAt(at);
    return index.isValid() && List()->viewport()->rect().contains(at) ? child(index.row())
                                                                      : nullptr;
}

QAccessibleInterface* AccessibleDropDownList::focusChild() const {
    const QModelIndex current = List()->currentIndex();
    return List()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

// ---- AccessibleDropDownEntry ----

QModelIndex AccessibleDropDownEntry::Index() const {
    return m_list->model()->index(m_row, m_list->modelColumn(), m_list->rootIndex());
}

bool AccessibleDropDownEntry::isValid() const {
    // The pointer turns null when the list is destroyed. With 5 rows left, the entry of row 5 is
    // invalid and that of row 4 still valid.
    return m_list != nullptr && m_row < m_list->model()->rowCount(m_list->rootIndex());
}

QWindow* AccessibleDropDownEntry::window() const {
    return m_list != nullptr ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleDropDownEntry::parent() const {
    return m_list != nullptr ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QString AccessibleDropDownEntry::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return QString();
    }
    return Index().data(Qt::DisplayRole).toString();
}

QRect AccessibleDropDownEntry::rect() const {
    if (!isValid() || !m_list->isVisible()) {
        return QRect();
    }
    const QRect entry = m_list->visualRect(Index());
    // visualRect is relative to the viewport, while screen readers expect screen coordinates; only
    // the corner moves, the size stays.
    return QRect(m_list->viewport()->mapToGlobal(entry.topLeft()), entry.size());
}

QAccessible::State AccessibleDropDownEntry::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QModelIndex index = Index();
    const Qt::ItemFlags flags = index.flags();
    s.disabled = !m_list->isEnabled() || !flags.testFlag(Qt::ItemIsEnabled);
    s.selectable = flags.testFlag(Qt::ItemIsSelectable);
    s.focusable = s.selectable;
    s.focused = m_list->hasFocus() && m_list->currentIndex() == index;
    s.selected = m_list->selectionModel()->isSelected(index);
    s.invisible = !m_list->isVisible();
    // In an open list 100 pixels high, an entry at 120 to 140 is offscreen but not invisible; a
    // closed list's entries are both.
    s.offscreen = s.invisible || !m_list->viewport()->rect().intersects(m_list->visualRect(index));
    return s;
}

}  // namespace qt
