#include <QItemSelectionModel>
#include <QScrollBar>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ListBox.h"
#include "views/qt/QtDialogView.h"

namespace qt {

// A list box: an item view over the kit's rows, with the kit's selection, top row and tab
// stops. Clicking, double-clicking and scrolling are the kit's ClickRow, DoubleClickRow and
// ScrollList.

namespace {

void Refresh(QtDialogView& view, int index) {
    auto* list = static_cast<ListBoxView*>(view.ControlWidget(index));
    if (!view.Contract().TakeCatchUp(index) || !view.Dialog().HasWindow()) {
        return;
    }
    QtDialogView::Updating updating(view);
    const Control& c = view.Dialog().ControlAt(index);
    const DialogUnits& units = view.Units();

    QList<qreal> stops;
    for (const int stop : c.TabStopPositions()) {
        stops.append(units.X(stop));
    }
    list->Delegate()->SetTabStops(stops);

    ListBoxModel* model = list->Model();
    model->Refresh();
    list->doItemsLayout();  // scroll range for the new row count before the top row is set
    QItemSelectionModel* selection = list->selectionModel();
    if (!c.Has(kNoSelection) && c.curSel >= 0 && c.curSel < model->rowCount()) {
        selection->setCurrentIndex(model->index(c.curSel),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selection->clear();
        // A list without selection shows the focus mark on the row the keyboard is on.
        if (c.Has(kNoSelection) && c.caretRow >= 0 && c.caretRow < model->rowCount()) {
            selection->setCurrentIndex(model->index(c.caretRow), QItemSelectionModel::NoUpdate);
        }
    }
    list->verticalScrollBar()->setValue(c.topRow);
    // The list scrolls only as far as its rows and its height allow; the kit's top row is
    // then what the list really shows.
    view.Dialog().ScrollList(c.id, list->verticalScrollBar()->value());
    list->viewport()->update();
}

class ListBox : public ControlAdapter {
  public:
    QWidget* Create(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const ControlTemplate& t = *c.tmpl;
        const DialogUnits& units = view.Units();
        auto* list = new ListBoxView(view.Dialog(), index, units.Y(8), view.Window());
        list->setSelectionMode(c.Has(kNoSelection) ? QAbstractItemView::NoSelection
                                                   : QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(c.Has(kAlwaysShowScroll) ? Qt::ScrollBarAlwaysOn
                                         : c.Has(kVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
        // Whole rows only: the list is as high as its frame and the rows the kit counts it
        // showing, so no row is ever cut at its top or bottom edge, however it is scrolled.
        const QRect rect = units.Rect(t.x, t.y, t.w, t.h);
        list->setGeometry(rect);
        const int frame = list->height() - list->contentsRect().height();
        list->setGeometry(rect.x(), rect.y(), rect.width(), frame + c.VisibleRows() * units.Y(8));
        return list;
    }

    void Connect(QtDialogView& view, int index) const override {
        const Control& c = view.Dialog().ControlAt(index);
        const int id = c.id;
        auto* list = static_cast<ListBoxView*>(view.ControlWidget(index));
        // Moving the current row, with the mouse or with the keys, clicks that row.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, &view,
                         [&view, index, id](const QModelIndex& current) {
                             if (current.isValid()) {
                                 view.Forward(index,
                                              [&] { view.Dialog().ClickRow(id, current.row()); });
                             }
                         });
        QObject::connect(list, &QAbstractItemView::doubleClicked, &view,
                         [&view, index, id](const QModelIndex& row) {
                             view.Forward(index,
                                          [&] { view.Dialog().DoubleClickRow(id, row.row()); });
                         });
        // A scroll bar that is always shown is disabled while all rows fit.
        if (c.Has(kAlwaysShowScroll)) {
            QScrollBar* bar = list->verticalScrollBar();
            bar->setEnabled(false);
            QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                             [bar](int min, int max) { bar->setEnabled(max > min); });
        }
        // The user's scrolling is what the list's top index reports from then on.
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, &view,
                         [&view, id](int top) {
                             if (!view.IsUpdatingFromKit()) {
                                 view.Dialog().ScrollList(id, top);
                             }
                         });
    }

    void Show(QtDialogView& view, int index, bool) const override {
        // A handler filling a list calls the kit once per row, and each call reports a
        // change: the list catches up once, when control returns to the event loop.
        if (!view.Contract().AskCatchUp(index)) {
            return;
        }
        QMetaObject::invokeMethod(
            &view, [&view, index] { Refresh(view, index); }, Qt::QueuedConnection);
    }

    void Release(QWidget& widget) const override {
        static_cast<ListBoxView&>(widget).Model()->Detach();  // the kit's rows go with the view
    }

    ShownState Shown(const Control& c, const QWidget& widget) const override {
        const auto& list = static_cast<const ListBoxView&>(widget);
        ShownState shown{.rowCount = list.model()->rowCount()};
        if (!c.Has(kNoSelection)) {
            shown.curSel = list.currentIndex().row();
        }
        return shown;
    }
};

}  // namespace

const ControlAdapter& ListBoxAdapter() {
    static const ListBox adapter;
    return adapter;
}

}  // namespace qt
