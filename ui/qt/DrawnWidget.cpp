/*
 * Helpers for widgets that paint themselves: one frames and places a widget from its control's
 * style and template, the others read back its colours and pixels as plain RGB numbers.
 */
#include "ui/qt/DrawnWidget.h"

#include <QImage>

#include "ui/qt/QtDialogView.h"

namespace qt {

// Drops the alpha byte, so that opaque red, 0xFFFF0000, becomes 0xFF0000 and compares equal to a
// pixel from GrabPicture.
std::uint32_t Rgb(const QColor& colour) {
    return colour.rgb() & 0xFFFFFFu;
}

void PlaceDrawnWidget(QFrame& widget, const Control& c, const QtDialogView& view) {
    if (c.Has(kSunken)) {
        widget.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else if (c.Has(kThinBorder) || c.Has(kBorder)) {
        widget.setFrameStyle(QFrame::Box | QFrame::Plain);
        widget.setLineWidth(1);
    }
    const ControlTemplate& t = *c.tmpl;
    widget.setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
}

ShownPicture GrabPicture(const QWidget& widget) {
    // Drawing into an image changes nothing of the widget; Qt only asks for a mutable one.
    const QImage image =
        const_cast<QWidget&>(widget).grab().toImage().convertToFormat(QImage::Format_RGB32);
    ShownPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    // Pixels are stored row by row, (x, y) at y * width + x. The cast comes first so that the
    // product is not computed in int.
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return picture;
}

}  // namespace qt
