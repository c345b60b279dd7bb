#include "views/qt/QtDialogView.h"

// The user's side of QtDialogView: real input on the window, and the one path by which the
// adapters hand input on the widgets to the kit as its user actions.

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "ui/Dialog.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/DialogWindow.h"

namespace qt {

void QtDialogView::Forward(int index, const std::function<void()>& action) {
    if (!m_contract.Forward(index, action)) {
        return;
    }
    // Qt has already shown the user's change; where the kit refused it or made another,
    // the widget shows the kit's state again.
    if (index >= 0 && m_dialog.HasWindow()) {
        Updating updating(*this);
        SyncControl(index, true);
    }
}

void QtDialogView::OnQtFocusChanged(QWidget* now) {
    if (now == nullptr || IsUpdatingFromKit() || now->window() != m_window) {
        return;
    }
    const int index = IndexOfWidget(now);
    if (index < 0 || index == KitFocusIndex()) {
        return;
    }
    const int id = m_dialog.Controls()[index].id;
    const ViewContract::LiveToken self = m_contract.Token();
    Forward(-1, [&] { m_dialog.MoveFocus(id); });
    if (!self.IsLive()) {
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

std::optional<NavigationKey> NavigationKeyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return NavigationKey::Up;
        case Qt::Key_Down:
            return NavigationKey::Down;
        case Qt::Key_PageUp:
            return NavigationKey::PageUp;
        case Qt::Key_PageDown:
            return NavigationKey::PageDown;
        case Qt::Key_Home:
            return NavigationKey::Home;
        case Qt::Key_End:
            return NavigationKey::End;
        case Qt::Key_Left:
            return NavigationKey::Left;
        case Qt::Key_Right:
            return NavigationKey::Right;
        default:
            return std::nullopt;
    }
}

bool QtDialogView::PressKey(NavigationKey key) {
    bool used = false;
    Forward(-1, [&] { used = m_dialog.PressKey(key); });
    return used;
}

void QtDialogView::ActivationChanged() {
    if (IsUpdatingFromKit()) {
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

namespace {

// QMenu reads the kit's entry texts as they are: "&" marks the mnemonic, "\t" starts the
// shortcut text.
void FillMenu(QMenu& menu, const CMenu& entries) {
    for (const CMenu::Item& item : entries.Items()) {
        if (item.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(ToQt(item.text));
        action->setData(item.id);
        action->setEnabled(item.enabled);
    }
}

// Runs the menu at `globalPos` until the user chooses or leaves it; the chosen entry's
// command, or none. The menu belongs to the window, so it goes if the window goes.
std::optional<UINT> RunMenu(QWidget* window, const CMenu& entries, const QPoint& globalPos) {
    QPointer<QMenu> menu = new QMenu(window);
    FillMenu(*menu, entries);
    QAction* chosen = menu->exec(globalPos);
    std::optional<UINT> command;
    if (menu != nullptr && chosen != nullptr) {
        command = chosen->data().toUInt();
    }
    delete menu.data();
    return command;
}

// Where a menu asked for from the keyboard opens: over the middle of the control, as the
// pointer may be anywhere.
QPoint KeyboardMenuPoint(const QWidget& control) {
    return control.mapToGlobal(control.rect().center());
}

bool IsContextMenuKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

bool QtDialogView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ContextMenu) || !watched->isWidgetType()) {
        return false;
    }
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != m_window || IsUpdatingFromKit()) {
        return false;
    }
    if (type == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.matches(QKeySequence::Copy)) {
            return OnCopyKey(target);
        }
        if (OnListKey(target, key)) {
            return true;
        }
        if (IsContextMenuKey(key)) {
            const int index = IndexOfWidget(target);
            return index >= 0 &&
                   OnContextMenuRequest(target, KeyboardMenuPoint(*ControlWidget(index)));
        }
        return false;
    }
    const auto& request = static_cast<const QContextMenuEvent&>(*event);
    switch (request.reason()) {
        case QContextMenuEvent::Mouse:
            return OnContextMenuRequest(target, request.globalPos());
        case QContextMenuEvent::Keyboard: {
            // The keys themselves ask for the menu (above); a platform that also turns the
            // Menu key into this event would open it twice. What a control would make of
            // it, the window menu included, is not the menu the user asked for either.
            const int index = IndexOfWidget(target);
            return index >= 0 && !IsPassiveWidget(ControlWidget(index)) &&
                   !m_dialog.ControlAt(index).IsEdit();
        }
        case QContextMenuEvent::Other:
            break;
    }
    const int index = IndexOfWidget(target);
    return index >= 0 && OnContextMenuRequest(target, KeyboardMenuPoint(*ControlWidget(index)));
}

bool QtDialogView::OnCopyKey(QWidget* target) {
    // An edit with text selected copies it, as an edit does anywhere; otherwise the copy is
    // the window's: it decides what its content is.
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit != nullptr && edit->hasSelectedText()) {
        return false;
    }
    Forward(-1, [&] { m_dialog.PressCopy(); });
    return true;
}

// A list's rows move as the kit says (CDialog::PressKey), never as Qt's item view would move
// them: the list that gets the key has the keyboard, and the kit's current row goes on from
// where the kit left it.
bool QtDialogView::OnListKey(QWidget* target, const QKeyEvent& key) {
    const int index = IndexOfWidget(target);
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const std::optional<NavigationKey> navigation = NavigationKeyOf(key.key());
    // Ctrl+Home and Ctrl+End go to the ends as Home and End do.
    const bool plain =
        modifiers == Qt::NoModifier || (modifiers == Qt::ControlModifier &&
                                        (key.key() == Qt::Key_Home || key.key() == Qt::Key_End));
    if (index < 0 || !plain || !navigation || *navigation == NavigationKey::Left ||
        *navigation == NavigationKey::Right ||
        m_dialog.ControlAt(index).kind != ControlKind::ListBox) {
        return false;
    }
    // The keyboard is in use: the style draws the focus mark on the current row.
    m_window->setAttribute(Qt::WA_KeyboardFocusChange);
    const int id = m_dialog.ControlAt(index).id;
    const ViewContract::LiveToken self = m_contract.Token();
    Forward(index, [&] {
        m_dialog.MoveFocus(id);
        m_dialog.PressKey(*navigation);
    });
    // The list shows its new current row before the key is done, as a native list does, so a
    // screen reader hears of the move with the key: the catch-up the kit's change asked for
    // runs now rather than from the event loop.
    if (self.IsLive()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    return true;
}

bool QtDialogView::OnContextMenuRequest(QWidget* target, const QPoint& globalPos) {
    const int index = IndexOfWidget(target);
    // The form's free area (labels and group frames count as such) offers the window menu;
    // an edit keeps its own menu of Undo, Cut, Copy and Paste.
    if (index < 0 || IsPassiveWidget(ControlWidget(index)) || m_dialog.ControlAt(index).IsEdit()) {
        return false;
    }
    const int id = m_dialog.ControlAt(index).id;
    const ViewContract::LiveToken self = m_contract.Token();
    m_popupAt = globalPos;
    Forward(-1, [&] { m_dialog.OpenContextMenu(id); });
    if (self.IsLive()) {
        m_popupAt.reset();
    }
    return true;
}

UINT QtDialogView::ShowPopupMenu(const CMenu& menu) {
    QPoint at = QCursor::pos();
    if (m_popupAt) {
        at = *m_popupAt;
    } else if (const QWidget* focused = ControlWidget(KitFocusIndex())) {
        at = KeyboardMenuPoint(*focused);
    }
    const ViewContract::LiveToken self = m_contract.Token();
    const std::optional<UINT> command = RunMenu(m_window, menu, at);
    return self.IsLive() && command ? *command : 0;
}

void QtDialogView::ShowSystemMenu(const QPoint& globalPos) {
    if (IsUpdatingFromKit() || !m_dialog.AcceptsInput()) {
        return;
    }
    CMenu* systemMenu = m_dialog.GetSystemMenu(FALSE);
    if (systemMenu == nullptr) {
        return;
    }
    const ViewContract::LiveToken self = m_contract.Token();
    const std::optional<UINT> command = RunMenu(m_window, *systemMenu, globalPos);
    if (self.IsLive() && command) {
        Forward(-1, [&] { m_dialog.ChooseSystemCommand(*command); });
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

}  // namespace qt
