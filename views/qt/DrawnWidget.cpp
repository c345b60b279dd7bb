#include "views/qt/DrawnWidget.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <variant>

#include "ui/ChartLayout.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/QtDialogView.h"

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

// One item of a drawing on the painter.
struct ItemPainter {
    QPainter& painter;
    const QWidget& widget;

    void operator()(const FilledRect& item) const {
        painter.fillRect(QtRect(item.rect), RoleColour(widget, item.colour));
    }

    void operator()(const FilledPolygon& item) const {
        // A fill alone leaves out the pixels of the polygon's right and bottom edges; a pen of
        // the fill's own colour takes them in without drawing an outline that shows.
        const QColor colour = RoleColour(widget, item.colour);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        painter.drawPolygon(QtPolygon(item.points));
        painter.setBrush(Qt::NoBrush);
    }

    void operator()(const PixelLine& item) const {
        // A one-pixel line through every point's pixel; the points themselves are set too, so
        // that no end of a segment is left to the line's rasterising. A wider line is the same
        // line moved by every offset of its square.
        const QPolygon line = QtPolygon(item.points);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(RoleColour(widget, item.colour), 1));
        const int first = -(item.width / 2);
        for (int dy = first; dy < first + item.width; ++dy) {
            for (int dx = first; dx < first + item.width; ++dx) {
                const QPolygon moved = line.translated(dx, dy);
                painter.drawPolyline(moved);
                painter.drawPoints(moved);
            }
        }
    }

    void operator()(const PlacedText& item) const {
        const Qt::Alignment align = item.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
        painter.setPen(RoleColour(widget, item.colour));
        painter.drawText(QtRect(item.rect), align | Qt::AlignTop | Qt::TextSingleLine,
                         ToQt(item.text));
    }
};

}  // namespace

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

PixelScale ScaleOf(const QWidget& widget) {
    return {widget.logicalDpiY()};
}

QColor RoleColour(const QWidget& widget, ColourRole role) {
    const QPalette& colours = widget.palette();
    switch (role) {
        case ColourRole::Window:
            return colours.color(QPalette::Base);
        case ColourRole::Highlight:
            return colours.color(QPalette::Highlight);
        case ColourRole::Band:
            return QColor::fromRgb(ChartBandColour(Rgb(colours.color(QPalette::Base)),
                                                   Rgb(colours.color(QPalette::Highlight))));
        case ColourRole::Ink:
            return colours.color(QPalette::Text);
        case ColourRole::Cursor:
            return colours.color(QPalette::Mid);
        case ColourRole::Focus:
            return QColor::fromRgb(ChartFocusColour(Rgb(colours.color(QPalette::Base)),
                                                    Rgb(colours.color(QPalette::Highlight)),
                                                    Rgb(colours.color(QPalette::Text))));
    }
    return colours.color(QPalette::Text);
}

void PaintDrawing(QPainter& painter, const Drawing& drawing, const QWidget& widget) {
    // Every pixel is the drawing's: no shape's edge is blended into its neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const ItemPainter paint{painter, widget};
    for (const DrawItem& item : drawing) {
        std::visit(paint, item);
    }
}

ShownPicture GrabPicture(const QWidget& widget) {
    // Drawing into an image changes nothing of the widget; Qt only asks for a mutable one.
    const QImage image =
        const_cast<QWidget&>(widget).grab().toImage().convertToFormat(QImage::Format_RGB32);
    ShownPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return picture;
}

}  // namespace qt
