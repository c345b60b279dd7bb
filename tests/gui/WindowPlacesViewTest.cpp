// Where the program's windows open on the offscreen platform's screen, which window the user
// is back in when one closes, and the folder the save dialog opens in. The offscreen platform
// draws no frames, so a window's frame is its client area here; it has one screen.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>

#include "forms/AboutDlg.h"
#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/WhatIfDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

// Checks window placement, the return of activation and keyboard focus, and the save dialog's
// starting folder against live Qt widgets. A shared fixture opens and fills in the main window;
// the tests then move windows, press buttons and compare frame rectangles or Qt's active window
// with what they expect. The simulation, statistics and what-if windows are reached through
// pointers on the main form, which are expected to be null again once a window is closed. The save
// dialog blocks its caller, so its answer is queued on a timer before the call.
QRect WorkArea(const QWidget* window) {
    return window->screen()->availableGeometry();
}

// Centred within a pixel of each other (centres doubled: whole numbers however odd a size).
void ExpectCentredOver(const QRect& inner, const QRect& outer) {
    // Doubling avoids a rounded half: an inner width of 101 at x 49 gives 199 against 200 for an
    // outer width of 200 at 0, and x 50 gives 201, so both pass, while x 51 gives 203 and fails.
    EXPECT_LE(std::abs((2 * inner.x() + inner.width()) - (2 * outer.x() + outer.width())), 1)
        << inner.x() << " " << inner.width() << " against " << outer.x() << " " << outer.width();
    EXPECT_LE(std::abs((2 * inner.y() + inner.height()) - (2 * outer.y() + outer.height())), 1)
        << inner.y() << " " << inner.height() << " against " << outer.y() << " " << outer.height();
}

// Owns the application object and the main form for one test. The form is declared after the app,
// so it is destroyed first.
class WindowPlacesView : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        main = ViewOf(form)->Window();
        // Activation arrives through the event loop, so the tests start only once the main window
        // has it; a failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "20");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.TypeText(IDC_MINUTES, "2");
    }

    // Gives the button the keyboard and presses it with Space, as a keyboard user does.
    static void Press(CDialog& dialog, int id) {
        QWidget* button = WidgetOf(dialog, id);
        ASSERT_NE(button, nullptr);
        // Focus is moved first because the closing tests later expect it back on the very button
        // that opened the next window.
        dialog.MoveFocus(id);
        ASSERT_EQ(dialog.FocusId(), id);
        QTest::keyClick(button, Qt::Key_Space);
    }

    // The user clicks into the window: it becomes the active one. (The offscreen platform
    // leaves the activation where it was as a window first shows.)
    static bool Activate(QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // Waits without asking for activation, unlike Activate, so it succeeds only if closing the
    // other window brought this one forward. False means the wait timed out.
    static bool BecomesActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a fatal failure in here returns only
    // from this helper and would leave the caller with a null or old window pointer.
    void Simulate() {
        form.Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        simulation = ViewOf(*form.m_pSimDlg)->Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(simulation));
    }

    CWinApp app;
    CMorvaneDlg form;
    QWidget* main = nullptr;
    // Set by each Simulate() call, so it refers to the most recently opened simulation window.
    QWidget* simulation = nullptr;
};

TEST_F(WindowPlacesView, TheMainWindowOpensInTheMiddleOfTheScreen) {
    const QRect area = WorkArea(main);
    ExpectCentredOver(main->frameGeometry(), area);
    EXPECT_TRUE(area.contains(main->frameGeometry()));
}

TEST_F(WindowPlacesView, AModalDialogOpensCentredOverItsOwner) {
    // Moved off the middle of the screen, so that a dialog centred on the screen instead of on its
    // owner would not pass.
    main->move(WorkArea(main).topLeft() + QPoint(10, 10));
    CAboutDlg about;
    QRect seen;
    RunModal(about, [&](QtDialogView& view) {
        // The geometry is copied while the dialog is still open; ending the dialog then lets
        // RunModal return.
        seen = view.Window()->frameGeometry();
        about.EndDialog(IDOK);
    });
    // Still null if the callback never ran.
    ASSERT_FALSE(seen.isNull());
    ExpectCentredOver(seen, main->frameGeometry());
}

TEST_F(WindowPlacesView, TheSimulationWindowOpensBesideTheMainWindowOnTheScreen) {
    const QRect area = WorkArea(main);
    const int width = main->frameGeometry().width();
    const struct {
        const char* name;
        QPoint at;
    } rows[] = {
        {"against the left edge", area.topLeft()},
        {"against the right edge", QPoint(area.right() + 1 - width, area.top())},
        {"half below the bottom edge", QPoint(area.left(), area.bottom() - 100)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's window has to go first, so that each row opens a new one and its
        // place is worked out from the main window's new position.
        if (form.m_pSimDlg != nullptr) {
            form.m_pSimDlg->PressCloseBox();
            ASSERT_EQ(form.m_pSimDlg, nullptr);
        }
        main->move(row.at);
        const QRect owner = main->frameGeometry();
        ASSERT_NO_FATAL_FAILURE(Simulate());
        const QRect sim = simulation->frameGeometry();
        EXPECT_TRUE(area.contains(sim));
        // To the right where it fits, else to the left, else against the side of the screen
        // that covers less of the main window.
        const int roomRight = area.right() - owner.right();
        // QRect's right() is left + width - 1, so both differences count free pixels exactly. With
        // an area of 0 to 799 and an owner at 100 to 399, there are 400 free on the right and 100
        // on the left; a 400 wide window fits on the right and starts at 400.
        const int roomLeft = owner.left() - area.left();
        if (roomRight >= sim.width()) {
            EXPECT_EQ(sim.left(), owner.right() + 1);
        } else if (roomLeft >= sim.width()) {
            EXPECT_EQ(sim.right(), owner.left() - 1);
        } else {
            EXPECT_TRUE(sim.left() == area.left() || sim.right() == area.right())
                << sim.left() << " " << sim.right();
        }
        // Tops line up unless the main window hangs below the work area; then the simulation
        // window rests on the bottom edge.
        if (owner.bottom() <= area.bottom()) {
            EXPECT_EQ(sim.top(), owner.top());
        } else {
            EXPECT_EQ(sim.bottom(), area.bottom());
        }
    }
}

TEST_F(WindowPlacesView, ClosingAWorkWindowReturnsToTheWindowItWasOpenedFrom) {
    ASSERT_NO_FATAL_FAILURE(Simulate());
    ASSERT_TRUE(Activate(simulation));
    CSimulationDlg& sim = *form.m_pSimDlg;
    Press(sim, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    QWidget* statsWindow = ViewOf(stats)->Window();
    ASSERT_TRUE(Activate(statsWindow));
    Press(stats, IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    ASSERT_TRUE(Activate(ViewOf(*form.m_pWhatIfDlg)->Window()));

    Press(*form.m_pWhatIfDlg, IDCANCEL);
    EXPECT_EQ(form.m_pWhatIfDlg, nullptr);
    EXPECT_TRUE(BecomesActive(statsWindow));
    // Qt's focus widget and the dialog's own FocusId are checked separately, as the two must agree
    // after the return.
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(stats, IDC_WHAT_IF));
    EXPECT_EQ(stats.FocusId(), IDC_WHAT_IF);

    Press(stats, IDCANCEL);
    EXPECT_EQ(form.m_pStatsDlg, nullptr);
    EXPECT_TRUE(BecomesActive(simulation));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(sim, IDC_STATISTICS));
    EXPECT_EQ(sim.FocusId(), IDC_STATISTICS);
}

TEST_F(WindowPlacesView, AWindowWhoseOpenerClosedReturnsToItsOwner) {
    ASSERT_NO_FATAL_FAILURE(Simulate());
    Press(*form.m_pSimDlg, IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    Press(*form.m_pStatsDlg, IDC_WHAT_IF);
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    // Removes the opener while the window it opened stays up. The simulation window is also still
    // open, yet the main window is the one expected to become active.
    form.m_pStatsDlg->DestroyWindow();
    ASSERT_NE(form.m_pWhatIfDlg, nullptr);
    QWidget* whatIf = ViewOf(*form.m_pWhatIfDlg)->Window();
    ASSERT_TRUE(Activate(whatIf));

    Press(*form.m_pWhatIfDlg, IDCANCEL);
    EXPECT_TRUE(BecomesActive(main));
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, IDC_SIMULATE));
}

// The folder the next save dialog shows; then cancels it, or saves `typed`.
void AnswerSaveDialog(QString* shown, const QString& typed) {
    // Fires inside the dialog's own event loop, after this function has returned, hence the
    // captures by value; the string behind `shown` must outlive the dialog.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no save dialog";
        *shown = dialog->directory().absolutePath();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(typed);
        // Called by name because accept() is protected in QFileDialog. The direct connection runs
        // it before the next line, which looks at its outcome.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        // A dialog that did not accept the name would keep its modal loop running and hang the
        // test.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// The user's documents folder, here a folder of the test's own: the desktop names it in the
// user's folder settings (XDG_CONFIG_HOME/user-dirs.dirs).
class DocumentsSetting {
  public:
    // The old value is read in the initialiser, before the body replaces the variable.
    DocumentsSetting() : m_previous(qgetenv("XDG_CONFIG_HOME")) {
        QDir(m_root.path()).mkpath(QStringLiteral("config"));
        QDir(m_root.path()).mkpath(QStringLiteral("My Documents"));
        QFile dirs(m_root.filePath(QStringLiteral("config/user-dirs.dirs")));
        if (dirs.open(QIODevice::WriteOnly)) {
            dirs.write("XDG_DOCUMENTS_DIR=\"" + Documents().toUtf8() + "\"\n");
        }
        qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toUtf8());
    }
    ~DocumentsSetting() {
        // qgetenv gives an empty array for an unset variable, so empty is restored by unsetting.
        if (m_previous.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", m_previous);
        }
    }
    DocumentsSetting(const DocumentsSetting&) = delete;
    DocumentsSetting& operator=(const DocumentsSetting&) = delete;

    QString Documents() const { return m_root.filePath(QStringLiteral("My Documents")); }

  private:
    QTemporaryDir m_root;
    QByteArray m_previous;
};

TEST_F(WindowPlacesView, TheSaveDialogOpensInDocumentsThenInTheLastFolderSavedTo) {
    const DocumentsSetting documents;
    // A platform on which nothing was saved yet in this run.
    struct Fresh {
        // The destructor puts the earlier platform back before the `platform` member dies, and
        // before the fixture's form is destroyed.
        Fresh() : previous(CurrentPlatform()) { SetPlatform(&platform); }
        ~Fresh() { SetPlatform(previous); }
        Fresh(const Fresh&) = delete;
        Fresh& operator=(const Fresh&) = delete;
        GuiTestPlatform platform;
        Platform* previous;
    } freshPlatform;
    GuiTestPlatform& fresh = freshPlatform.platform;
    // Proves that the folder setting took effect, since the first two steps rest on it.
    ASSERT_EQ(QString::fromStdString(fresh.DocumentsDirectory()), documents.Documents());
    QTemporaryDir other;
    // Only the second step types this path, so the third must open in `other`.
    const QString saved = other.filePath(QStringLiteral("fight.txt"));
    const struct {
        const char* name;
        QString typed;
        QString opensIn;
    } steps[] = {
        {"the first time: documents", QString(), documents.Documents()},
        {"after a cancel: documents again", saved, documents.Documents()},
        {"after a save: that folder", QString(), other.path()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QString shown;
        // Must come before AskSaveFileName, which does not return until the dialog is answered.
        AnswerSaveDialog(&shown, step.typed);
        const std::string answer =
            GetPlatform().AskSaveFileName(form, "simulation-log.txt", "Text files (*.txt)");
        EXPECT_EQ(answer.empty(), step.typed.isEmpty()) << answer;
        // Both paths are normalised, so a difference in spelling such as a doubled separator does
        // not count.
        EXPECT_EQ(QDir::cleanPath(shown).toStdString(),
                  QDir::cleanPath(step.opensIn).toStdString());
    }
}

}  // namespace
