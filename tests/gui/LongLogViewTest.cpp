// A log of more than a million lines on the real Qt platform: Copy asks first, then copies on
// a thread of its own behind the progress window, and the clipboard gets every line.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "gui/GuiTest.h"
#include "rules/ClassRules.h"
#include "ui/WinApp.h"

namespace {

// A log of `count` rows, each "Swing " and its number in nine digits.
class NumberedRows : public ListRows {
  public:
    explicit NumberedRows(int count) : m_count(count) {}
    int Count() const override { return m_count; }
    std::string Row(int index) const override {
        char row[16];
        std::snprintf(row, sizeof row, "Swing %09d", index);
        return row;
    }

  private:
    int m_count;
};

class LongLogView : public GuiTest {
  protected:
    void TearDown() override {
        TestPlatform().answerYes = false;
        GuiTest::TearDown();
    }
};

TEST_F(LongLogView, CopyAsksThenCopiesEveryLineBehindTheProgressWindow) {
    constexpr int kLines = 1'000'001;
    CWinApp app;
    CMorvaneDlg form;
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.SelectEntry(IDC_CLASS, kWarrior);
    form.Click(IDC_SIMULATE);
    ASSERT_NE(form.m_pSimDlg, nullptr);
    CSimulationDlg& simulation = *form.m_pSimDlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ViewOf(simulation)->Window()));
    simulation.m_listLog.SetRows(std::make_shared<NumberedRows>(kLines));

    TestPlatform().answerYes = true;
    QGuiApplication::clipboard()->clear();
    const PopupWatch watch([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_C); });
    QWidget* log = WidgetOf(simulation, IDC_LOG);
    RightClick(log, log->rect().center());
    EXPECT_TRUE(watch.Seen());

    const auto boxes = TestPlatform().TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].question);
    EXPECT_EQ(boxes[0].text, "The log has 1,000,001 lines (about 16 MB). Copy it all?");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.size(), 16 * kLines);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Swing 000000000\nSwing 000000001\n")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("Swing 001000000\n")));
}

}  // namespace
