#include <QProgressBar>
#include <algorithm>
#include <climits>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A progress bar: a bar filled from the kit's lower end of the range to its position. Like
// the system's progress bar it shows no text; screen readers read its value.

namespace {

// Qt draws a range of one value as a busy bar that never stops moving; the kit's bar with
// nothing to count is simply empty. Such a bar gets one more value and remembers it here.
constexpr char kEmptyRange[] = "morvaneEmptyRange";

class ProgressBar : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        auto* bar = new QProgressBar(view.Window());
        bar->setTextVisible(false);
        bar->setGeometry(view.Units().Rect(t.x, t.y, t.w, t.h));
        return bar;
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* bar = static_cast<QProgressBar*>(view.ControlWidget(index));
        const int low = std::min(c.lower, c.upper);
        const int high = std::max(c.lower, c.upper);
        const bool empty = low == high;
        bar->setProperty(kEmptyRange, empty);
        // A range running downwards fills from the other end.
        bar->setInvertedAppearance(c.lower > c.upper);
        bar->setRange(low, empty ? high + (high < INT_MAX ? 1 : 0) : high);
        bar->setValue(std::clamp(c.pos, low, high));
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& bar = static_cast<const QProgressBar&>(widget);
        const int high = bar.property(kEmptyRange).toBool() ? bar.minimum() : bar.maximum();
        const bool down = bar.invertedAppearance();
        return {.lower = down ? high : bar.minimum(),
                .upper = down ? bar.minimum() : high,
                .pos = bar.value()};
    }
};

}  // namespace

const ControlAdapter& ProgressBarAdapter() {
    static const ProgressBar adapter;
    return adapter;
}

}  // namespace qt
