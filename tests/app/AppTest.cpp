// The application object: start-up runs the main form, and the Help key reaches the
// application when the form has no help of its own.

#include <gtest/gtest.h>

#include <vector>

#include "app/MorvaneApp.h"
#include "forms/MorvaneDlg.h"
#include "forms/ReadMeText.h"
#include "forms/templates/Resource.h"
#include "support/TestPlatform.h"

namespace {

class AppTest : public ::testing::Test {
  protected:
    TestPlatform platform;
};

TEST_F(AppTest, InitInstanceRunsTheFormModallyAndEndsTheProgram) {
    CMorvaneApp app;
    bool formWasMainWindow = false;
    platform.WhenModal(IDD_MORVANE_DIALOG, [&](CDialog& form) {
        formWasMainWindow = AfxGetMainWnd() == &form;
        EXPECT_EQ(form.GetWindowText(), "Morvane 2.1");
        form.ChooseSystemCommand(SC_CLOSE);
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(formWasMainWindow);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// There is no help file: the Help key on the form opens the Read Me window.
TEST_F(AppTest, HelpKeyOpensTheReadMe) {
    CMorvaneApp app;
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());
    app.m_pMainWnd = &dlg;
    int rows = 0;
    platform.WhenModal(IDD_README, [&](CDialog& readMe) {
        rows = readMe.FindControl(IDC_README_LIST)->RowCount();
        readMe.PressEnter();
    });
    dlg.PressHelp();
    EXPECT_EQ(platform.TakeModalRuns(), std::vector<int>{IDD_README});
    EXPECT_EQ(rows, static_cast<int>(ReadMeLines().size()));
    app.m_pMainWnd = nullptr;
}

}  // namespace
