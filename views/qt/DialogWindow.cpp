#include "views/qt/DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <optional>

#include "ui/Dialog.h"
#include "views/qt/QtDialogView.h"

namespace qt {

DialogWindow::DialogWindow(QtDialogView* view, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_view(view) {}

bool DialogWindow::event(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    // A focus-loss handler may run a message box from here; Qt has done its own part first.
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && m_view != nullptr) {
        m_view->ActivationChanged();
    }
    return handled;
}

bool DialogWindow::focusNextPrevChild(bool next) {
    // While the view copies the kit's state into the widgets, Qt may try to move the focus
    // on its own (disabling the focused widget does); the kit keeps its focus then, and Qt
    // simply has none.
    if (m_view == nullptr || m_view->IsUpdatingFromKit()) {
        return false;
    }
    // The user moves the focus with the keyboard. The kit decides where it goes, and the
    // view hands that on as no keyboard move; the window itself records the keyboard's use,
    // as Qt does for a Tab, so that Qt's styles draw the focus frame from now on.
    setAttribute(Qt::WA_KeyboardFocusChange);
    m_view->PressTab(!next);
    // Where the focus stays put (a window with one control to go to), the frame still shows.
    if (QWidget* focused = focusWidget()) {
        focused->update();
    }
    return true;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box asks the dialog; the kit destroys the window if the dialog agrees.
    event->ignore();
    if (m_view != nullptr) {
        m_view->PressCloseBox();
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window when the focused control did not use them.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (m_view != nullptr && plain) {
        switch (event->key()) {
            case Qt::Key_Escape:
                m_view->PressEscape();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_view->PressEnter();
                return;
            case Qt::Key_F1:
                m_view->PressHelp();
                return;
            default:
                if (const auto key = NavigationKeyOf(event->key()); key && m_view->PressKey(*key)) {
                    return;
                }
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (m_view == nullptr) {
        return;
    }
    // Only the form's free area offers the window menu; labels and group frames count as
    // free area, a control keeps the click to itself.
    if (event->reason() == QContextMenuEvent::Mouse) {
        QWidget* child = childAt(event->pos());
        if (child != nullptr && !m_view->IsPassiveWidget(child)) {
            event->ignore();
            return;
        }
    }
    m_view->ShowSystemMenu(event->globalPos());
}

}  // namespace qt
