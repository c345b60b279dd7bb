#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/HistogramWidget.h"
#include "ui/qt/QtDialogView.h"

// A histogram: the kit's bars and axis labels, drawn by HistogramWidget. What it shows is also
// said in words: the kit's summary is the chart's description for screen readers
// (ControlCaptions).

namespace qt {

namespace {

std::uint32_t Rgb(const QColor& colour) {
    return colour.rgb() & 0xFFFFFFu;
}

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
