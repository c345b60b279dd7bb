#include <QAccessible>
#include <QComboBox>
#include <QStandardItemModel>
#include <algorithm>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A drop-down list: a combo box that cannot be typed into, with the kit's entries and the
// kit's choice; choosing an entry is the kit's SelectEntry. A greyed entry of the kit's is a
// disabled item: the list shows it grey, and neither the mouse nor the keys choose it.

namespace {

// The chosen entry is the drop-down's text to a screen reader, which speaks a new one as it
// replaces the old. The box itself may have changed its entry already (an arrow key on the
// closed box), so the entry last told is kept on the box. The new entry comes first, the old
// one goes after it: a reader hears the new entry, not the removal of a selected text.
void TellNewEntry(QComboBox& combo) {
    static constexpr const char* kTold = "morvaneToldEntry";
    const QString before = combo.property(kTold).toString();
    const QString now = combo.currentText();
    if (now == before) {
        return;
    }
    combo.setProperty(kTold, now);
    if (!now.isEmpty()) {
        QAccessibleTextInsertEvent inserted(&combo, 0, now);
        QAccessible::updateAccessibility(&inserted);
    }
    if (!before.isEmpty()) {
        QAccessibleTextRemoveEvent removed(&combo, static_cast<int>(now.size()), before);
        QAccessible::updateAccessibility(&removed);
    }
}

class DropDownList : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const ControlTemplate& t = *view.Dialog().ControlAt(index).tmpl;
        const DialogUnits& units = view.Units();
        const QRect rect = units.Rect(t.x, t.y, t.w, t.h);
        auto* combo = new QComboBox(view.Window());
        combo->setEditable(false);
        // The template's height includes the open list; the closed box is as high as the
        // style draws it, and the open list shows as many rows as fit below.
        const int closed = std::min(rect.height(), combo->sizeHint().height());
        combo->setGeometry(rect.x(), rect.y(), rect.width(), closed);
        combo->setMaxVisibleItems(std::max(1, (rect.height() - closed) / units.Y(8)));
        return combo;
    }

    void Connect(QtDialogView& view, int index) const override {
        const int id = view.Dialog().ControlAt(index).id;
        QObject::connect(static_cast<QComboBox*>(view.ControlWidget(index)), &QComboBox::activated,
                         &view, [&view, index, id](int entry) {
                             view.Forward(index, [&] { view.Dialog().SelectEntry(id, entry); });
                         });
    }

    void Show(QtDialogView& view, int index, bool) const override {
        const Control& c = view.Dialog().ControlAt(index);
        auto* combo = static_cast<QComboBox*>(view.ControlWidget(index));
        QStringList entries;
        entries.reserve(c.RowCount());
        for (int i = 0; i < c.RowCount(); ++i) {
            entries.append(ToQt(c.RowText(i)));
        }
        bool same = combo->count() == entries.size();
        for (int i = 0; same && i < combo->count(); ++i) {
            same = combo->itemText(i) == entries[i];
        }
        if (!same) {
            combo->clear();
            combo->addItems(entries);
        }
        // A combo box that cannot be typed into keeps its entries in a QStandardItemModel.
        auto* model = static_cast<QStandardItemModel*>(combo->model());
        for (int i = 0; i < combo->count(); ++i) {
            QStandardItem* item = model->item(i);
            const bool enabled = c.IsEntryEnabled(i);
            if (item->isEnabled() != enabled) {
                item->setEnabled(enabled);
            }
        }
        combo->setCurrentIndex(c.curSel);  // -1: no entry chosen yet
        TellNewEntry(*combo);
    }

    ShownState Shown(const Control&, const QWidget& widget) const override {
        const auto& combo = static_cast<const QComboBox&>(widget);
        std::vector<std::string> rows;
        for (int i = 0; i < combo.count(); ++i) {
            rows.push_back(combo.itemText(i).toStdString());
        }
        return {.rows = std::move(rows), .curSel = combo.currentIndex()};
    }
};

}  // namespace

const ControlAdapter& DropDownListAdapter() {
    static const DropDownList adapter;
    return adapter;
}

}  // namespace qt
