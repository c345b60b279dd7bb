#include "views/qt/AccessibleListBox.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QWindow>

namespace qt {

namespace {

// A reader that walks a long list asks for its rows one by one; each one it asked for is an
// object of its own until the rows change. Past this many, the ones kept are let go (but
// the current row's), so that a list of millions of rows costs the same walked or not. A
// row let go that a reader asks for again is made anew.
constexpr qsizetype kRowsKept = 4096;

}  // namespace

// ---- AccessibleListBox ----

AccessibleListBox::AccessibleListBox(ListBoxView* list) : QAccessibleWidget(list) {
    // New rows are new children: the ones a screen reader holds go with the old rows.
    m_reset =
        QObject::connect(list->model(), &QAbstractItemModel::modelReset, [this] { ForgetRows(); });
}

AccessibleListBox::~AccessibleListBox() {
    QObject::disconnect(m_reset);
    ForgetRows();
}

ListBoxView* AccessibleListBox::List() const {
    return static_cast<ListBoxView*>(widget());
}

void AccessibleListBox::ForgetRows(int keptRow) const {
    QHash<int, QAccessible::Id> kept;
    for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
        if (row.key() == keptRow && QAccessible::accessibleInterface(row.value()) != nullptr) {
            kept.insert(row.key(), row.value());
        } else {
            QAccessible::deleteAccessibleInterface(row.value());
        }
    }
    m_rows = std::move(kept);
}

int AccessibleListBox::childCount() const {
    return List()->model()->rowCount();
}

QAccessibleInterface* AccessibleListBox::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (const auto known = m_rows.constFind(index); known != m_rows.constEnd()) {
        if (QAccessibleInterface* row = QAccessible::accessibleInterface(known.value())) {
            return row;
        }
    }
    if (m_rows.size() >= kRowsKept) {
        ForgetRows(List()->currentIndex().row());
    }
    auto* row = new AccessibleListRow(List(), index);
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int AccessibleListBox::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const AccessibleListRow*>(child);
    return row != nullptr && row->IsRowOf(List()) && row->isValid() ? row->Row() : -1;
}

QAccessibleInterface* AccessibleListBox::childAt(int x, int y) const {
    const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = List()->indexAt(at);
    return index.isValid() && List()->viewport()->rect().contains(at) ? child(index.row())
                                                                      : nullptr;
}

QAccessibleInterface* AccessibleListBox::focusChild() const {
    const QModelIndex current = List()->currentIndex();
    return List()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

void* AccessibleListBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleListBox::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

int AccessibleListBox::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

QList<int> AccessibleListBox::selectedRows() const {
    // A list box selects one row at most: one range of one row, or none.
    QList<int> rows;
    for (const QItemSelectionRange& range : List()->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.append(row);
        }
    }
    return rows;
}

QList<QAccessibleInterface*> AccessibleListBox::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows()) {
        if (QAccessibleInterface* cell = child(row)) {
            cells.append(cell);
        }
    }
    return cells;
}

bool AccessibleListBox::isRowSelected(int row) const {
    return row >= 0 && row < rowCount() &&
           List()->selectionModel()->isRowSelected(row, List()->rootIndex());
}

bool AccessibleListBox::selectRow(int row) {
    if (row < 0 || row >= rowCount() || List()->selectionMode() == QAbstractItemView::NoSelection) {
        return false;
    }
    List()->selectionModel()->setCurrentIndex(
        List()->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void AccessibleListBox::modelChange(QAccessibleTableModelChangeEvent* event) {
    // Rows come and go only with a reset of the whole list, which lets the rows' objects go;
    // a change of the rows' text alone leaves them, as they read it live.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        ForgetRows();
    }
}

// ---- AccessibleListRow ----

bool AccessibleListRow::isValid() const {
    return m_list != nullptr && m_row < m_list->model()->rowCount();
}

QWindow* AccessibleListRow::window() const {
    return m_list != nullptr ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleListRow::parent() const {
    return m_list != nullptr ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QString AccessibleListRow::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return QString();
    }
    return m_list->model()->index(m_row, 0).data(Qt::AccessibleTextRole).toString();
}

QRect AccessibleListRow::rect() const {
    if (!isValid()) {
        return QRect();
    }
    const QRect row = m_list->visualRect(m_list->model()->index(m_row, 0));
    return QRect(m_list->viewport()->mapToGlobal(row.topLeft()), row.size());
}

void* AccessibleListRow::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool AccessibleListRow::isSelected() const {
    return isValid() && m_list->selectionModel()->isRowSelected(m_row, m_list->rootIndex());
}

QAccessible::State AccessibleListRow::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QModelIndex index = m_list->model()->index(m_row, 0);
    s.disabled = !m_list->isEnabled();
    s.focusable = m_list->focusPolicy() != Qt::NoFocus;
    s.focused = m_list->hasFocus() && m_list->currentIndex() == index;
    s.selectable = m_list->selectionMode() != QAbstractItemView::NoSelection;
    s.selected = m_list->selectionModel()->isSelected(index);
    s.offscreen = !m_list->viewport()->rect().intersects(m_list->visualRect(index));
    return s;
}

}  // namespace qt
