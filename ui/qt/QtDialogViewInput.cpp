#include "ui/qt/QtDialogView.h"

// The user's side of QtDialogView: real input on the widgets and on the window, handed to
// the kit as its user actions.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

#include "ui/Dialog.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/DialogWindow.h"
#include "ui/qt/ListBox.h"
#include "ui/qt/SpinButtons.h"

template <class Action>
void QtDialogView::Forward(int index, Action action) {
    if (m_updating > 0) {
        return;  // the kit's own writes never come back as the user's input
    }
    QPointer<QtDialogView> self(this);
    const int outer = m_forwarding;
    m_forwarding = index;
    action();
    if (self == nullptr) {
        return;  // the action closed the window
    }
    m_forwarding = outer;
    // Qt has already shown the user's change; where the kit refused it or made another,
    // the widget shows the kit's state again.
    if (index >= 0 && m_dialog.HasWindow()) {
        Updating updating(*this);
        SyncControl(index, true);
    }
}

void QtDialogView::ConnectInput(int index) {
    const Control& c = m_dialog.Controls()[index];
    const int id = c.id;
    QWidget* widget = m_items[index].widget;
    switch (c.kind) {
        case ControlKind::Edit:
            // textEdited comes from the user only; the kit's own writes use setText.
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
                    [this, index, id](const QString& text) {
                        Forward(index, [&] { m_dialog.PasteText(id, text.toStdString()); });
                    });
            break;
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, index, id] { Forward(index, [&] { m_dialog.Click(id); }); });
            break;
        case ControlKind::DropDownList:
            connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                    [this, index, id](int entry) {
                        Forward(index, [&] { m_dialog.SelectEntry(id, entry); });
                    });
            break;
        case ControlKind::ListBox: {
            auto* list = static_cast<ListBoxView*>(widget);
            // The current row follows mouse and keyboard alike, as the old selection did.
            connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, index, id](const QModelIndex& current) {
                        if (current.isValid()) {
                            Forward(index, [&] { m_dialog.ClickRow(id, current.row()); });
                        }
                    });
            connect(list, &QAbstractItemView::doubleClicked, this,
                    [this, index, id](const QModelIndex& row) {
                        Forward(index, [&] { m_dialog.DoubleClickRow(id, row.row()); });
                    });
            // The user's scrolling is what the list's top index reports from then on.
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    [this, id](int top) {
                        if (m_updating == 0) {
                            m_dialog.ScrollList(id, top);
                        }
                    });
            break;
        }
        case ControlKind::Spin:
            connect(static_cast<SpinButtons*>(widget), &SpinButtons::stepped, this,
                    [this, index, id](int delta) {
                        Forward(index, [&] { m_dialog.StepSpin(id, delta); });
                    });
            break;
        default:
            break;
    }
}

void QtDialogView::OnQtFocusChanged(QWidget* now) {
    if (now == nullptr || m_updating > 0 || now->window() != m_window) {
        return;
    }
    const int index = IndexOfWidget(now);
    if (index < 0 || index == KitFocusIndex()) {
        return;
    }
    const int id = m_dialog.Controls()[index].id;
    QPointer<QtDialogView> self(this);
    Forward(-1, [&] { m_dialog.MoveFocus(id); });
    if (self == nullptr) {
        return;
    }
    // Where the kit keeps its focus (a control that takes none), Qt's focus goes back.
    const int kitFocus = KitFocusIndex();
    if (kitFocus >= 0 && kitFocus != index) {
        FocusChanged(kitFocus);
    }
}

void QtDialogView::PressTab(bool backwards) {
    Forward(-1, [&] { m_dialog.PressTab(backwards); });
}

void QtDialogView::PressEnter() {
    Forward(-1, [&] { m_dialog.PressEnter(); });
}

void QtDialogView::PressEscape() {
    Forward(-1, [&] { m_dialog.PressEscape(); });
}

void QtDialogView::PressCloseBox() {
    Forward(-1, [&] { m_dialog.PressCloseBox(); });
}

void QtDialogView::PressHelp() {
    Forward(-1, [&] { m_dialog.PressHelp(); });
}

bool QtDialogView::StepSpinFromKeyboard(int delta) {
    const int focus = KitFocusIndex();
    if (focus < 0) {
        return false;
    }
    const std::vector<Control>& controls = m_dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.kind == ControlKind::Spin &&
            (static_cast<int>(i) == focus || c.buddyIndex == focus)) {
            const int id = c.id;
            Forward(static_cast<int>(i), [&] { m_dialog.StepSpin(id, delta); });
            return true;
        }
    }
    return false;
}

void QtDialogView::ShowSystemMenu(const QPoint& globalPos) {
    if (m_updating > 0 || !m_dialog.AcceptsInput()) {
        return;
    }
    CMenu* systemMenu = m_dialog.GetSystemMenu(FALSE);
    if (systemMenu == nullptr) {
        return;
    }
    QPointer<QMenu> menu = new QMenu(m_window);
    for (const CMenu::Item& item : systemMenu->Items()) {
        if (item.separator) {
            menu->addSeparator();
        } else {
            // "&" marks the mnemonic and "\t" starts the shortcut text, in QMenu as before.
            menu->addAction(ToQt(item.text))->setData(item.id);
        }
    }
    QPointer<QtDialogView> self(this);
    QAction* chosen = menu->exec(globalPos);
    bool hasCommand = false;
    UINT command = 0;
    if (menu != nullptr && chosen != nullptr) {
        hasCommand = true;
        command = chosen->data().toUInt();
    }
    delete menu.data();
    if (self != nullptr && hasCommand) {
        Forward(-1, [&] { m_dialog.ChooseSystemCommand(command); });
    }
}

bool QtDialogView::IsPassiveWidget(const QWidget* widget) const {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr;
}

int QtDialogView::IndexOfWidget(const QWidget* widget) const {
    for (; widget != nullptr && widget != m_window; widget = widget->parentWidget()) {
        const auto found = m_indexOfWidget.constFind(widget);
        if (found != m_indexOfWidget.constEnd()) {
            return found.value();
        }
    }
    return -1;
}

int QtDialogView::KitFocusIndex() const {
    const int id = m_dialog.FocusId();
    return id == 0 ? -1 : m_dialog.IndexOf(id);
}
