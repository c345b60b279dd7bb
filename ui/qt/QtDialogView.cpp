#include "ui/qt/QtDialogView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "ui/Dialog.h"
#include "ui/qt/DialogWindow.h"
#include "ui/qt/GroupFrame.h"
#include "ui/qt/ListBox.h"
#include "ui/qt/ResourceIcon.h"
#include "ui/qt/SpinButtons.h"

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// "&&" stands for one "&"; any other "&" marks the next character as the mnemonic.
QString WithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// The text a control shows as its own name, mnemonic marks taken out.
QString CaptionOf(const Control& c) {
    const QString text = ToQt(c.text);
    return c.Has(kNoPrefix) ? text : WithoutMnemonics(text);
}

bool IsLabelStatic(const Control& c) {
    return c.kind == ControlKind::Static && !c.Has(kSunken) && !c.Has(kThinBorder) &&
           !c.Has(kRaisedFrame);
}

// Controls with no caption of their own are named by a label beside them; a framed static
// is a value display, not a caption.
bool NeedsLabel(const Control& c) {
    switch (c.kind) {
        case ControlKind::Edit:
        case ControlKind::DropDownList:
        case ControlKind::ListBox:
        case ControlKind::Spin:
            return true;
        case ControlKind::Static:
            return !IsLabelStatic(c);
        default:
            return false;
    }
}

// The label nearest above the control (sharing some of its columns) or to its left (sharing
// some of its lines). The templates list captions after the controls, so their position, not
// their order, tells which caption belongs to which field.
int FindLabel(const std::vector<Control>& controls, int index) {
    const Control& c = controls[index];
    if (c.kind == ControlKind::Spin && c.buddyIndex >= 0) {
        return FindLabel(controls, c.buddyIndex);
    }
    if (!NeedsLabel(c)) {
        return -1;
    }
    const ControlTemplate& t = *c.tmpl;
    int best = -1;
    int bestGap = INT_MAX;
    for (std::size_t j = 0; j < controls.size(); ++j) {
        if (static_cast<int>(j) == index || !IsLabelStatic(controls[j])) {
            continue;
        }
        const ControlTemplate& l = *controls[j].tmpl;
        const bool sharesColumns = l.x < t.x + t.w && t.x < l.x + l.w;
        const bool sharesLines = l.y < t.y + t.h && t.y < l.y + l.h;
        int gap = INT_MAX;
        if (sharesColumns && l.y + l.h <= t.y) {
            gap = t.y - (l.y + l.h);
        } else if (sharesLines && l.x + l.w <= t.x) {
            gap = t.x - (l.x + l.w);
        }
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(j);
        }
    }
    return best;
}

Qt::WindowFlags WindowFlagsFor(const DialogTemplate& t, bool owned) {
    Qt::WindowFlags flags = (t.style & kDialogToolCaption) != 0 ? Qt::Tool
                            : owned                             ? Qt::Dialog
                                                                : Qt::Window;
    // Caption, window menu and close box; the dialogs have no minimise or maximise box.
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

Qt::Alignment StaticAlignment(const Control& c) {
    const Qt::Alignment horizontal = c.Has(kCenter)       ? Qt::AlignHCenter
                                     : c.Has(kRightAlign) ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    // A framed cell one line high has less room inside its frame than a line of the font
    // takes; centred, the frame cuts only the empty leading and descent, not the digits.
    const bool framed = c.Has(kSunken) || c.Has(kThinBorder) || c.Has(kRaisedFrame);
    return horizontal | (c.Has(kCenterVertically) || framed ? Qt::AlignVCenter : Qt::AlignTop);
}

// The rectangle of an unframed one-line label: its template rectangle, widened when the text
// is longer. The substitute font runs a little wider than the one the templates were drawn
// for, and a label cut off mid-word reads worse than one reaching a few pixels into empty
// space. The text stays anchored where its alignment puts it.
QRect LabelRect(const QRect& rect, const Control& c, const QLabel& label) {
    if (!IsLabelStatic(c) || c.Has(kWordWrap)) {
        return rect;
    }
    int needed = 0;
    for (const QString& line : label.text().split(u'\n')) {
        needed = std::max(needed, label.fontMetrics().horizontalAdvance(line));
    }
    const int extra = needed - rect.width();
    if (extra <= 0) {
        return rect;
    }
    if (c.Has(kCenter)) {
        return rect.adjusted(-(extra / 2), 0, extra - extra / 2, 0);
    }
    if (c.Has(kRightAlign)) {
        return rect.adjusted(-extra, 0, 0, 0);
    }
    return rect.adjusted(0, 0, extra, 0);
}

// The kit counts text positions in bytes of UTF-8, Qt in UTF-16 code units.
int QtOffset(const std::string& text, int bytes) {
    const int clamped = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), clamped).size());
}

}  // namespace

// Marks the kit-to-widget copying, so that nothing Qt reports meanwhile is taken for the
// user's input.
class QtDialogView::Updating {
  public:
    explicit Updating(QtDialogView& view) : m_view(view) { ++m_view.m_updating; }
    ~Updating() { --m_view.m_updating; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

  private:
    QtDialogView& m_view;
};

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
    m_window->hide();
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
        QWidget* widget = CreateWidget(static_cast<int>(i));
        widget->setObjectName(QString::number(controls[i].id));
        widget->setFocusPolicy(controls[i].TakesFocus() ? Qt::StrongFocus : Qt::NoFocus);
        // The template order is the stacking order, the first control on top: each new
        // widget goes below the ones before it, so group boxes stay behind their contents.
        widget->lower();
        m_items[i].widget = widget;
        m_items[i].home = widget->geometry();
        m_indexOfWidget.insert(widget, static_cast<int>(i));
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

QWidget* QtDialogView::CreateWidget(int index) {
    const Control& c = m_dialog.Controls()[index];
    const ControlTemplate& t = *c.tmpl;
    const QRect rect = m_units.Rect(t.x, t.y, t.w, t.h);
    QWidget* widget = nullptr;
    switch (c.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(m_window);
            if (c.Has(kDigitsOnly)) {
                edit->installEventFilter(m_window);
            }
            widget = edit;
            break;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(m_window);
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
            auto* label = new QLabel(m_window);
            label->setPixmap(ResourceIcon(kApplicationIcon).pixmap(QSize(32, 32)));
            label->setGeometry(rect.x(), rect.y(), 32, 32);
            return label;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(m_window);
            button->setAutoDefault(false);  // Enter belongs to the kit
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
            widget = new QCheckBox(m_window);
            break;
        case ControlKind::GroupBox:
            widget = new GroupFrame(m_window);
            break;
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(m_window);
            combo->setEditable(false);
            // The template's height includes the open list; the closed box is as high as
            // the style draws it, and the open list shows as many rows as fit below.
            const int closed = std::min(rect.height(), combo->sizeHint().height());
            combo->setGeometry(rect.x(), rect.y(), rect.width(), closed);
            combo->setMaxVisibleItems(std::max(1, (rect.height() - closed) / m_units.Y(8)));
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new ListBoxView(m_dialog, index, m_units.Y(8), m_window);
            list->setSelectionMode(c.Has(kNoSelection) ? QAbstractItemView::NoSelection
                                                       : QAbstractItemView::SingleSelection);
            list->setVerticalScrollBarPolicy(c.Has(kAlwaysShowScroll) ? Qt::ScrollBarAlwaysOn
                                             : c.Has(kVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
            widget = list;
            break;
        }
        case ControlKind::Spin:
            widget = new SpinButtons(m_window);
            break;
    }
    widget->setGeometry(rect);
    return widget;
}

void QtDialogView::AttachSpinToBuddy(int index) {
    // The spin sits against its buddy's right edge, inside the buddy's rectangle, and the
    // buddy gives up that width, as the old automatic buddy did; where the template put the
    // spin it would cover the start of the next label.
    const Control& spin = m_dialog.Controls()[index];
    const ControlTemplate& b = *m_dialog.Controls()[spin.buddyIndex].tmpl;
    const QRect buddy = m_units.Rect(b.x, b.y, b.w, b.h);
    const int width = std::min(m_units.X(spin.tmpl->w), buddy.width() / 2);
    Item& buddyItem = m_items[spin.buddyIndex];
    buddyItem.home = buddy.adjusted(0, 0, -width, 0);
    buddyItem.widget->setGeometry(buddyItem.home);
    m_items[index].home = QRect(buddy.right() + 1 - width, buddy.top(), width, buddy.height());
    m_items[index].widget->setGeometry(m_items[index].home);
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
                        Forward(index, [&] { m_dialog.EditText(id, text.toStdString()); });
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
            // Scrolling sends no notification, but the top row is the list's state: the
            // user's scrolling is what the list's top index reports from then on.
            connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    [this, index](int top) {
                        if (m_updating == 0 && m_dialog.HasWindow()) {
                            m_dialog.ControlAt(index).topRow = top;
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
    const std::vector<Control>& controls = m_dialog.Controls();
    const Control& c = controls[index];
    const Item& item = m_items[index];
    QString name;
    if (!NeedsLabel(c)) {
        name = CaptionOf(c);
    } else if (item.label >= 0) {
        name = CaptionOf(controls[item.label]);
    }
    item.widget->setAccessibleName(name);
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
    m_dialog.ControlAt(index).topRow = list->verticalScrollBar()->value();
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

bool QtDialogView::IsMinimised() const {
    return m_window->isMinimized();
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

// ---- Widgets to kit ----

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
