/*
 * Paints a histogram from the bars and labels last copied into the widget. Client() and
 * LabelHeight() feed LayOutHistogram, and the rectangles it returns are filled or written in
 * palette colours.
 */
#include "ui/qt/HistogramWidget.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/HistogramLayout.h"

namespace qt {

namespace {

PixelRect ToPixels(const QRect& r) {
    // PixelRect's right and bottom lie one past the last pixel, while QRect::right() is the last
    // pixel itself: left 10 and width 5 give 15 here, not 14.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect QtRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace

int HistogramWidget::LabelHeight() const {
    return lowLabel.isEmpty() && highLabel.isEmpty() ? 0 : QFontMetrics(font()).height();
}

PixelRect HistogramWidget::Client() const {
    return ToPixels(contentsRect());
}

void HistogramWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The palette's current group follows the widget: a disabled one is drawn grey.
    const QPalette& colours = palette();
    // Only the area inside the frame is filled, and before the bars, which it would otherwise
    // cover.
    painter.fillRect(contentsRect(), colours.color(QPalette::Base));
    const HistogramLayout layout = LayOutHistogram(bars, Client(), LabelHeight());
    for (const PixelRect& bar : layout.bars) {
        if (!bar.IsEmpty()) {
            painter.fillRect(QtRect(bar), colours.color(QPalette::Highlight));
        }
    }
    if (!layout.axis.IsEmpty()) {
        painter.fillRect(QtRect(layout.axis), colours.color(QPalette::WindowText));
    }
    if (!layout.labels.IsEmpty()) {
        painter.setPen(colours.color(QPalette::WindowText));
        const QRect labels = QtRect(layout.labels);
        painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, lowLabel);
        painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, highLabel);
    }
}

}  // namespace qt
