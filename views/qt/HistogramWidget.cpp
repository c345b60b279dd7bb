/*
 * Lays the bars out afresh on each paint, from the current size, font and labels, then paints the
 * resulting drawing over the frame.
 */
#include "views/qt/HistogramWidget.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/Drawing.h"
#include "ui/HistogramLayout.h"
#include "views/qt/DrawnWidget.h"

namespace qt {

int HistogramWidget::LabelHeight() const {
    return lowLabel.empty() && highLabel.empty() ? 0 : QFontMetrics(font()).height();
}

PixelRect HistogramWidget::Client() const {
    const QRect r = contentsRect();
    // Right and bottom are exclusive: left 1 and width 100 give 101, where QRect::right() would
    // give 100.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

PixelScale HistogramWidget::Scale() const {
    return ScaleOf(*this);
}

void HistogramWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const PixelRect client = Client();
    const HistogramLayout layout = LayOutHistogram(bars, client, LabelHeight(), Scale());
    PaintDrawing(painter, DrawHistogram(layout, client, lowLabel, highLabel), *this);
}

}  // namespace qt
