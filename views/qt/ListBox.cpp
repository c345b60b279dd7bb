#include "views/qt/ListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextOption>
#include <algorithm>

#include "ui/Dialog.h"
#include "views/qt/ListFocus.h"

namespace qt {

// ---- ListBoxModel ----

ListBoxModel::ListBoxModel(const CDialog& dialog, int controlIndex, QObject* parent)
    : QAbstractListModel(parent), m_dialog(&dialog), m_controlIndex(controlIndex) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (m_dialog == nullptr || !index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QVariant();
    }
    const Control& list = m_dialog->Controls()[m_controlIndex];
    // Between a kit change and the next Refresh the kit may hold fewer rows than shown.
    if (index.row() >= list.RowCount()) {
        return QVariant();
    }
    const QString text = QString::fromStdString(list.RowText(index.row()));
    if (role == Qt::DisplayRole) {
        return text;
    }
    // A screen reader reads the columns that the TABs line up one after another, apart.
    QStringList columns;
    for (const QString& column : text.split(u'\t')) {
        if (const QString trimmed = column.trimmed(); !trimmed.isEmpty()) {
            columns.append(trimmed);
        }
    }
    return columns.join(QStringLiteral(", "));
}

bool ListBoxModel::Refresh() {
    if (m_dialog == nullptr) {
        return false;
    }
    const int count = m_dialog->Controls()[m_controlIndex].RowCount();
    if (count != m_count) {
        beginResetModel();
        m_count = count;
        endResetModel();
        return true;
    }
    if (m_count > 0) {
        emit dataChanged(index(0), index(m_count - 1), {Qt::DisplayRole});
    }
    return false;
}

void ListBoxModel::Detach() {
    beginResetModel();
    m_dialog = nullptr;
    m_count = 0;
    endResetModel();
}

// ---- TabStopDelegate ----

void TabStopDelegate::SetTabStops(const QList<qreal>& stops) {
    m_stops = stops;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The style draws the row's background, selection and focus; the text is ours.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabArray(m_stops);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(item.palette.color(group, role));
    painter->setFont(item.font);
    // The text starts two pixels in from the row's left edge; the tab stops count from there.
    painter->drawText(QRectF(item.rect.adjusted(2, 0, -2, 0)), text, layout);
    painter->restore();
}

// ---- ListBoxView ----

ListBoxView::ListBoxView(const CDialog& dialog, int controlIndex, int rowHeight, QWidget* parent)
    : QTableView(parent),
      m_model(new ListBoxModel(dialog, controlIndex, this)),
      m_delegate(new TabStopDelegate(this)),
      m_rowHeight(std::max(1, rowHeight)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Fixed, equal rows keep the header's work per row trivial: a million rows lay out in
    // milliseconds, where rows measured one by one take seconds.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // TAB moves between the dialog's controls, never between cells.
    setTabKeyNavigation(false);
    // Rows scroll whole; the top row is the scroll position.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model()->rowCount();
    if (rows == 0) {
        return QTableView::moveCursor(action, modifiers);
    }
    // Without a current row the keys count from the first, as a list box's caret starts there.
    const int current = currentIndex().isValid() ? currentIndex().row() : 0;
    const int page = std::max(1, viewport()->height() / m_rowHeight - 1);
    switch (action) {
        case MoveHome:
            return model()->index(0, 0);
        case MoveEnd:
            return model()->index(rows - 1, 0);
        case MovePageUp:
            return model()->index(std::max(0, current - page), 0);
        case MovePageDown:
            return model()->index(std::min(rows - 1, current + page), 0);
        default:
            return QTableView::moveCursor(action, modifiers);
    }
}

void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    // QTableView's own would only report the row once more, as a cell among header cells.
    QAbstractItemView::currentChanged(current, previous);
}

void ListBoxView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        // One row at most is selected at a time.
        const auto report = [this](const QItemSelection& rows, QAccessible::Event change) {
            if (!rows.isEmpty() && !rows.indexes().isEmpty()) {
                QAccessibleEvent event(this, change);
                event.setChild(rows.indexes().first().row());
                QAccessible::updateAccessibility(&event);
            }
        };
        report(selected, QAccessible::SelectionAdd);
        report(deselected, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
    // Qt's own may make the first row current.
    QTableView::focusInEvent(event);
    ReportFocusOnCurrentRow(*this, currentIndex().row());
}

void ListBoxView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (model()->rowCount() > 0 || !hasFocus() ||
        !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = QRect(0, 0, viewport()->width(), m_rowHeight);
    frame.backgroundColor = palette().color(QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace qt
