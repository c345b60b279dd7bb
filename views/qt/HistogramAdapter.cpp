#include <cstdint>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/DrawnWidget.h"
#include "views/qt/HistogramWidget.h"
#include "views/qt/QtDialogView.h"

// A histogram: the kit's bars and axis labels, drawn by HistogramWidget. What it shows is also
// said in words: the kit's summary is the chart's description for screen readers
// (ControlCaptions).

namespace qt {

namespace {

class Histogram : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        auto* histogram = new HistogramWidget(view.Window());
        PlaceDrawnWidget(*histogram, view.Dialog().ControlAt(index), view);
        return histogram;
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* histogram = static_cast<HistogramWidget*>(view.ControlWidget(index));
        histogram->bars = c.bars;
        histogram->lowLabel = c.lowLabel;
        histogram->highLabel = c.highLabel;
        histogram->update();
    }

    // Draws the widget into an image of its own, as it draws itself on the screen, and reads
    // the picture back.
    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& histogram = static_cast<const HistogramWidget&>(widget);
        ShownPicture picture = GrabPicture(histogram);
        picture.client = histogram.Client();
        picture.scale = histogram.Scale();
        picture.background = Rgb(RoleColour(histogram, ColourRole::Window));
        picture.barColour = Rgb(RoleColour(histogram, ColourRole::Highlight));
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
