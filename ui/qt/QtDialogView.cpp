#include "ui/qt/QtDialogView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

#include "ui/Dialog.h"
#include "ui/qt/ControlCaptions.h"
#include "ui/qt/ControlWidgets.h"
#include "ui/qt/DialogWindow.h"
#include "ui/qt/ListBox.h"
#include "ui/qt/ResourceIcon.h"

namespace {

Qt::WindowFlags WindowFlagsFor(const DialogTemplate& t, bool owned) {
    Qt::WindowFlags flags = (t.style & kDialogToolCaption) != 0 ? Qt::Tool
                            : owned                             ? Qt::Dialog
                                                                : Qt::Window;
    // Caption, window menu and close box; the dialogs have no minimise or maximise box.
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// The kit counts text positions in bytes of UTF-8, Qt in UTF-16 code units.
int QtOffset(const std::string& text, int bytes) {
    const int clamped = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), clamped).size());
}

}  // namespace

QtDialogView::QtDialogView(CDialog& dialog, QWidget* owner)
    : m_dialog(dialog),
      m_window(new DialogWindow(this, owner, WindowFlagsFor(dialog.Template(), owner != nullptr))),
      m_units(DialogFont(dialog.Template())) {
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
}

QtDialogView::~QtDialogView() {
    disconnect(qApp, nullptr, this, nullptr);
    ++m_updating;  // hiding the window moves Qt's focus; none of it is the user's
    if (m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
    for (const Item& item : m_items) {
        if (auto* list = dynamic_cast<ListBoxView*>(item.widget)) {
            list->Model()->Detach();  // the kit's rows go with this view
        }
    }
    m_window->Detach();
    // Back to the owner, as a window manager would do: without one (a bare X server) the
    // keyboard would otherwise be left with no window at all.
    QWidget* owner = m_window->parentWidget();
    const bool wasActive = m_window->isActiveWindow();
    m_window->hide();
    if (wasActive && owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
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
    m_items.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* widget = CreateControlWidget(m_dialog, static_cast<int>(i), m_units, m_window);
        widget->setObjectName(QString::number(controls[i].id));
        widget->setFocusPolicy(controls[i].TakesFocus() ? Qt::StrongFocus : Qt::NoFocus);
        // The template order is the stacking order, the first control on top: each new
        // widget goes below the ones before it.
        widget->lower();
        m_items[i].widget = widget;
        m_items[i].home = widget->geometry();
        m_indexOfWidget.insert(widget, static_cast<int>(i));
    }
    // A group box only frames: it goes behind everything, so it never paints over a control
    // that comes after it in the template (its clicks pass through in any case).
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::GroupBox) {
            m_items[i].widget->lower();
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int index = static_cast<int>(i);
        if (controls[i].kind == ControlKind::Spin && controls[i].buddyIndex >= 0) {
            AttachSpinToBuddy(index);
        }
        m_items[i].label = FindLabel(controls, index);
        // A static's mnemonic moves the focus to the next control that takes it, as it did
        // on the old platform; without a buddy Qt would show the "&" itself.
        if (controls[i].kind == ControlKind::Static && !controls[i].Has(kNoPrefix)) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (controls[j].TakesFocus()) {
                    static_cast<QLabel*>(m_items[i].widget)->setBuddy(m_items[j].widget);
                    break;
                }
            }
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ConnectInput(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SyncControl(static_cast<int>(i), false);
    }
}

void QtDialogView::AttachSpinToBuddy(int index) {
    const std::vector<Control>& controls = m_dialog.Controls();
    const int buddy = controls[index].buddyIndex;
    const SpinPlacement placed =
        PlaceSpinInBuddy(*controls[index].tmpl, *controls[buddy].tmpl, m_units);
    m_items[buddy].home = placed.buddy;
    m_items[buddy].widget->setGeometry(m_items[buddy].home);
    m_items[index].home = placed.spin;
    m_items[index].widget->setGeometry(m_items[index].home);
}

// ---- Kit to widgets ----

void QtDialogView::ControlChanged(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return;
    }
    Updating updating(*this);
    SyncControl(index, index == m_forwarding);
}

void QtDialogView::SyncControl(int index, bool fromUserInput) {
    const Control& c = m_dialog.Controls()[index];
    QWidget* widget = m_items[index].widget;
    const QSignalBlocker blocker(widget);
    widget->setEnabled(c.enabled);
    switch (c.kind) {
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            const QString text = ToQt(c.text);
            // While the user types, the edit already shows what the kit took; setting it
            // again would only throw the caret to the end.
            const bool replaced = edit->text() != text;
            if (replaced) {
                edit->setText(text);
            }
            if (replaced || !fromUserInput) {
                const int start = QtOffset(c.text, std::min(c.selStart, c.selEnd));
                const int end = QtOffset(c.text, std::max(c.selStart, c.selEnd));
                if (start == end) {
                    edit->setCursorPosition(end);
                } else {
                    edit->setSelection(start, end - start);
                }
            }
            break;
        }
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            label->setText(label->buddy() != nullptr || c.Has(kNoPrefix)
                               ? ToQt(c.text)
                               : WithoutMnemonics(ToQt(c.text)));
            if (c.Has(kWordWrap)) {
                FitParagraph(index);
            } else {
                label->setGeometry(LabelRect(m_items[index].home, c, *label));
            }
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                if (m_items[i].label == index) {
                    SyncAccessibleName(static_cast<int>(i));
                }
            }
            break;
        }
        case ControlKind::PushButton: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(ToQt(c.text));
            button->setDefault(c.id == m_dialog.DefaultButtonId());
            break;
        }
        case ControlKind::CheckBox:
            static_cast<QCheckBox*>(widget)->setText(ToQt(c.text));
            static_cast<QCheckBox*>(widget)->setCheckState(c.check == 2   ? Qt::PartiallyChecked
                                                           : c.check != 0 ? Qt::Checked
                                                                          : Qt::Unchecked);
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(widget)->setTitle(ToQt(c.text));
            break;
        case ControlKind::DropDownList: {
            auto* combo = static_cast<QComboBox*>(widget);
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
            combo->setCurrentIndex(c.curSel);  // -1: no entry chosen yet
            break;
        }
        case ControlKind::ListBox:
            ScheduleListRefresh(index);
            break;
        case ControlKind::IconStatic:
        case ControlKind::Spin:
            break;
    }
    SyncAccessibleName(index);
}

void QtDialogView::FitParagraph(int index) {
    // A paragraph sized for the old, narrower font may need one line more here. It takes the
    // room below where that is free; otherwise its letters close up a little, so that no
    // words are lost at the bottom.
    auto* label = static_cast<QLabel*>(m_items[index].widget);
    const QRect home = m_items[index].home;
    QFont font = m_window->font();
    label->setFont(font);
    label->setGeometry(home);
    auto needed = [&] {
        const QFontMetrics metrics(label->font());
        // The last line needs no leading below it.
        return label->heightForWidth(home.width()) - metrics.leading();
    };
    if (needed() <= home.height()) {
        return;
    }
    const QRect taller(home.topLeft(), QSize(home.width(), needed()));
    bool free = m_window->rect().contains(taller);
    for (std::size_t i = 0; free && i < m_items.size(); ++i) {
        free = static_cast<int>(i) == index ||
               m_dialog.Controls()[i].kind == ControlKind::GroupBox ||
               !m_items[i].home.intersects(taller);
    }
    if (free) {
        label->setGeometry(taller);
        return;
    }
    for (int spacing = 98; spacing >= 90 && needed() > home.height(); spacing -= 2) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label->setFont(font);
    }
}

void QtDialogView::SyncAccessibleName(int index) {
    m_items[index].widget->setAccessibleName(
        AccessibleNameOf(m_dialog.Controls(), index, m_items[index].label));
}

void QtDialogView::ScheduleListRefresh(int index) {
    // A handler filling a list calls the kit once per row, and each call reports a change:
    // the list catches up once, when control returns to the event loop.
    Item& item = m_items[index];
    if (item.listRefreshPending) {
        return;
    }
    item.listRefreshPending = true;
    QMetaObject::invokeMethod(
        this, [this, index] { RefreshList(index); }, Qt::QueuedConnection);
}

void QtDialogView::RefreshList(int index) {
    Item& item = m_items[index];
    if (!item.listRefreshPending || !m_dialog.HasWindow()) {
        return;
    }
    item.listRefreshPending = false;
    Updating updating(*this);
    const Control& c = m_dialog.Controls()[index];
    auto* list = static_cast<ListBoxView*>(item.widget);

    // No stops: one every 32 units; one stop: a stop every that many units; more: each.
    QList<qreal> stops;
    qreal interval = m_units.X(32);
    if (c.tabStops.size() == 1) {
        interval = m_units.X(c.tabStops.front());
    } else {
        for (int stop : c.tabStops) {
            stops.append(m_units.X(stop));
        }
    }
    list->Delegate()->SetTabStops(stops, interval);

    ListBoxModel* model = list->Model();
    model->Refresh();
    list->doItemsLayout();  // scroll range for the new row count before the top row is set
    QItemSelectionModel* selection = list->selectionModel();
    if (!c.Has(kNoSelection) && c.curSel >= 0 && c.curSel < model->rowCount()) {
        selection->setCurrentIndex(model->index(c.curSel),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selection->clear();
    }
    list->verticalScrollBar()->setValue(c.topRow);
    // The list scrolls only as far as its rows and its height allow; the kit's top row is
    // then what the list really shows.
    m_dialog.ScrollList(c.id, list->verticalScrollBar()->value());
    list->viewport()->update();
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
    m_window->show();
    Activate();
}

void QtDialogView::Activate() {
    m_window->raise();
    m_window->activateWindow();
}

void QtDialogView::Place() {
    const DialogTemplate& t = m_dialog.Template();
    QWidget* owner = m_window->parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    QPoint pos;
    if ((t.style & kDialogCentered) != 0) {
        const QRect over = owner != nullptr ? owner->frameGeometry() : area;
        pos = over.center() - QPoint(m_window->width() / 2, m_window->height() / 2);
    } else {
        // A template position counts from the owner's client area, or from the screen.
        const QPoint origin = owner != nullptr ? owner->mapToGlobal(QPoint(0, 0)) : area.topLeft();
        pos = origin + QPoint(m_units.X(t.x), m_units.Y(t.y));
    }
    if (!area.isEmpty()) {
        // Never place a window where it cannot be reached.
        pos.setX(std::clamp(pos.x(), area.left(),
                            std::max(area.left(), area.right() - m_window->width())));
        pos.setY(std::clamp(pos.y(), area.top(),
                            std::max(area.top(), area.bottom() - m_window->height())));
    }
    m_window->move(pos);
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

void QtDialogView::BeginModal(QEventLoop* loop) {
    m_modalLoop = loop;
    // Modal to its owner only: the owner waits, a modeless window beside it stays usable.
    if (m_window->parentWidget() == nullptr || m_window->windowModality() == Qt::WindowModal) {
        return;
    }
    // Qt takes a window's modality when it is shown, and the kit shows a dialog before it
    // asks for the modal run.
    Updating updating(*this);
    const bool visible = m_window->isVisible();
    if (visible) {
        m_window->hide();
    }
    m_window->setWindowModality(Qt::WindowModal);
    if (visible) {
        m_window->show();
        Activate();
    }
}

void QtDialogView::EndModal() {
    m_modalLoop = nullptr;
}
