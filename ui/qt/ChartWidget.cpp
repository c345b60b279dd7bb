#include "ui/qt/ChartWidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QStyleOptionFocusRect>
#include <string_view>

#include "ui/qt/ControlCaptions.h"
#include "ui/qt/DrawnWidget.h"

namespace qt {

namespace {

QRect QtRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QPolygon QtPolygon(const std::vector<PixelPoint>& points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PixelPoint& p : points) {
        polygon.append(QPoint(p.x, p.y));
    }
    return polygon;
}

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QFrame(parent) {
    // The cursor follows the mouse without a button held.
    setMouseTracking(true);
}

PixelRect ChartWidget::Client() const {
    const QRect r = contentsRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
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
    return LayOutChart(points, mark, Client(), TextHeight(), Measure());
}

QColor ChartWidget::Window() const {
    return palette().color(QPalette::Base);
}

QColor ChartWidget::Line() const {
    return palette().color(QPalette::Highlight);
}

QColor ChartWidget::Band() const {
    return QColor::fromRgb(ChartBandColour(Rgb(Window()), Rgb(Line())));
}

QColor ChartWidget::Ink() const {
    return palette().color(QPalette::Text);
}

QColor ChartWidget::Cursor() const {
    return palette().color(QPalette::Mid);
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Every pixel is the layout's: no edge, not even a letter's (LabelFont), is blended into
    // its neighbours, so the labels' ink is the text colour itself.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(contentsRect(), Window());
    const ChartLayout layout = Layout();
    if (!layout.IsEmpty()) {
        // A fill alone leaves out the pixels of the polygon's right and bottom edges (the
        // last point's column among them); a pen of the band's own colour takes them in
        // without drawing an outline that shows.
        painter.setPen(QPen(Band(), 1));
        painter.setBrush(Band());
        painter.drawPolygon(QtPolygon(layout.band));
        if (cursor >= 0) {
            const PixelRect line = layout.CursorLine(static_cast<std::size_t>(cursor));
            if (!line.IsEmpty()) {
                painter.fillRect(QtRect(line), Cursor());
            }
        }
        // A one-pixel line through every point's pixel; the points themselves are set too, so
        // that no end of a segment is left to the line's rasterising.
        const QPolygon line = QtPolygon(layout.line);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Line(), 1));
        painter.drawPolyline(line);
        painter.drawPoints(line);

        const QColor ink = Ink();
        painter.fillRect(QtRect(layout.horizontalAxis), ink);
        painter.fillRect(QtRect(layout.verticalAxis), ink);
        painter.setPen(ink);
        painter.setFont(LabelFont());
        for (const auto* ticks : {&layout.horizontalTicks, &layout.verticalTicks}) {
            for (const ChartTick& tick : *ticks) {
                painter.fillRect(QtRect(tick.mark), ink);
                painter.drawText(QtRect(tick.label),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                 ToQt(tick.text));
            }
        }
        if (!layout.marker.IsEmpty()) {
            painter.fillRect(QtRect(layout.marker), ink);
        }
    }
    // The keyboard's focus shows as the style's frame in the margin the layout leaves free,
    // once the user has used the keyboard in the window, as on the other controls.
    // Some styles also shade the inside of their frame; the shade stays in the margin too,
    // so the chart's own pixels are the layout's whatever the style.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const QRect inner = contentsRect().marginsRemoved(
            QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
        painter.setClipRegion(QRegion(contentsRect()).subtracted(QRegion(inner)));
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = contentsRect();
        frame.backgroundColor = Window();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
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
