// Where the keyboard puts the focus, it shows: once the user moves it with Tab, the control
// that has it draws the focus frame of Qt's style, in each window the keyboard goes through.

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <functional>
#include <string_view>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

class FocusFrame : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ViewOf(form)->Window()));
        form.SelectEntry(IDC_CLASS, kWarrior);
    }

    // The simulation window and the statistics window, over a fight of a warrior's.
    void OpenTheOtherWindows() {
        form.TypeText(IDC_RIGHT_DAMAGE, "20");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.TypeText(IDC_MINUTES, "2");
        form.Click(IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        form.m_pSimDlg->Click(IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        // The form takes the keyboard back from the fight's progress window first.
        QCoreApplication::processEvents();
    }

    // Brings the window to the front and waits until the activation has settled there.
    static void Activate(CDialog& dialog) {
        QWidget* window = ViewOf(dialog)->Window();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            if (window->isActiveWindow()) {
                return true;
            }
            dialog.SetActiveWindow();
            return false;
        }));
    }

    CWinApp app;
    CMorvaneDlg form;
};

TEST_F(FocusFrame, TabShowsTheFocusOnEveryKindOfControl) {
    OpenTheOtherWindows();
    struct Row {
        std::string_view name;
        CDialog* window;
        int from;  // given the focus as a click gives it
        bool backwards;
        int to;  // where Tab or Shift+Tab then moves it
    };
    const Row rows[] = {
        {"the class drop-down", &form, IDC_LEVEL_SPIN, true, IDC_CLASS},
        {"a check box", &form, IDC_DELAY2, false, IDC_DOUBLE_ATTACK},
        {"the form's Simulate!", &form, IDC_CHANCE_TO_HIT, false, IDC_SIMULATE},
        {"the simulation's Statistics...", form.m_pSimDlg, IDC_LOG, false, IDC_STATISTICS},
        {"the simulation's OK, after the last control", form.m_pSimDlg, IDC_STATISTICS, false,
         IDCANCEL},
        {"the statistics' Run", form.m_pStatsDlg, IDC_FIGHTS, false, IDC_RUN},
        {"the statistics' Close", form.m_pStatsDlg, IDC_RANKING, false, IDCANCEL},
        {"the simulation log", form.m_pSimDlg, IDCANCEL, false, IDC_LOG},
        {"the hands to rank", form.m_pStatsDlg, IDC_RANK_WEAPONS, false, IDC_RANK_HANDS},
        {"the ranking, empty", form.m_pStatsDlg, IDC_RANK_HANDS, false, IDC_RANKING},
        {"the level spin", &form, IDC_CLASS, false, IDC_LEVEL_SPIN},
        {"an edit", &form, IDC_CALCULATE_COMPARE, false, IDC_CHANCE_TO_HIT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Activate(*row.window);
        QWidget* target = WidgetOf(*row.window, row.to);
        ASSERT_NE(target, nullptr);
        row.window->MoveFocus(row.from);
        ASSERT_EQ(row.window->FocusId(), row.from);
        const QImage without = target->grab().toImage();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        row.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(row.window->FocusId(), row.to);
        ASSERT_EQ(QApplication::focusWidget(), target);
        EXPECT_NE(target->grab().toImage(), without) << "the focus does not show";
    }
}

// The frame follows the keyboard's use, as Qt's styles draw it: a window the user has only
// clicked in shows none.
TEST_F(FocusFrame, AClickAloneShowsNoFrame) {
    QWidget* button = WidgetOf(form, IDC_SIMULATE);
    const QImage without = button->grab().toImage();
    form.MoveFocus(IDC_SIMULATE);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(button->grab().toImage(), without);
}

}  // namespace
