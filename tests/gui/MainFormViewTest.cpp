// The real main form on Qt: its widgets agree with the kit, and what a user does with the
// mouse and keyboard reaches the kit as the kit's own user actions.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/DialogRect.h"
#include "support/Levels.h"
#include "ui/WinApp.h"
#include "views/qt/SpinButtons.h"

namespace {

constexpr std::size_t kControls = 74;  // every control of the main form's template
constexpr int kClasses = kWizard + 1;  // the length of the class list

using Notice = std::pair<int, Notification>;

// The main form, noting every control notification that reaches its message map.
class RecordingMainForm : public CMorvaneDlg {
  public:
    std::vector<Notice> notices;

  protected:
    bool OnMessage(Message& message) override {
        if (message.id != kWindowMessage) {
            notices.emplace_back(message.id, message.code);
        }
        return CMorvaneDlg::OnMessage(message);
    }
};

// Dialog units to pixels worked out here from the font, independently of the view: x and
// widths by a quarter of the average character width, y and heights by an eighth of the
// line height, rounded half away from zero.
struct Units {
    explicit Units(const QFont& font) {
        const QFontMetrics metrics(font);
        const int alphabet = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseWidth = (alphabet / 26 + 1) / 2;
        baseHeight = metrics.height();
    }
    int X(int units) const { return static_cast<int>(std::lround(units * baseWidth / 4.0)); }
    int Y(int units) const { return static_cast<int>(std::lround(units * baseHeight / 8.0)); }
    QRect Rect(const DialogRect& r) const { return QRect(X(r.x), Y(r.y), X(r.w), Y(r.h)); }
    int baseWidth;
    int baseHeight;
};

class MainFormView : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        view = ViewOf(form);
        ASSERT_NE(view, nullptr);
        window = view->Window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        form.notices.clear();
    }

    template <class Widget>
    Widget* Get(int id) {
        auto* widget = qobject_cast<Widget*>(WidgetOf(form, id));
        EXPECT_NE(widget, nullptr) << "no widget for control " << id;
        return widget;
    }

    // The application: the form is its main window, so the About box's owner, and the
    // Help key's last resort.
    struct RecordingApp : CWinApp {
        int helpRequests = 0;
        void OnHelp() override { ++helpRequests; }
    } app;
    RecordingMainForm form;
    QtDialogView* view = nullptr;
    QWidget* window = nullptr;
};

TEST_F(MainFormView, ShowsEveryControlAsTheKitHoldsIt) {
    ASSERT_EQ(form.Controls().size(), kControls);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Morvane 2.1"));
    const QIcon icon = window->windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // Found by the object name that tests and tools use: the control id.
    for (const Control& c : form.Controls()) {
        if (c.id != IDC_STATIC) {
            EXPECT_EQ(window->findChild<QWidget*>(QString::number(c.id)), WidgetOf(form, c.id))
                << "control " << c.id;
        }
    }
    auto* classes = Get<QComboBox>(IDC_CLASS);
    ASSERT_EQ(classes->count(), kClasses);
    EXPECT_EQ(classes->itemText(kBard), QStringLiteral("Bard"));
    EXPECT_EQ(classes->itemText(kWizard), QStringLiteral("Wizard"));
    EXPECT_EQ(Get<QLabel>(IDC_LEVEL)->text(), QStringLiteral("25"));
    EXPECT_FALSE(Get<QLineEdit>(IDC_TOTAL_STAT)->isEnabled());
    EXPECT_TRUE(Get<QPushButton>(IDC_SIMULATE)->isDefault());
    ExpectViewMirrorsKit(form);
    // The kit's focus is Qt's focus.
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_CLASS));
}

TEST_F(MainFormView, PlacesControlsAtTheirTemplateRectangles) {
    const QFont font = window->font();
    EXPECT_EQ(font.families().value(0), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.pointSize(), 8);
    // Liberation Sans, with the metrics of Arial, not fontconfig's much wider fallback.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));

    const Units units(font);
    EXPECT_EQ(window->size(), QSize(units.X(332), units.Y(246)));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable

    struct Row {
        std::string_view name;
        int id;
        DialogRect rect;
    };
    // Odd coordinates land on half pixels with the usual base units, so rounding shows.
    const Row rows[] = {
        {"an edit", IDC_DAMAGE1, {145, 30, 45, 14}},
        {"a button", IDOK, {275, 230, 50, 14}},
        {"a wide button", IDC_EMAIL, {5, 225, 128, 10}},
        {"a text cell", IDC_MANA_CURRENT, {60, 155, 20, 10}},
        {"a check box", IDC_DOUBLE_ATTACK, {170, 155, 61, 10}},
        {"an edit on the right", IDC_LEFT_DELAY, {260, 135, 45, 14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WidgetOf(form, row.id)->geometry(), units.Rect(row.rect));
    }

    // The spin sits against the right edge of the level display, inside its rectangle, and
    // clear of the "5 per level" label that its template position would cover.
    const QRect level = units.Rect({10, 60, 45, 14});  // the level display's template rectangle
    const QRect display = WidgetOf(form, IDC_LEVEL)->geometry();
    const QRect spin = WidgetOf(form, IDC_LEVEL_SPIN)->geometry();
    EXPECT_EQ(spin.right(), level.right());
    EXPECT_EQ(spin.left(), display.right() + 1);
    EXPECT_EQ(display.left(), level.left());
    EXPECT_EQ(spin.top(), level.top());
    EXPECT_EQ(spin.height(), level.height());
    EXPECT_LE(spin.right(), units.X(65));

    // Group boxes lie behind the controls they enclose.
    const QPoint insideManaGroup = WidgetOf(form, IDC_TOTAL_STAT)->geometry().center();
    EXPECT_EQ(window->childAt(insideManaGroup), WidgetOf(form, IDC_TOTAL_STAT));
}

TEST_F(MainFormView, TypingAndPastingReachTheKit) {
    struct Row {
        std::string_view name;
        int id;
        const char* typed;
        const char* pasted;  // after typing, with Ctrl+V; null for none
        const char* expected;
    };
    const Row rows[] = {
        {"a digits-only edit refuses a typed letter", IDC_DAMAGE1, "12a3", nullptr, "123"},
        {"another edit takes it", IDC_CHANCE_TO_HIT, "4x", nullptr, "4x"},
        {"pasted text is not typed: it goes through", IDC_DELAY1, "5", "7b", "57b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* edit = Get<QLineEdit>(row.id);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(row.typed));
        if (row.pasted != nullptr) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(form.GetDlgItemText(row.id), row.expected);
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.expected));
        EXPECT_EQ(form.FocusId(), row.id);
    }
}

TEST_F(MainFormView, FailedReadShowsItsMessageAndSelectsTheField) {
    auto* chance = Get<QLineEdit>(IDC_CHANCE_TO_HIT);
    chance->selectAll();
    QTest::keyClicks(chance, QStringLiteral("4x"));
    QTest::mouseClick(Get<QPushButton>(IDOK), Qt::LeftButton);

    const std::vector<GuiTestPlatform::Box> boxes = TestPlatform().TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "morvane_gui_tests");  // the program's file name
    EXPECT_EQ(boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(form.IsModalEnded());
    EXPECT_EQ(form.FocusId(), IDC_CHANCE_TO_HIT);
    EXPECT_EQ(window->focusWidget(), chance);
    EXPECT_EQ(chance->selectedText(), QStringLiteral("4x"));
}

TEST_F(MainFormView, ClickingTheCheckBoxTicksItOnce) {
    auto* showTime = Get<QCheckBox>(IDC_SHOW_TIME);
    QTest::mouseClick(showTime, Qt::LeftButton);
    EXPECT_EQ(form.FindControl(IDC_SHOW_TIME)->check, 1);
    EXPECT_TRUE(showTime->isChecked());
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_SHOW_TIME, Notification::Clicked}}));

    QTest::mouseClick(showTime, Qt::LeftButton);
    EXPECT_EQ(form.FindControl(IDC_SHOW_TIME)->check, 0);
    EXPECT_FALSE(showTime->isChecked());
}

TEST_F(MainFormView, ChoosingAClassUpdatesEveryWidgetTheHandlerChanged) {
    auto* classes = Get<QComboBox>(IDC_CLASS);
    QTest::keyClick(classes, Qt::Key_Down);
    EXPECT_EQ(form.m_comboClass.GetCurSel(), kBard);
    EXPECT_EQ(classes->currentIndex(), kBard);
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_CLASS, Notification::SelChange}}));
    // The handler enabled inputs and wrote labels; the widgets followed.
    EXPECT_TRUE(Get<QLineEdit>(IDC_RIGHT_DAMAGE)->isEnabled());
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormView, SpinArrowsStepTheLevel) {
    auto* spin = qobject_cast<SpinButtons*>(WidgetOf(form, IDC_LEVEL_SPIN));
    ASSERT_NE(spin, nullptr);
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form.m_spinLevel.GetPos(), kOpeningLevel + 1);
    EXPECT_EQ(Get<QLabel>(IDC_LEVEL)->text(), QStringLiteral("26"));
    ExpectViewMirrorsKit(form);  // the level step rewrote the caps

    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form.m_spinLevel.GetPos(), kOpeningLevel - 1);
    EXPECT_EQ(Get<QLabel>(IDC_LEVEL)->text(), QStringLiteral("24"));
    // A click on an arrow leaves the focus where the user was working.
    EXPECT_EQ(form.FocusId(), IDC_CLASS);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_CLASS));
}

// Where the user clicks, Qt finds the control there: no group box or label lying above it
// in the stacking order takes the click instead.
TEST_F(MainFormView, EveryControlThatTakesInputGetsTheClicksOnIt) {
    for (const Control& c : form.Controls()) {
        if (!c.TakesFocus() && c.kind != ControlKind::Spin) {
            continue;
        }
        QWidget* widget = WidgetOf(form, c.id);
        const QPoint center = widget->mapTo(window, widget->rect().center());
        QWidget* hit = window->childAt(center);
        EXPECT_TRUE(hit == widget || widget->isAncestorOf(hit)) << "control " << c.id;
    }
    // A click on a Pick button inside a group box reaches its command.
    QWidget* pick = WidgetOf(form, IDC_PICK_WEAPON1);
    QTest::mouseClick(window->childAt(pick->mapTo(window, pick->rect().center())), Qt::LeftButton);
    const auto boxes = TestPlatform().TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);  // no weapons.dat where the tests run
    // The message names the program as it is installed and the folders it looked in.
    const std::string text = boxes[0].text;
    EXPECT_EQ(text.rfind("Error: weapons.dat file not found.\nmorvane_gui_tests looks for it ", 0),
              0u)
        << text;
    EXPECT_NE(text.find("\n" + QDir::currentPath().toStdString() + "\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n" + QCoreApplication::applicationDirPath().toStdString()),
              std::string::npos)
        << text;
}

TEST_F(MainFormView, ClosingAModalDialogGivesTheKeyboardBackToTheForm) {
    QTimer::singleShot(0, [] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        QTest::keyClick(about, Qt::Key_Return);
    });
    QTest::mouseClick(Get<QPushButton>(IDC_ABOUT), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window);
}

TEST_F(MainFormView, ClassAndLevelRulesShowInTheRealWindow) {
    auto* classes = Get<QComboBox>(IDC_CLASS);
    classes->setFocus();
    QTest::keyClick(classes, Qt::Key_R);  // Ranger, then one down: Rogue
    QTest::keyClick(classes, Qt::Key_Down);
    ASSERT_EQ(form.m_comboClass.GetCurSel(), kRogue);
    auto* spin = qobject_cast<SpinButtons*>(WidgetOf(form, IDC_LEVEL_SPIN));
    ASSERT_NE(spin, nullptr);
    constexpr int kRogueDualWieldLevel = 15;
    for (int level = kOpeningLevel; level > kRogueDualWieldLevel; --level) {
        QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    }
    EXPECT_EQ(Get<QLabel>(IDC_LEVEL)->text(), QStringLiteral("15"));
    EXPECT_EQ(Get<QLabel>(IDC_CAP5)->text(), QStringLiteral("80"));
    EXPECT_EQ(Get<QLabel>(IDC_DUAL_WIELD_CAP)->text(), QStringLiteral("Cap: 80"));
    EXPECT_EQ(Get<QLabel>(IDC_DOUBLE_ATTACK_CAP)->text(), QStringLiteral("N/A"));
    EXPECT_TRUE(Get<QCheckBox>(IDC_DUAL_WIELD)->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>(IDC_DOUBLE_ATTACK)->isEnabled());

    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Get<QLabel>(IDC_DOUBLE_ATTACK_CAP)->text(), QStringLiteral("Cap: 85"));
    EXPECT_TRUE(Get<QCheckBox>(IDC_DOUBLE_ATTACK)->isEnabled());
    QTest::mouseClick(Get<QCheckBox>(IDC_DOUBLE_ATTACK), Qt::LeftButton);
    EXPECT_EQ(Get<QLineEdit>(IDC_DOUBLE_ATTACK_SKILL)->text(), QStringLiteral("85"));
    ExpectViewMirrorsKit(form);
}

TEST_F(MainFormView, TheKitsOwnWritesDoNotComeBackAsInput) {
    form.m_bShowTime = 1;
    form.m_nMinutes = 7;
    form.m_strVerdict = "The first weapon is better.";
    ASSERT_TRUE(form.UpdateData(FALSE));
    form.m_comboClass.SetCurSel(kEnchanter);
    QCoreApplication::processEvents();

    EXPECT_EQ(form.notices, std::vector<Notice>{});
    EXPECT_EQ(form.FocusId(), IDC_CLASS);  // an echoed edit would have taken the focus
    EXPECT_EQ(form.FindControl(IDC_SHOW_TIME)->check, 1);
    EXPECT_TRUE(Get<QCheckBox>(IDC_SHOW_TIME)->isChecked());
    EXPECT_EQ(Get<QLineEdit>(IDC_MINUTES)->text(), QStringLiteral("7"));
    EXPECT_EQ(Get<QComboBox>(IDC_CLASS)->currentIndex(), kEnchanter);
    ExpectViewMirrorsKit(form);

    // Outside an exchange the kit announces a write to an edit once; the view adds nothing.
    form.SetDlgItemText(IDC_MINUTES, "9");
    EXPECT_EQ(form.notices, (std::vector<Notice>{{IDC_MINUTES, Notification::Update}}));
    EXPECT_EQ(form.FocusId(), IDC_CLASS);
}

TEST_F(MainFormView, TheKitOwnsTheTabOrderAndQtFocusFollows) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.FocusId(), IDC_LEVEL_SPIN);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_LEVEL_SPIN));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The next enabled tab stop after the spin; Tab selects an edit's text.
    EXPECT_EQ(form.FocusId(), IDC_DAMAGE1);
    auto* damage = Get<QLineEdit>(IDC_DAMAGE1);
    EXPECT_EQ(QApplication::focusWidget(), damage);
    EXPECT_EQ(damage->selectedText(), QStringLiteral("0"));

    QTest::keyClick(damage, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form.FocusId(), IDC_CLASS);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_CLASS));

    // A click moves Qt's focus, and the kit's with it.
    QTest::mouseClick(Get<QLineEdit>(IDC_CHANCE_TO_HIT), Qt::LeftButton);
    EXPECT_EQ(form.FocusId(), IDC_CHANCE_TO_HIT);

    // The kit moves the focus, and Qt's follows.
    form.GotoDlgCtrl(IDC_MINUTES);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_MINUTES));
    EXPECT_EQ(Get<QLineEdit>(IDC_MINUTES)->selectedText(), QStringLiteral("2"));
}

TEST_F(MainFormView, F1AsksForHelp) {
    QTest::keyClick(Get<QLineEdit>(IDC_MINUTES), Qt::Key_F1);
    EXPECT_EQ(app.helpRequests, 1);
}

// Opens the window menu with Alt+Space; `inMenu` runs while it is open and must close it.
void WithWindowMenu(QWidget* window, const std::function<void(QMenu&)>& inMenu) {
    const PopupWatch watch(inMenu);
    QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(watch.Seen()) << "no window menu opened";
}

TEST_F(MainFormView, WindowMenuOffersTheKitsEntries) {
    QStringList entries;
    WithWindowMenu(window, [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        menu.close();
    });
    QStringList expected;
    for (const CMenu::Item& item : form.GetSystemMenu(FALSE)->Items()) {
        expected.append(item.separator ? QStringLiteral("-") : QString::fromStdString(item.text));
    }
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("&About Morvane...")));

    // A right-click on the form's free area opens it too; on a button it does not.
    const QPoint freeArea = WidgetOf(form, IDC_EMAIL)->geometry().topLeft() - QPoint(0, 4);
    ASSERT_EQ(window->childAt(freeArea), nullptr);
    const PopupWatch onFreeArea([](QMenu& menu) { menu.close(); });
    RightClick(window, freeArea);
    EXPECT_TRUE(onFreeArea.Seen());

    QWidget* button = WidgetOf(form, IDC_ABOUT);
    const PopupWatch onButton([](QMenu& menu) { menu.close(); });
    RightClick(button, button->rect().center());
    EXPECT_FALSE(onButton.Seen());
}

TEST_F(MainFormView, AboutIsModalToTheFormWhileTheSimulationWindowStaysUsable) {
    QTest::mouseClick(Get<QPushButton>(IDC_SIMULATE), Qt::LeftButton);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    QWidget* simulation = ViewOf(*form.m_pSimDlg)->Window();
    EXPECT_TRUE(simulation->isVisible());
    EXPECT_EQ(simulation->parentWidget(), window);  // owned: it stays above the form
    EXPECT_FALSE(simulation->isModal());

    bool aboutSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        aboutSeen = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Morvane"));
        EXPECT_EQ(about->parentWidget(), window);
        EXPECT_EQ(about->windowModality(), Qt::WindowModal);
        bool hasIcon = false;
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            hasIcon = hasIcon || label->pixmap().size() == QSize(32, 32);
        }
        EXPECT_TRUE(hasIcon);
        // The form waits; the simulation window beside it still takes a click.
        EXPECT_FALSE(form.AcceptsInput());
        QTest::mouseClick(simulation->findChild<QPushButton*>(QString::number(IDCANCEL)),
                          Qt::LeftButton);
        EXPECT_EQ(form.m_pSimDlg, nullptr);
        QTest::mouseClick(about->findChild<QPushButton*>(QString::number(IDOK)), Qt::LeftButton);
    });
    QTest::mouseClick(Get<QPushButton>(IDC_ABOUT), Qt::LeftButton);
    EXPECT_TRUE(aboutSeen);
    EXPECT_TRUE(form.AcceptsInput());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Counts the Show and Hide events of the top-level windows of one dialog template.
class WindowShowCount : public QObject {
  public:
    explicit WindowShowCount(int templateId) : m_name(QString::number(templateId)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WindowShowCount() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
            watched->objectName() == m_name) {
            shows += event->type() == QEvent::Show ? 1 : 0;
            hides += event->type() == QEvent::Hide ? 1 : 0;
        }
        return false;
    }

    int shows = 0;
    int hides = 0;

  private:
    QString m_name;
};

// A modal dialog appears once, already modal: it is never shown, hidden and shown again.
TEST_F(MainFormView, AboutAndReadMeOpenModalAtOnceWithoutFlicker) {
    struct Row {
        std::string_view name;
        int button;
        int templateId;
    };
    const Row rows[] = {
        {"About", IDC_ABOUT, IDD_ABOUTBOX},
        {"Read Me", IDC_README, IDD_README},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const WindowShowCount count(row.templateId);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
            EXPECT_EQ(count.shows, 1);
            EXPECT_EQ(count.hides, 0);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(Get<QPushButton>(row.button), Qt::LeftButton);
        EXPECT_TRUE(seen);
        EXPECT_EQ(count.shows, 1);
    }
}

class MainFormModal : public GuiTest {};

// The ways a user ends the form's modal run, and the code each one returns.
TEST_F(MainFormModal, EndsWithTheCodeOfTheWayItWasClosed) {
    struct Row {
        std::string_view name;
        std::function<void(CDialog&, QtDialogView&)> close;
        int expected;
    };
    const Row rows[] = {
        {"Exit clicked",
         [](CDialog& form, QtDialogView&) {
             QTest::mouseClick(WidgetOf(form, IDOK), Qt::LeftButton);
         },
         IDOK},
        {"Enter on the focused Exit button",
         [](CDialog& form, QtDialogView&) {
             form.GotoDlgCtrl(IDOK);
             QTest::keyClick(WidgetOf(form, IDOK), Qt::Key_Return);
         },
         IDOK},
        {"Escape in an edit",
         [](CDialog& form, QtDialogView&) {
             QTest::keyClick(WidgetOf(form, IDC_CHANCE_TO_HIT), Qt::Key_Escape);
         },
         IDCANCEL},
        {"close box", [](CDialog&, QtDialogView& view) { view.Window()->close(); }, IDCANCEL},
        {"window menu Close",
         [](CDialog&, QtDialogView& view) {
             ASSERT_TRUE(QTest::qWaitForWindowActive(view.Window()));
             WithWindowMenu(view.Window(), [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_C); });
         },
         IDCANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMainForm form;
        const int result = RunModal(form, [&](QtDialogView& view) { row.close(form, view); });
        EXPECT_EQ(result, row.expected);
        EXPECT_FALSE(form.HasWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
