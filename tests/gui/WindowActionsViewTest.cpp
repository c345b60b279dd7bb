// The progress bar, the histogram, the window's timers, context menus, Ctrl+C, the clipboard
// and the save dialog in the real Qt windows: each reaches the kit as its user action, and
// what the kit holds is what the widgets show.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "gui/GuiTest.h"
#include "ui/ControlBindings.h"
#include "ui/DataExchange.h"
#include "ui/Menu.h"
#include "views/qt/ListBox.h"

namespace {

using K = ControlKind;

// The log texts the tests expect spell these numbers out: "11:contextmenu" is the list and
// "13:contextmenu" the histogram. Changing an id means changing those strings too.
enum : int {
    kName = 10,
    kRows = 11,
    kProgress = 12,
    kChart = 13,
    kRun = 14,
};

enum : UINT {
    kPollTimer = 7,
    kTickMilliseconds = 10,
};

// Both ids differ from 0, because 0 is what the tests expect from a menu that closes with nothing
// chosen.
enum : UINT {
    kCopyEntry = 101,
    kSaveEntry = 102,
};

// Built on the first call and kept for the rest of the run, so the reference handed to each dialog
// stays valid. The last text of a row is the control's accessible name, which the histogram test
// reads back.
const DialogTemplate& ActionsTemplate() {
    static const DialogTemplate t{
        902,
        "Actions",
        kDialogNoStyle,
        10,
        10,
        220,
        170,
        "MS Sans Serif",
        8,
        {
            {kName, K::Edit, "", kTabStop, 5, 5, 60, 14, "Weapon name"},
            {kRows, K::ListBox, "", kTabStop | kNotify, 5, 25, 100, 40, "Rows"},
            {kProgress, K::ProgressBar, "", kNoStyle, 5, 70, 100, 10, "Progress"},
            {kChart, K::Histogram, "", kSunken, 5, 85, 150, 60, "Totals histogram"},
            {kRun, K::PushButton, "Run", kTabStop, 5, 150, 40, 14},
        },
        {}};
    return t;
}

// Notes the messages this test is about, as "id:what".
class ActionsDialog : public CDialog {
  public:
    ActionsDialog() : CDialog(ActionsTemplate(), nullptr) {}

    CListBox m_rows;
    CProgressCtrl m_progress;
    CHistogramCtrl m_chart;
    std::vector<std::string> log;
    // Runs after the message is logged, so the log has the entry even when the handler kills the
    // timer or holds a menu open. It may be empty.
    std::function<void(const Message&)> onMessage;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kRows, m_rows);
        DDX_Control(pDX, kProgress, m_progress);
        DDX_Control(pDX, kChart, m_chart);
    }

    // Handles three kinds of message and reports them as handled. A timer's number arrives in
    // `command`, while `id` is 0 for the window itself: timer 7 is logged as "0:timer 7".
    bool OnMessage(Message& message) override {
        switch (message.code) {
            case Notification::Timer:
                log.push_back(std::to_string(message.id) + ":timer " +
                              std::to_string(message.command));
                break;
            case Notification::ContextMenu:
                log.push_back(std::to_string(message.id) + ":contextmenu");
                break;
            case Notification::Copy:
                log.push_back(std::to_string(message.id) + ":copy");
                break;
            default:
                // Other notifications, such as those of the list, are left unhandled and reach
                // neither the log nor onMessage, so the exact log comparisons don't see them.
                return false;
        }
        if (onMessage) {
            onMessage(message);
        }
        return true;
    }
};

using Log = std::vector<std::string>;

class WindowActionsView : public GuiTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(true);
        dlg.m_rows.AddString("first");
        dlg.m_rows.AddString("second");
        window = ViewOf(dlg)->Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Creating, showing and filling the window may send messages of their own; each test
        // starts from an empty log.
        dlg.log.clear();
    }
    // Empties the log as it reads it, so each check covers just what happened since the one
    // before.
    Log TakeLog() { return std::exchange(dlg.log, {}); }

    ActionsDialog dlg;
    QWidget* window = nullptr;
};

// Pixels of one colour in a column of the picture.
int CountInColumn(const QImage& image, int x, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The match is exact: a pixel blended between two colours counts as neither.
        count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Pixels in the rectangle that are not of this colour.
int CountOtherThan(const QImage& image, const QRect& rect, QRgb colour) {
    int count = 0;
    // QRect's right() and bottom() are the last pixels inside, so the loops include them: left 0
    // and width 4 give columns 0 to 3.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            count += image.pixel(x, y) != colour ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WindowActionsView, ProgressBarAndHistogramShowTheKitsState) {
    dlg.m_progress.SetRange32(0, 400);
    dlg.m_progress.SetPos(100);
    const std::string summary =
        "Histogram of 8 fights: totals from 812 to 1,204, most in 1,008 to 1,106";
    // Four bins that add up to the summary's 8 fights. From 812 to 1204 each is 392 / 4 = 98 wide,
    // so the third, with 5 fights, spans 1008 to 1106.
    dlg.m_chart.SetData({2, 0, 5, 1}, "812", "1204", summary);
    ExpectViewMirrorsKit(dlg);

    auto* bar = qobject_cast<QProgressBar*>(WidgetOf(dlg, kProgress));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 400);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(bar->isTextVisible());
    dlg.m_progress.SetRange32(0, 0);  // nothing to count: an empty bar, not a busy one
    // QProgressBar shows a busy bar when its minimum and maximum are both 0, so here the widget's
    // range must differ from the kit's.
    EXPECT_GT(bar->maximum(), bar->minimum());
    ExpectViewMirrorsKit(dlg);

    // A screen reader hears the histogram's name and, as its description, the summary.
    QWidget* chart = WidgetOf(dlg, kChart);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->text(QAccessible::Name).toStdString(), "Totals histogram");
    EXPECT_EQ(heard->text(QAccessible::Description).toStdString(), summary);

    // The bars in the highlight colour on the base colour, as high as their counts say; the
    // axis and its labels in the text colour.
    const QPalette& colours = chart->palette();
    const QRgb barColour = colours.color(QPalette::Highlight).rgb();
    const QRgb textColour = colours.color(QPalette::WindowText).rgb();
    const QRgb baseColour = colours.color(QPalette::Base).rgb();
    const QImage picture = chart->grab().toImage();
    // The area inside the sunken frame. Its coordinates index the picture directly, which takes
    // one picture pixel per widget unit.
    const QRect inside = chart->contentsRect();
    const int binWidth = inside.width() / 4;
    // Sampling at the middle of a bin keeps clear of its edges, where rounding of the bin width
    // could pick up a neighbour.
    auto middleOf = [&](int bin) { return inside.left() + bin * binWidth + binWidth / 2; };
    auto barHeight = [&](int bin) { return CountInColumn(picture, middleOf(bin), barColour); };
    const int tallest = barHeight(2);
    EXPECT_GT(tallest, inside.height() / 2);
    EXPECT_EQ(barHeight(1), 0);
    // Heights go by the count over the largest count, 5: with a tallest bar of 50 pixels, the bin
    // of 2 has 20 and the bin of 1 has 10, give or take one for rounding.
    EXPECT_NEAR(barHeight(0), tallest * 2 / 5, 1);
    EXPECT_NEAR(barHeight(3), tallest / 5, 1);
    // Down the empty bin: the base colour, then the axis.
    int axisY = -1;
    // Stops at the first pixel in the text colour. With none found axisY stays -1, and the
    // assertion after the loop ends the test before it is used as a coordinate.
    for (int y = inside.top(); y <= inside.bottom() && axisY < 0; ++y) {
        if (picture.pixel(middleOf(1), y) == textColour) {
            axisY = y;
        }
    }
    ASSERT_GT(axisY, inside.top() + tallest);
    // A strip three pixels wide, from two below the top to axisY - 1, the last row above the axis.
    // A bar drawn for a count of 0 would show up here.
    EXPECT_EQ(CountOtherThan(picture,
                             QRect(middleOf(1) - 1, inside.top() + 2, 3, axisY - inside.top() - 2),
                             baseColour),
              0);
    // The axis also shows under the tallest bar: bars stand on it and do not cover it.
    EXPECT_EQ(picture.pixel(middleOf(2), axisY), textColour);
    // Under the axis, the labels sit at its two ends and nothing between them.
    const QRect underAxis(inside.left(), axisY + 1, inside.width(), inside.bottom() - axisY);
    const int quarter = underAxis.width() / 4;
    // Taking three quarters off the right leaves the left quarter, where the smallest total
    // stands; the next check does the same for the largest at the right.
    EXPECT_GT(CountOtherThan(picture, underAxis.adjusted(0, 0, -3 * quarter, 0), baseColour), 0);
    EXPECT_GT(CountOtherThan(picture, underAxis.adjusted(3 * quarter, 0, 0, 0), baseColour), 0);
    // Three eighths come off each side. At a width of 200, quarter is 50, 75 columns go on each
    // side and columns 75 to 124 must be bare.
    EXPECT_EQ(CountOtherThan(
                  picture, underAxis.adjusted(quarter + quarter / 2, 0, -quarter - quarter / 2, 0),
                  baseColour),
              0);

    dlg.m_chart.Clear();
    ExpectViewMirrorsKit(dlg);
    const QImage cleared = chart->grab().toImage();
    // When every pixel differs from the bar colour the count equals the whole area, so no bar is
    // left.
    EXPECT_EQ(CountOtherThan(cleared, inside, barColour), inside.width() * inside.height());
    EXPECT_EQ(heard->text(QAccessible::Description).toStdString(), "");
}

TEST_F(WindowActionsView, ATimerTicksIntoTheKitUntilItIsKilled) {
    int ticks = 0;
    dlg.onMessage = [&](const Message& message) {
        if (message.code == Notification::Timer && ++ticks == 3) {
            dlg.KillTimer(kPollTimer);  // from inside its own tick
        }
    };
    dlg.SetTimer(kPollTimer, kTickMilliseconds);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    // Time for several more ticks, so a timer that outlived KillTimer would show in the count.
    QTest::qWait(6 * kTickMilliseconds);
    EXPECT_EQ(ticks, 3);
    // Three copies of the same entry, from the vector's count-and-value constructor.
    EXPECT_EQ(TakeLog(), Log(3, "0:timer 7"));

    // A window that goes takes its running timers with it.
    dlg.SetTimer(kPollTimer, kTickMilliseconds);
    // No events run between SetTimer and this call, so the new timer cannot have ticked yet. The
    // handler still counts, and a late tick would make `ticks` 4.
    dlg.DestroyWindow();
    QTest::qWait(6 * kTickMilliseconds);
    EXPECT_EQ(ticks, 3);
}

// A context-menu handler as the program writes one.
void OfferCopyAndSave(ActionsDialog& dlg, std::vector<UINT>& chosen) {
    // The handler keeps references to both arguments after this function returns, so the caller's
    // vector must live as long as context-menu messages can arrive.
    dlg.onMessage = [&dlg, &chosen](const Message& message) {
        if (message.code != Notification::ContextMenu) {
            return;
        }
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kCopyEntry, "&Copy");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | MF_GRAYED, kSaveEntry, "Save Log &As...");
        // The call returns once the menu has closed, with the chosen entry's id or 0, so `chosen`
        // gets one value per menu shown.
        chosen.push_back(GetPlatform().TrackPopupMenu(dlg, menu));
    };
}

TEST_F(WindowActionsView, ARightClickAsksTheKitAndTheMenuAnswersAtThePointer) {
    std::vector<UINT> chosen;
    OfferCopyAndSave(dlg, chosen);
    auto* list = static_cast<ListBoxView*>(WidgetOf(dlg, kRows));
    QStringList entries;
    // Starts as true so that the later check for false passes only if the watch really read the
    // entry.
    bool saveEnabled = true;
    QPoint menuAt;
    // The watch must be in place before the click: the click does not return until the menu is
    // closed, so nothing after it could answer the menu.
    const PopupWatch watch([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        saveEnabled = menu.actions().back()->isEnabled();
        menuAt = menu.pos();
        QTest::keyClick(&menu, Qt::Key_C);  // the mnemonic
    });
    const QPoint clicked(20, 10);
    RightClick(list->viewport(), clicked);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(TakeLog(), Log{"11:contextmenu"});
    EXPECT_EQ(chosen, std::vector<UINT>{kCopyEntry});
    EXPECT_EQ(entries.join(u'|').toStdString(), "&Copy|-|Save Log &As...");
    EXPECT_FALSE(saveEnabled);
    EXPECT_EQ(menuAt, list->viewport()->mapToGlobal(clicked));

    // The histogram has no menu of its own either; a disabled control asks for nothing.
    QWidget* chart = WidgetOf(dlg, kChart);
    const PopupWatch onChart([](QMenu& menu) { menu.close(); });
    RightClick(chart, chart->rect().center());
    EXPECT_TRUE(onChart.Seen());
    EXPECT_EQ(TakeLog(), Log{"13:contextmenu"});
    EXPECT_EQ(chosen.back(), 0u);
    dlg.EnableControl(kRows, false);
    RightClick(list->viewport(), clicked);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(WindowActionsView, MenuKeysOpenTheMenuOverTheFocusedControl) {
    std::vector<UINT> chosen;
    OfferCopyAndSave(dlg, chosen);
    dlg.MoveFocus(kRows);
    auto* list = WidgetOf(dlg, kRows);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // A key press has no pointer position, so the menu is expected at the centre of the focused
    // control.
    const QPoint middle = list->mapToGlobal(list->rect().center());

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Qt::Key inMenu;  // what the user presses in the menu
        UINT expected;
    } rows[] = {
        {"Shift+F10, then Escape", Qt::Key_F10, Qt::ShiftModifier, Qt::Key_Escape, 0},
        {"Menu key, then C", Qt::Key_Menu, Qt::NoModifier, Qt::Key_C, kCopyEntry},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPoint menuAt;
        // A new watch for each row, so Seen() tells of this row's menu and not of an earlier one.
        const PopupWatch watch([&](QMenu& menu) {
            menuAt = menu.pos();
            QTest::keyClick(&menu, row.inMenu);
        });
        QTest::keyClick(list, row.key, row.modifiers);
        EXPECT_TRUE(watch.Seen());
        EXPECT_EQ(menuAt, middle);
        EXPECT_EQ(TakeLog(), Log{"11:contextmenu"});
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(chosen.back(), row.expected);
    }

    // A platform that also turns the Menu key into a context-menu event of its own opens no
    // second menu.
    QContextMenuEvent fromPlatform(QContextMenuEvent::Keyboard, list->rect().center(), middle);
    QApplication::sendEvent(list, &fromPlatform);
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(WindowActionsView, AnEditKeepsItsOwnContextMenu) {
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(dlg, kName));
    ASSERT_NE(edit, nullptr);
    const PopupWatch watch([](QMenu& menu) { menu.close(); });
    RightClick(edit, edit->rect().center());
    // QLineEdit opens its standard menu without waiting for it to close, so the watch may see it
    // only once later events have run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.Seen(); }, 1000));
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(WindowActionsView, CtrlCCopiesForTheWindowUnlessAnEditHasTextSelected) {
    // The window's copy: the handler puts its text on the clipboard.
    const std::string copied = "Mean\t\u00b1 interval\n1020.5\t\u00b1 3.2";
    dlg.onMessage = [&](const Message& message) {
        if (message.code == Notification::Copy) {
            EXPECT_TRUE(GetPlatform().CopyTextToClipboard(copied));
        }
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied first, so the text found below can only come from this copy.
    clipboard->clear();
    dlg.MoveFocus(kRows);
    QTest::keyClick(WidgetOf(dlg, kRows), Qt::Key_C, Qt::ControlModifier);
    // The id is 0 although the list has the focus: the copy belongs to the window, not to a
    // control.
    EXPECT_EQ(TakeLog(), Log{"0:copy"});
    EXPECT_EQ(clipboard->text().toStdString(), copied);

    dlg.SetDlgItemText(kName, "Rusty Sword");
    dlg.MoveFocus(kName);
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(dlg, kName));
    ASSERT_NE(edit, nullptr);
    ASSERT_FALSE(edit->hasSelectedText());
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // With nothing selected the edit has nothing to copy, and the shortcut goes on to the window.
    EXPECT_EQ(TakeLog(), Log{"0:copy"});

    edit->setSelection(0, 5);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // The edit took the key itself. Had the window been asked as well, its handler would have
    // replaced "Rusty" with its own text.
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(clipboard->text().toStdString(), "Rusty");
}

// Answers the next save dialog: checks what it offers, types `typed` into it and presses
// Save; a question about replacing a file gets `replace`, and when the dialog is still open
// after that, it is cancelled.
void AnswerSaveDialog(const QString& typed, QMessageBox::StandardButton replace,
                      bool* askedToReplace) {
    // Queued before the dialog exists, because AskSaveFileName does not return until the dialog
    // closes; the timer fires in the dialog's own event loop. The lambda copies the pointer
    // `askedToReplace`, so the bool behind it must outlive the dialog.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save As"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Text files (*.txt)")});
        // This is the object name inside Qt's own file dialog. A native system dialog has no such
        // child, so the test depends on the Qt one being used.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("simulation-log.txt"));
        name->setText(typed);
        // Queued before Save is pressed, since a replace question holds up accept() until it is
        // answered. With no question open the cast gives null and nothing happens.
        QTimer::singleShot(0, [=] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *askedToReplace = true;
                box->button(replace)->click();
            }
        });
        // accept() is protected in QFileDialog, so it is invoked by name. The direct connection
        // runs it at once, and the visibility check after it sees the outcome.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // Save
        // Answering No leaves the dialog open. Without this reject, AskSaveFileName would never
        // return.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

TEST_F(WindowActionsView, SaveDialogAddsTheExtensionAndAsksBeforeReplacingAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("old.txt"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        const char* name;
        QString typed;
        // NoButton marks the row where no question is expected, so it is never looked up on a box.
        QMessageBox::StandardButton replace;
        bool asked;
        // An empty answer stands for a cancelled dialog, as when the user keeps the existing file.
        QString answer;
    } rows[] = {
        {"a new name without its extension", folder.filePath(QStringLiteral("run")),
         QMessageBox::NoButton, false, folder.filePath(QStringLiteral("run.txt"))},
        {"an existing file, replaced", existing, QMessageBox::Yes, true, existing},
        {"an existing file, kept", existing, QMessageBox::No, true, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool asked = false;
        // Has to come before AskSaveFileName, which blocks until this queued answer has closed the
        // dialog.
        AnswerSaveDialog(row.typed, row.replace, &asked);
        const std::string answer =
            GetPlatform().AskSaveFileName(dlg, "simulation-log.txt", "Text files (*.txt)");
        EXPECT_EQ(asked, row.asked);
        // Both paths are normalised first, so a difference in redundant separators does not fail
        // the row; an empty path stays empty.
        EXPECT_EQ(QDir::cleanPath(QString::fromStdString(answer)).toStdString(),
                  QDir::cleanPath(row.answer).toStdString());
    }
}

}  // namespace
