#include "views/qt/ChartWidget.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <string_view>

#include "views/qt/DrawnWidget.h"
#include "views/qt/ListFocus.h"

namespace qt {

ChartWidget::ChartWidget(QWidget* parent) : QFrame(parent) {
    // The cursor follows the mouse without a button held.
    setMouseTracking(true);
}

PixelRect ChartWidget::Client() const {
    const QRect r = contentsRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

PixelScale ChartWidget::Scale() const {
    return ScaleOf(*this);
}

QFont ChartWidget::LabelFont() const {
    QFont labels = font();
    labels.setStyleStrategy(QFont::NoAntialias);
    return labels;
}

int ChartWidget::TextHeight() const {
    return QFontMetrics(LabelFont()).height();
}

TextWidth ChartWidget::Measure() const {
    return [metrics = QFontMetrics(LabelFont())](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
}

ChartLayout ChartWidget::Layout() const {
    return LayOutChart(points, mark, Client(), TextHeight(), Measure(), Scale());
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Every pixel is the drawing's: not even a letter's edge (LabelFont) is blended into its
    // neighbours, so the labels' ink is the text colour itself.
    painter.setFont(LabelFont());
    PaintDrawing(painter, DrawChart(Layout(), Client(), cursor), *this);
    // The keyboard's focus shows as the kit's frame in the margin the layout leaves free, once
    // the user has used the keyboard in the window, as on the other controls.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        PaintDrawing(painter, DrawChartFocus(Client(), Scale()), *this);
    }
}

void ChartWidget::ReportCursor() {
    if (!hasFocus() || cursor < 0 || cursorText.isEmpty() ||
        (cursor == m_reportedCursor && cursorText == m_reportedText)) {
        return;
    }
    m_reportedCursor = cursor;
    m_reportedText = cursorText;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(cursor);
        QAccessible::updateAccessibility(&event);
    }
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    m_reportedCursor = cursor;
    m_reportedText = cursorText;
    ReportFocusOnCurrentRow(*this, cursor);
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (pointed) {
        pointed(event->position().toPoint().x());
    }
    QFrame::mouseMoveEvent(event);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    // Qt has already given the chart the focus, as a click does.
    if (pointed && event->button() == Qt::LeftButton) {
        pointed(event->position().toPoint().x());
    }
    QFrame::mousePressEvent(event);
}

}  // namespace qt
