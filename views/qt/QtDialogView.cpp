#include "views/qt/QtDialogView.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "ui/Dialog.h"
#include "ui/WindowPlacement.h"
#include "views/qt/AccessibleControls.h"
#include "views/qt/Announcer.h"
#include "views/qt/ControlAdapter.h"
#include "views/qt/ControlCaptions.h"
#include "views/qt/DialogWindow.h"
#include "views/qt/ResourceIcon.h"

namespace qt {

namespace {

Qt::WindowFlags WindowFlagsFor(const DialogTemplate& t, bool owned) {
    Qt::WindowFlags flags = (t.style & kDialogToolCaption) != 0 ? Qt::Tool
                            : owned                             ? Qt::Dialog
                                                                : Qt::Window;
    // Caption, window menu and close box; the dialogs have no minimise or maximise box.
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace

QtDialogView::QtDialogView(CDialog& dialog, QWidget* owner)
    : m_dialog(dialog),
      m_window(new DialogWindow(this, owner, WindowFlagsFor(dialog.Template(), owner != nullptr))),
      m_announcer(new Announcer(m_window)),
      m_units(DialogFont(dialog.Template())),
      m_contract(dialog.Controls().size()) {
    InstallAccessibleControls();
    const DialogTemplate& t = dialog.Template();
    Updating updating(*this);
    m_window->setObjectName(QString::number(t.id));
    m_window->setFont(DialogFont(t));
    m_window->setFixedSize(m_units.Size(t.w, t.h));

    CreateControls();
    TitleChanged();
    IconChanged();

    // The window managers of Linux own the real window menu; Alt+Space and a right-click
    // on the form offer the dialog's own entries (About among them) as well.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), m_window);
    connect(menuKey, &QShortcut::activated, this,
            [this] { ShowSystemMenu(m_window->mapToGlobal(QPoint(0, 0))); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { OnQtFocusChanged(now); });
    qApp->installEventFilter(this);
}

QtDialogView::~QtDialogView() {
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    const Updating updating(*this);  // hiding the window moves Qt's focus; none is the user's
    if (m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
    for (const Item& item : m_items) {
        item.adapter->Release(*item.widget);
    }
    m_window->Detach();
    // Back to the window the user came from (the kit's ReturnTarget), which gives the
    // keyboard back to its focus control; without this a window manager would choose, and
    // without one (a bare X server) the keyboard would be left with no window at all.
    CDialog* target = m_dialog.ReturnTarget();
    auto* back = target != nullptr ? dynamic_cast<QtDialogView*>(target->View()) : nullptr;
    const bool wasActive = m_window->isActiveWindow();
    m_window->hide();
    if (wasActive && back != nullptr && back->Window()->isVisible()) {
        // Once Qt has handled the hiding, which hands the activation to the owner.
        const QPointer<QWidget> backWindow = back->Window();
        QTimer::singleShot(0, backWindow, [backWindow] {
            if (backWindow && backWindow->isVisible()) {
                backWindow->raise();
                backWindow->activateWindow();
            }
        });
    }
    // The kit may destroy a dialog from inside an event of its own window (a click on its
    // close button, its close box); the widgets go once that event has been handled.
    m_window->deleteLater();
}

QWidget* QtDialogView::Window() const {
    return m_window;
}

QWidget* QtDialogView::ControlWidget(int index) const {
    return index >= 0 && index < static_cast<int>(m_items.size()) ? m_items[index].widget : nullptr;
}

// ---- Building the window ----

void QtDialogView::CreateControls() {
    const std::vector<Control>& controls = m_dialog.Controls();
    const int count = static_cast<int>(controls.size());
    m_items.resize(controls.size());
    for (int i = 0; i < count; ++i) {
        Item& item = m_items[i];
        item.adapter = &AdapterFor(controls[i].kind);
        item.widget = item.adapter->Create(*this, i);
        item.widget->setObjectName(QString::number(controls[i].id));
        item.widget->setFocusPolicy(controls[i].TakesFocus() ? Qt::StrongFocus : Qt::NoFocus);
        // The template order is the stacking order, the first control on top: each new
        // widget goes below the ones before it.
        item.widget->lower();
        item.home = item.widget->geometry();
        m_indexOfWidget.insert(item.widget, i);
    }
    for (int i = 0; i < count; ++i) {
        m_items[i].adapter->Attach(*this, i);
    }
    for (int i = 0; i < count; ++i) {
        m_items[i].adapter->Connect(*this, i);
    }
    for (int i = 0; i < count; ++i) {
        SyncControl(i, false);
    }
}

void QtDialogView::SetHome(int index, const QRect& home) {
    m_items[index].home = home;
    m_items[index].widget->setGeometry(home);
}

// ---- Kit to widgets ----

void QtDialogView::ControlChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return;
    }
    Updating updating(*this);
    SyncControl(index, m_contract.IsFromUserInput(index));
}

void QtDialogView::SyncControl(int index, bool fromUserInput) {
    const Item& item = m_items[index];
    const QSignalBlocker blocker(item.widget);
    item.widget->setEnabled(m_dialog.ControlAt(index).enabled);
    item.adapter->Show(*this, index, fromUserInput);
    SyncAccessibleName(index);
}

void QtDialogView::SyncAccessibleName(int index) {
    // The template names each control; a value display's text changes with the control.
    NameForScreenReaders(*m_items[index].widget, m_dialog.ControlAt(index));
}

void QtDialogView::FocusChanged(int index) {
    Updating updating(*this);
    if (QWidget* widget = ControlWidget(index)) {
        // Not the tab reason: Qt would select an edit's text on its own, and the kit has
        // already said what is selected.
        widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = m_window->focusWidget()) {
        focused->clearFocus();
    }
}

void QtDialogView::TitleChanged() {
    m_window->setWindowTitle(ToQt(m_dialog.GetWindowText()));
}

void QtDialogView::IconChanged() {
    // The program gives both sizes the same icon resource, and one QIcon carries every size;
    // without an icon of its own the window shows the application's.
    const HICON big = m_dialog.GetIcon(TRUE);
    m_window->setWindowIcon(ResourceIcon(big != 0 ? big : m_dialog.GetIcon(FALSE)));
}

void QtDialogView::Show(bool visible) {
    if (!visible) {
        m_window->hide();
        return;
    }
    if (!m_placed) {
        Place();
        m_placed = true;
    }
    // Qt takes a window's modality when it is shown: a modal run's window is modal to its
    // owner, and only to it, from its first appearance, never shown, hidden and shown again.
    if (m_dialog.IsModal() && m_window->parentWidget() != nullptr) {
        m_window->setWindowModality(Qt::WindowModal);
    }
    m_window->show();
    Activate();
}

void QtDialogView::Activate() {
    m_window->raise();
    m_window->activateWindow();
}

void QtDialogView::Place() {
    // The owner's screen, or for a window of its own the screen it starts on.
    QWidget* owner = m_window->parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : m_window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The rule places the whole window, frame and all, as move() does; the platform knows
    // its frame once the native window exists.
    m_window->winId();
    const QMargins frame =
        m_window->windowHandle() != nullptr ? m_window->windowHandle()->frameMargins() : QMargins();
    ScreenRect ownerRect;
    if (owner != nullptr && owner->isVisible() && !owner->isMinimized()) {
        const QRect over = owner->frameGeometry();
        ownerRect = ScreenRect{over.left(), over.top(), over.right() + 1, over.bottom() + 1};
    }
    const ScreenRect at =
        PlaceWindow(PlaceOf(m_dialog), m_window->width() + frame.left() + frame.right(),
                    m_window->height() + frame.top() + frame.bottom(), ownerRect,
                    ScreenRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    m_window->move(at.left, at.top);
}

void QtDialogView::ModalEnded() {
    if (m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
}

void QtDialogView::StartSystemMove() {
    if (QWindow* window = m_window->windowHandle()) {
        window->startSystemMove();
    }
}

void QtDialogView::StartTimer(UINT id, UINT milliseconds) {
    QTimer*& timer = m_timers[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this,
                [this, id] { Forward(-1, [this, id] { m_dialog.TimerFired(id); }); });
    }
    timer->start(static_cast<int>(std::min<UINT>(milliseconds, INT_MAX)));
}

void QtDialogView::StopTimer(UINT id) {
    // The kit may stop a timer from inside its own tick.
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}

void QtDialogView::Announce(const std::string& text) {
    m_announcer->Say(ToQt(text));
}

void QtDialogView::BeginModal(QEventLoop* loop) {
    // The window is already modal (Show made it so), and to its owner only: the owner
    // waits, a modeless window beside it stays usable.
    m_modalLoop = loop;
}

void QtDialogView::EndModal() {
    m_modalLoop = nullptr;
}

}  // namespace qt
