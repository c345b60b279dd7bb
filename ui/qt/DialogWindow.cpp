#include "ui/qt/DialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "ui/qt/QtDialogView.h"

namespace {

bool IsRefusedByDigitsOnly(const QKeyEvent& key) {
    // Shortcuts such as Ctrl+V (paste) and Alt mnemonics are not typing.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    for (const QChar ch : key.text()) {
        if (ch.isPrint() && (ch < u'0' || ch > u'9')) {
            return true;
        }
    }
    return false;
}

}  // namespace

DialogWindow::DialogWindow(QtDialogView* view, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_view(view) {}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        IsRefusedByDigitsOnly(*static_cast<QKeyEvent*>(event))) {
        QApplication::beep();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DialogWindow::focusNextPrevChild(bool next) {
    // While the view copies the kit's state into the widgets, Qt may try to move the focus
    // on its own (disabling the focused widget does); the kit keeps its focus then, and Qt
    // simply has none.
    if (m_view == nullptr || m_view->IsUpdatingFromKit()) {
        return false;
    }
    m_view->PressTab(!next);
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
                if (m_view->PressUnusedKey(event->key())) {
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
