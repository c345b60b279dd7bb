#include "ui/qt/QtDialogView.h"

// The user's side of QtDialogView: real input on the window, and the one path by which the
// adapters hand input on the widgets to the kit as its user actions.

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "ui/Dialog.h"
#include "ui/qt/ControlAdapter.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/DialogWindow.h"

void QtDialogView::Forward(int index, const std::function<void()>& action) {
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

bool QtDialogView::PressKey(NavigationKey key) {
    bool used = false;
    Forward(-1, [&] { used = m_dialog.PressKey(key); });
    return used;
}

void QtDialogView::ActivationChanged() {
    if (m_updating > 0) {
        // Hiding or showing a window while the view copies the kit's state can move the
        // activation at once; the kit hears of it when the copying is done.
        QMetaObject::invokeMethod(this, &QtDialogView::ActivationChanged, Qt::QueuedConnection);
        return;
    }
    const bool active = m_window->isActiveWindow();
    if (active == m_dialog.IsWindowActive()) {
        return;
    }
    Forward(-1, [&] {
        if (active) {
            m_dialog.WindowActivated();
        } else {
            m_dialog.WindowDeactivated();
        }
    });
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
            // QMenu reads the kit's entry texts as they are: "&" marks the mnemonic, "\t"
            // starts the shortcut text.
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
