// Texts that must show whole on the real Qt windows, in the dialog font as Qt draws it: the
// widest total a fight with its log can deal, 13 digits, in each of the simulation
// window's six totals, and the longest status of the Fight Statistics window.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest/QTest>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/StatisticsDlg.h"
#include "forms/StatisticsText.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "support/FightFixtures.h"
#include "ui/WinApp.h"

namespace {

class WidestTotalView : public GuiTest {};

// The text set in a value box shows whole, inside its frame and the label's own margin.
void ExpectShowsWhole(CDialog& window, int id, const std::string& text) {
    SCOPED_TRACE(id);
    window.SetDlgItemText(id, text);
    auto* label = qobject_cast<QLabel*>(WidgetOf(window, id));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text().toStdString(), text);
    const int room = label->contentsRect().width() - 2 * label->margin();
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(needed, room) << "the total is cut: " << needed << " pixels in " << room;
}

TEST_F(WidestTotalView, EachTotalShowsTheWidestTotalWhole) {
    CWinApp app;
    CMorvaneDlg form;
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.SelectEntry(IDC_CLASS, kWarrior);
    form.Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    CSimulationDlg& simulation = *form.m_pSimDlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(simulation)->Window()));
    for (int id : {IDC_PRIMARY_DAMAGE, IDC_PRIMARY_DA_DAMAGE, IDC_SECONDARY_DAMAGE,
                   IDC_SECONDARY_DA_DAMAGE, IDC_NUMBER_OF_ATTACKS, IDC_TOTAL_DAMAGE}) {
        ExpectShowsWhole(simulation, id, kWidestTotalText);
    }
    ExpectViewMirrorsKit(simulation);

    // The statistics' figures of such fights: a mean or a median with its decimal, and the
    // interval of the mean, up to 0.98 times the largest total, after its "± ".
    form.m_pSimDlg->Click(IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(stats)->Window()));
    for (int id : {IDC_MEAN, IDC_INTERVAL, IDC_DEVIATION, IDC_SMALLEST, IDC_MEDIAN, IDC_LARGEST,
                   IDC_DAMAGE_PER_SECOND}) {
        ExpectShowsWhole(stats, id, kWidestTotalText + ".5");
        ExpectShowsWhole(stats, id, PlusMinusText(kWidestTotal * 0.98, 1));
    }
    ExpectViewMirrorsKit(stats);
}

// The fight's minutes show six digits whole in their box, inside its frame and margins.
TEST_F(WidestTotalView, TheMinutesShowSixDigitsWhole) {
    CWinApp app;
    CMorvaneDlg form;
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.ShowWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(form)->Window()));
    form.SetDlgItemText(IDC_MINUTES, "888888");
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(form, IDC_MINUTES));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->text(), QStringLiteral("888888"));
    // QLineEdit keeps two pixels each side inside its frame, and a pixel for the cursor.
    const int frame =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = edit->textMargins();
    const int room =
        edit->contentsRect().width() - 2 * frame - 2 * 2 - 1 - margins.left() - margins.right();
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    EXPECT_LE(needed, room) << "the minutes are cut: " << needed << " pixels in " << room;
}

// The longest statuses of the Fight Statistics window show whole on their lines: a
// cancelled run beside the previous run's numbers with the largest counts, and a ranking of
// the most candidates with every count at its largest and rows of the list left out.
class LongestStatus : public WidestTotalView, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(
    WidestTotalView, LongestStatus,
    ::testing::Values("Cancelled; the results shown are the previous run's: 1,000,000 "
                      "fights from base seed 4294967295.",
                      "Dual wield is off in the studied fight: one-handers ranked alone. "
                      "250,000 weapons ranked, 1,000,000 fights each; 249,980 far behind "
                      "stopped early. " +
                          LeftOutRowsText(1'000'000, "weapons.dat"),
                      "249,999 weapons and pairs ranked, 1,000,000 fights each; 249,979 far "
                      "behind stopped early. " +
                          LeftOutRowsText(16'777'216, "weapons.dat")));

TEST_P(LongestStatus, ShowsWhole) {
    const std::string longest = GetParam();
    CWinApp app;
    CMorvaneDlg form;
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.SelectEntry(IDC_CLASS, kWarrior);
    form.Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    form.m_pSimDlg->Click(IDC_STATISTICS);
    ASSERT_NE(form.m_pStatsDlg, nullptr);
    CStatisticsDlg& stats = *form.m_pStatsDlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(stats)->Window()));
    stats.SetDlgItemText(IDC_STATISTICS_STATUS, longest);
    auto* label = qobject_cast<QLabel*>(WidgetOf(stats, IDC_STATISTICS_STATUS));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text().toStdString(), longest);
    // In the status's own rectangle: a label that grew past it would run out of the window.
    const ControlTemplate& t = *stats.FindControl(IDC_STATISTICS_STATUS)->tmpl;
    EXPECT_EQ(label->geometry(), ViewOf(stats)->Units().Rect(t.x, t.y, t.w, t.h));
    const QRect room = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, label->text());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height())
        << "the status is cut: " << needed.height() << " pixels high in " << room.height();
}

}  // namespace
