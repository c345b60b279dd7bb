/*
 * Presents a chart's curve to screen readers as one child per point. The chart's interface makes a
 * point when it is first asked for, registers it with Qt and keeps the id, so later requests get
 * the same object. A point holds just the chart and its index and reads the rest live, so it can
 * outlast the data it stood for; its text, rectangle and state check validity first.
 */
#include "views/qt/AccessibleChart.h"

#include <QWindow>

namespace qt {

// ---- AccessibleChart ----

AccessibleChart::AccessibleChart(ChartWidget* chart)
    : QAccessibleWidget(chart, QAccessible::Chart) {}

AccessibleChart::~AccessibleChart() {
    // The hash holds ids, not the objects, so the points must be deleted through Qt here or they
    // would outlive this interface.
    for (const QAccessible::Id id : std::as_const(m_points)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

ChartWidget* AccessibleChart::Chart() const {
    return static_cast<ChartWidget*>(widget());
}

int AccessibleChart::childCount() const {
    return static_cast<int>(Chart()->points.size());
}

QAccessibleInterface* AccessibleChart::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (const auto known = m_points.constFind(index); known != m_points.constEnd()) {
        // An id whose interface is gone gives null; a new point then replaces the entry below.
        if (QAccessibleInterface* point = QAccessible::accessibleInterface(known.value())) {
            return point;
        }
    }
    auto* point = new AccessibleChartPoint(Chart(), index);
    m_points.insert(index, QAccessible::registerAccessibleInterface(point));
    return point;
}

int AccessibleChart::indexOfChild(const QAccessibleInterface* child) const {
    const auto* point = dynamic_cast<const AccessibleChartPoint*>(child);
    return point != nullptr && point->IsPointOf(Chart()) && point->isValid() ? point->Point() : -1;
}

QAccessibleInterface* AccessibleChart::focusChild() const {
    // A cursor outside the curve gives null through the range check in child().
    return Chart()->hasFocus() ? child(Chart()->cursor) : nullptr;
}

// ---- AccessibleChartPoint ----

bool AccessibleChartPoint::isValid() const {
    // If the curve shrinks from 10 points to 6, point 7 turns invalid but stays registered, and is
    // valid again once the curve grows back.
    return m_chart != nullptr && m_point < static_cast<int>(m_chart->points.size());
}

QWindow* AccessibleChartPoint::window() const {
    return m_chart != nullptr ? m_chart->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleChartPoint::parent() const {
    return m_chart != nullptr ? QAccessible::queryAccessibleInterface(m_chart.data()) : nullptr;
}

// The point under the cursor says what the kit says of it; any other its two values.
QString AccessibleChartPoint::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return QString();
    }
    if (m_point == m_chart->cursor && !m_chart->cursorText.isEmpty()) {
        return m_chart->cursorText;
    }
    const ChartPoint& p = m_chart->points[static_cast<std::size_t>(m_point)];
    return QStringLiteral("%1: %2").arg(p.x).arg(p.mean);
}

QRect AccessibleChartPoint::rect() const {
    if (!isValid()) {
        return QRect();
    }
    const ChartLayout layout = m_chart->Layout();
    const PixelRect line = layout.CursorLine(static_cast<std::size_t>(m_point));
    // Accessibility rectangles are in screen coordinates, the layout's in the widget's.
    return QRect(m_chart->mapToGlobal(QPoint(line.left, line.top)),
                 QSize(line.Width(), line.Height()));
}

QAccessible::State AccessibleChartPoint::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    // Must agree with focusChild(), which picks the focused point by the same test.
    s.focused = m_chart->hasFocus() && m_chart->cursor == m_point;
    s.selectable = true;
    s.selected = m_chart->cursor == m_point;
    return s;
}

}  // namespace qt
