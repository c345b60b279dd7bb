#include <cstdint>

#include "ui/Dialog.h"
#include "views/qt/ChartWidget.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/DrawnWidget.h"
#include "views/qt/QtDialogView.h"

// A chart: the kit's curve, marker and cursor, drawn by ChartWidget. The mouse over it moves
// the kit's cursor to the point under it; the arrow keys reach the kit through the window
// (DialogWindow). The kit's description of the curve is its description for screen readers
// (ControlCaptions).

namespace qt {

namespace {

class Chart : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        auto* chart = new ChartWidget(view.Window());
        PlaceDrawnWidget(*chart, view.Dialog().ControlAt(index), view);
        return chart;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        auto* chart = static_cast<ChartWidget*>(view.ControlWidget(index));
        chart->pointed = [&view, chart, index, id](int x) {
            const std::optional<std::size_t> point = chart->Layout().HitTest(x);
            if (point) {
                view.Forward(index,
                             [&] { view.Dialog().HoverChart(id, static_cast<int>(*point)); });
            }
        };
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* chart = static_cast<ChartWidget*>(view.ControlWidget(index));
        chart->points = c.chartPoints;
        chart->mark = c.chartMark;
        chart->cursor = c.chartCursor;
        chart->cursorText = QString::fromStdString(c.chartCursorText);
        chart->update();
        chart->ReportCursor();
    }

    void Release(QWidget& widget) const override {
        // The view goes first; a last mouse move must not reach it.
        static_cast<ChartWidget&>(widget).pointed = nullptr;
    }

    // Draws the widget into an image of its own, as it draws itself on the screen, and reads
    // the picture back with the colours and the measure it was drawn with.
    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& chart = static_cast<const ChartWidget&>(widget);
        ShownPicture picture = GrabPicture(chart);
        picture.client = chart.Client();
        picture.scale = chart.Scale();
        picture.background = Rgb(RoleColour(chart, ColourRole::Window));
        picture.labelHeight = chart.TextHeight();
        picture.lineColour = Rgb(RoleColour(chart, ColourRole::Highlight));
        picture.bandColour = Rgb(RoleColour(chart, ColourRole::Band));
        picture.textColour = Rgb(RoleColour(chart, ColourRole::Ink));
        picture.cursorColour = Rgb(RoleColour(chart, ColourRole::Cursor));
        picture.textWidth = chart.Measure();
        return {.text = chart.accessibleDescription().toStdString(), .picture = picture};
    }
};

}  // namespace

const ControlAdapter& ChartAdapter() {
    static const Chart adapter;
    return adapter;
}

}  // namespace qt
