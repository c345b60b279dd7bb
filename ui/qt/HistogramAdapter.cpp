#include <QFrame>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/QtDialogView.h"

namespace qt {

// A histogram: the kit's bars side by side over an axis, the axis labels under its two ends,
// in the colours of the system's palette so that a high-contrast scheme shows it too. What it
// shows is also said in words: the kit's summary goes to screen readers (ControlCaptions).

namespace {

class HistogramWidget : public QFrame {
  public:
    explicit HistogramWidget(QWidget* parent) : QFrame(parent) {}

    // What it draws: a copy of the kit's state, taken when the kit says it changed.
    std::vector<int> bars;
    QString lowLabel;
    QString highLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect area = contentsRect();
        // The palette's current group follows the widget: a disabled one is drawn grey.
        const QPalette& colours = palette();
        painter.fillRect(area, colours.color(QPalette::Base));

        const QFontMetrics metrics(font());
        const bool hasLabels = !lowLabel.isEmpty() || !highLabel.isEmpty();
        const int labelHeight = hasLabels ? metrics.height() : 0;
        const int margin = 2;
        const QRect plot = area.adjusted(margin, margin, -margin, -margin - labelHeight);
        if (plot.width() <= 0 || plot.height() <= 1) {
            return;
        }
        const int axisY = plot.bottom();
        const int barsHeight = plot.height() - 1;  // above the axis line
        const int count = static_cast<int>(bars.size());
        const int highest =
            count == 0 ? 0 : std::max(0, *std::max_element(bars.begin(), bars.end()));
        if (highest > 0) {
            const QColor barColour = colours.color(QPalette::Highlight);
            for (int i = 0; i < count; ++i) {
                const int value = std::max(0, bars[static_cast<std::size_t>(i)]);
                if (value == 0) {
                    continue;
                }
                // Bins share the width exactly, so the bars meet the axis ends; a bin with
                // anything in it is at least one pixel high.
                const int left = plot.left() +
                                 static_cast<int>(static_cast<long long>(i) * plot.width() / count);
                const int right = plot.left() + static_cast<int>(static_cast<long long>(i + 1) *
                                                                 plot.width() / count);
                const int height = std::max(
                    1, static_cast<int>(static_cast<long long>(value) * barsHeight / highest));
                // One pixel between neighbouring bars where they are wide enough to spare it.
                const int gap = right - left > 3 ? 1 : 0;
                painter.fillRect(QRect(left, axisY - height, right - left - gap, height),
                                 barColour);
            }
        }
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawLine(plot.left(), axisY, plot.right(), axisY);
        if (hasLabels) {
            const QRect labels(plot.left(), axisY + 1, plot.width(), labelHeight);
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

    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& histogram = static_cast<const HistogramWidget&>(widget);
        return {.text = histogram.accessibleDescription().toStdString(),
                .bars = histogram.bars,
                .lowLabel = histogram.lowLabel.toStdString(),
                .highLabel = histogram.highLabel.toStdString()};
    }
};

}  // namespace

const ControlAdapter& HistogramAdapter() {
    static const Histogram adapter;
    return adapter;
}

}  // namespace qt
