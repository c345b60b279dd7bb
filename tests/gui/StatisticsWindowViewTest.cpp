// The Fight Statistics window and the simulation log's menu on the real Qt platform: the
// work is followed by the window's Qt timer to its end, the progress bar and the histogram
// show what the kit holds, and Ctrl+C and the log's menu reach the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/TempFolder.h"
#include "ui/WinApp.h"

namespace {

constexpr int kFights = 500;
constexpr int kManyFights = 1'000'000;  // seconds of work: long enough to close the window on

class StatisticsWindowView : public GuiTest {
  protected:
    void SetUp() override {
        app.m_pMainWnd = &form;
        ASSERT_TRUE(form.Create());
        form.ShowWindow(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(form)->Window()));
        form.SelectEntry(IDC_CLASS, kWarrior);
        form.TypeText(IDC_RIGHT_DAMAGE, "20");
        form.TypeText(IDC_RIGHT_DELAY, "30");
        form.TypeText(IDC_MINUTES, "2");
        Click(form, IDC_SIMULATE);
        ASSERT_NE(form.m_pSimDlg, nullptr);
        Click(*form.m_pSimDlg, IDC_STATISTICS);
        ASSERT_NE(form.m_pStatsDlg, nullptr);
        stats = form.m_pStatsDlg;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(*stats)->Window()));
    }

    static void Click(const CDialog& dialog, int id) {
        auto* button = qobject_cast<QPushButton*>(WidgetOf(dialog, id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void Run(int fights) {
        auto* edit = qobject_cast<QLineEdit*>(WidgetOf(*stats, IDC_FIGHTS));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(fights));
        ASSERT_EQ(stats->GetDlgItemText(IDC_FIGHTS), std::to_string(fights));
        Click(*stats, IDC_RUN);
    }

    CWinApp app;
    CMorvaneDlg form;
    CStatisticsDlg* stats = nullptr;
};

TEST_F(StatisticsWindowView, TheTimerFollowsARunToItsEndAndTheViewShowsTheResults) {
    Run(kFights);
    ASSERT_TRUE(stats->IsWorking() || stats->GetDlgItemText(IDC_MEAN) != "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stats->IsWorking(); }, 30'000));
    ExpectViewMirrorsKit(*stats);

    const Control& histogram = *stats->FindControl(IDC_HISTOGRAM);
    EXPECT_EQ(std::accumulate(histogram.bars.begin(), histogram.bars.end(), 0), kFights);
    EXPECT_EQ(histogram.lowLabel, stats->GetDlgItemText(IDC_SMALLEST));
    EXPECT_EQ(histogram.highLabel, stats->GetDlgItemText(IDC_LARGEST));
    EXPECT_EQ(WidgetOf(*stats, IDC_HISTOGRAM)->accessibleDescription().toStdString(),
              histogram.text);
    EXPECT_FALSE(histogram.text.empty());
    EXPECT_FALSE(WidgetOf(*stats, IDC_CANCEL_WORK)->isEnabled());

    // Ctrl+C in the window copies the results.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(WidgetOf(*stats, IDC_RUN), Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(copied.find(stats->GetDlgItemText(IDC_MEAN)), std::string::npos) << copied;
}

TEST_F(StatisticsWindowView, ClosingTheWindowDuringALongRunEndsItCleanly) {
    Run(kManyFights);
    ASSERT_TRUE(stats->IsWorking());
    auto* bar = qobject_cast<QProgressBar*>(WidgetOf(*stats, IDC_PROGRESS));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > bar->minimum(); }, 30'000));
    EXPECT_TRUE(WidgetOf(*stats, IDC_CANCEL_WORK)->isEnabled());

    QElapsedTimer closing;
    closing.start();
    ViewOf(*stats)->Window()->close();  // the close box
    EXPECT_EQ(form.m_pStatsDlg, nullptr);
    EXPECT_LT(closing.elapsed(), 1000);
    QTest::qWait(100);  // no tick of the gone window's timer may arrive
}

TEST_F(StatisticsWindowView, TheLogsMenuCopiesTheLog) {
    CSimulationDlg& simulation = *form.m_pSimDlg;
    QWidget* log = WidgetOf(simulation, IDC_LOG);
    ASSERT_NE(log, nullptr);
    const Control& rows = *simulation.FindControl(IDC_LOG);
    ASSERT_GT(rows.RowCount(), 1);

    QStringList entries;
    const PopupWatch watch([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        QTest::keyClick(&menu, Qt::Key_C);
    });
    QGuiApplication::clipboard()->clear();
    RightClick(log, log->rect().center());
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(entries.join(u'|').toStdString(), "&Copy|Save Log &As...");
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.substr(0, rows.RowText(0).size() + 1), rows.RowText(0) + "\n");
}

// A run and a "Both hands" ranking of the shipped weapon list, both shown at once, as a
// player who fights with two weapons sees them. With MORVANE_SCREENSHOT set to a file name,
// the window is also saved there as a picture (scripts/screenshot-statistics.sh).
TEST_F(StatisticsWindowView, ShowsARunAndTheRankingOfTheShippedWeaponList) {
    const TempFolder folder;
    std::ifstream shipped(std::filesystem::path(MORVANE_SOURCE_DIR) / "res" / "weapons.dat",
                          std::ios::binary);
    ASSERT_TRUE(shipped.good());
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    folder.Write("weapons.dat", bytes.str());
    // The studied fight wields two weapons.
    form.Click(IDC_DUAL_WIELD);
    form.TypeText(IDC_DUAL_WIELD_SKILL, "150");
    form.TypeText(IDC_LEFT_DAMAGE, "9");
    form.TypeText(IDC_LEFT_DELAY, "25");
    Click(form, IDC_SIMULATE);

    Run(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats->IsWorking(); }, 30'000));
    auto* hands = qobject_cast<QComboBox*>(WidgetOf(*stats, IDC_RANK_HANDS));
    ASSERT_NE(hands, nullptr);
    hands->setFocus();
    QTest::keyClick(hands, Qt::Key_End);
    ASSERT_EQ(stats->m_comboRankHands.GetCurSel(), 2);
    Click(*stats, IDC_RANK_WEAPONS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats->IsWorking(); }, 60'000));
    ExpectViewMirrorsKit(*stats);

    const Control& ranking = *stats->FindControl(IDC_RANKING);
    ASSERT_EQ(ranking.RowCount(), 930);  // 30 two-handers, 30 x 30 pairs
    // Best first: the damage per second, the first field of each row, never rises among the
    // rows that played every fight, nor among those stopped early, listed after them.
    bool stoppedEarly = false;
    double previous = std::strtod(ranking.RowText(0).c_str(), nullptr);
    for (int row = 1; row < ranking.RowCount(); ++row) {
        const std::string text = ranking.RowText(row);
        const double dps = std::strtod(text.c_str(), nullptr);
        if (!stoppedEarly && text.ends_with(" fights)")) {
            stoppedEarly = true;
        } else {
            EXPECT_LE(dps, previous) << text;
        }
        EXPECT_EQ(text.ends_with(" fights)"), stoppedEarly) << text;
        previous = dps;
    }
    const Control& histogram = *stats->FindControl(IDC_HISTOGRAM);
    EXPECT_EQ(std::accumulate(histogram.bars.begin(), histogram.bars.end(), 0), 1000);

    if (const char* picture = std::getenv("MORVANE_SCREENSHOT")) {
        QWidget* window = ViewOf(*stats)->Window();
        QTest::qWait(200);  // the last frame is drawn
        EXPECT_TRUE(window->grab().save(QString::fromLocal8Bit(picture)));
    }
}

}  // namespace
