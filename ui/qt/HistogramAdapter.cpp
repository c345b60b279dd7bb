#include <QFrame>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/HistogramLayout.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/QtDialogView.h"

// A histogram: the kit's bars side by side over an axis, the axis labels under its two ends,
// where the kit's layout puts them, in the colours of the system's palette so that a
// high-contrast scheme shows it too. What it shows is also said in words: the kit's summary
// goes to screen readers (ControlCaptions).

namespace qt {

namespace {

PixelRect ToPixels(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect QtRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

std::uint32_t Rgb(const QColor& colour) {
    return colour.rgb() & 0xFFFFFFu;
}

class HistogramWidget : public QFrame {
  public:
    explicit HistogramWidget(QWidget* parent) : QFrame(parent) {}

    // What it draws: a copy of the kit's state, taken when the kit says it changed.
    std::vector<int> bars;
    QString lowLabel;
    QString highLabel;

    int LabelHeight() const {
        return lowLabel.isEmpty() && highLabel.isEmpty() ? 0 : QFontMetrics(font()).height();
    }
    PixelRect Client() const { return ToPixels(contentsRect()); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // The palette's current group follows the widget: a disabled one is drawn grey.
        const QPalette& colours = palette();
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
};

class Histogram : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const ControlTemplate& t = *c.tmpl;
        auto* histogram = new HistogramWidget(view.Window());
        if (c.Has(kSunken)) {
            histogram->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        } else if (c.Has(kThinBorder) || c.Has(kBorder)) {
            histogram->setFrameStyle(QFrame::Box | QFrame::Plain);
            histogram->setLineWidth(1);
        }
        histogram->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return histogram;
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* histogram = static_cast<HistogramWidget*>(view.ControlWidget(index));
        histogram->bars = c.bars;
        histogram->lowLabel = ToQt(c.lowLabel);
        histogram->highLabel = ToQt(c.highLabel);
        histogram->update();
    }

    // Draws the widget into an image of its own, as it draws itself on the screen, and reads
    // the picture back.
    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& histogram = static_cast<const HistogramWidget&>(widget);
        // Drawing into an image changes nothing of the widget; Qt only asks for a mutable one.
        const QImage image =
            const_cast<HistogramWidget&>(histogram).grab().toImage().convertToFormat(
                QImage::Format_RGB32);
        ShownPicture picture;
        picture.width = image.width();
        picture.height = image.height();
        picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
            }
        }
        picture.client = histogram.Client();
        picture.background = Rgb(histogram.palette().color(QPalette::Base));
        picture.barColour = Rgb(histogram.palette().color(QPalette::Highlight));
        picture.labelHeight = histogram.LabelHeight();
        return {.text = histogram.accessibleDescription().toStdString(), .picture = picture};
    }
};

}  // namespace

const ControlAdapter& HistogramAdapter() {
    static const Histogram adapter;
    return adapter;
}

}  // namespace qt
