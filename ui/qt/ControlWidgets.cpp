/*
 * Turns a dialog template's controls into Qt widgets. The control's kind picks the widget class,
 * its style bits set frame, wrapping and scrolling, and DialogUnits converts the template
 * rectangle to pixels. Text and state stay unset here; the view fills them in later. A spin first
 * gets its own template rectangle, which the view then replaces, along with its buddy's, by what
 * PlaceSpinInBuddy returns.
 */
#include "ui/qt/ControlWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/Dialog.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/GroupFrame.h"
#include "ui/qt/ListBox.h"
#include "ui/qt/ResourceIcon.h"
#include "ui/qt/SpinButtons.h"

// `index` is not checked and must lie within Controls(). QtDialogView::SyncControl later casts
// widgets by the control's kind without a check, so a class chosen here and the cast there must
// change together.
QWidget* CreateControlWidget(const CDialog& dialog, int index, const DialogUnits& units,
                             QWidget* window) {
    const Control& c = dialog.Controls()[index];
    const ControlTemplate& t = *c.tmpl;
    const QRect rect = units.Rect(t.x, t.y, t.w, t.h);
    QWidget* widget = nullptr;
    switch (c.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(window);
            if (c.Has(kDigitsOnly)) {
                edit->installEventFilter(window);
            }
            widget = edit;
            break;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(window);
            // Left to itself a QLabel guesses the format, and a text that looks like HTML would be
            // shown as markup.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(StaticAlignment(c));
            label->setWordWrap(c.Has(kWordWrap));
            if (c.Has(kSunken)) {
                label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            } else if (c.Has(kThinBorder)) {
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
                label->setLineWidth(1);
            } else if (c.Has(kRaisedFrame)) {
                label->setFrameStyle(QFrame::Panel | QFrame::Raised);
                label->setLineWidth(1);
            }
            widget = label;
            break;
        }
        case ControlKind::IconStatic: {
            // An icon static takes the icon's own size, whatever its template says.
            auto* label = new QLabel(window);
            label->setPixmap(ResourceIcon(kApplicationIcon).pixmap(QSize(32, 32)));
            label->setGeometry(rect.x(), rect.y(), 32, 32);
            // Returning here skips the shared setGeometry below, which would stretch the label to
            // the template's size.
            return label;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(window);
            button->setAutoDefault(false);  // Enter belongs to the kit
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(window);
            break;
        case ControlKind::GroupBox:
            widget = new GroupFrame(window);
            break;
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(window);
            combo->setEditable(false);
            // The template's height includes the open list; the closed box is as high as
            // the style draws it, and the open list shows as many rows as fit below.
            const int closed = std::min(rect.height(), combo->sizeHint().height());
            combo->setGeometry(rect.x(), rect.y(), rect.width(), closed);
            // Whole rows only, and at least one: with a template height of 100, a closed box of 24
            // and rows of 16, 76 / 16 gives 4.
            combo->setMaxVisibleItems(std::max(1, (rect.height() - closed) / units.Y(8)));
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new ListBoxView(dialog, index, units.Y(8), window);
            list->setSelectionMode(c.Has(kNoSelection) ? QAbstractItemView::NoSelection
                                                       : QAbstractItemView::SingleSelection);
            // With the bar off the list can still scroll: the view sets the hidden bar's value to
            // reach the kit's top row.
            list->setVerticalScrollBarPolicy(c.Has(kAlwaysShowScroll) ? Qt::ScrollBarAlwaysOn
                                             : c.Has(kVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
            widget = list;
            break;
        }
        case ControlKind::Spin:
            widget = new SpinButtons(window);
            break;
    }
    widget->setGeometry(rect);
    return widget;
}

SpinPlacement PlaceSpinInBuddy(const ControlTemplate& spin, const ControlTemplate& buddy,
                               const DialogUnits& units) {
    const QRect b = units.Rect(buddy.x, buddy.y, buddy.w, buddy.h);
    const int width = std::min(units.X(spin.w), b.width() / 2);
    // QRect::right() is left + width - 1, hence the + 1. For a buddy at x 10, 40 wide, and a spin
    // of 11, the buddy keeps 10 to 38 and the spin takes 39 to 49, without gap or overlap.
    return {b.adjusted(0, 0, -width, 0), QRect(b.right() + 1 - width, b.top(), width, b.height())};
}
