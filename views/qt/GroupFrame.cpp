#include "views/qt/GroupFrame.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace qt {

GroupFrame::GroupFrame(QWidget* parent) : QGroupBox(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();

    // An etched line, drawn here: the styles' group frame leaves room for a caption above
    // it, which is the very offset this class exists to avoid.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);

    const QString caption = title();
    if (caption.isEmpty()) {
        return;
    }
    // The caption sits on a patch of the window's background that hides the line.
    const int indent = metrics.averageCharWidth() + 2;
    const QRect text(indent, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}

}  // namespace qt
