// The simulation window's six totals, on the real Qt window: the widest total the program can
// make, ten digits and a sign, shows whole in each, in the dialog font as Qt draws it.

#include <QFontMetrics>
#include <QLabel>
#include <QtTest/QTest>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

class WidestTotalView : public GuiTest {};

TEST_F(WidestTotalView, EachTotalShowsTheWidestTotalWhole) {
    const std::string widest = "-2147483648";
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
        SCOPED_TRACE(id);
        simulation.SetDlgItemText(id, widest);
        auto* label = qobject_cast<QLabel*>(WidgetOf(simulation, id));
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->text().toStdString(), widest);
        // The text goes inside the frame and the label's own margin.
        const int room = label->contentsRect().width() - 2 * label->margin();
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, room) << "the total is cut: " << needed << " pixels in " << room;
    }
    ExpectViewMirrorsKit(simulation);
}

}  // namespace
