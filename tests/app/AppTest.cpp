#include <gtest/gtest.h>

#include <string>

#include "app/MorvaneApp.h"
#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "support/TestPlatform.h"

namespace {

class AppTest : public ::testing::Test {
  protected:
    TestPlatform platform;
};

TEST_F(AppTest, SystemMenuEndsWithTheAboutEntryThatOpensTheAboutBox) {
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());
    const auto& items = dlg.GetSystemMenu(FALSE)->Items();
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_EQ(items.back().text, "&About Morvane...");
    EXPECT_EQ(items.back().id, 16u);

    std::string lastLine;
    int opened = 0;
    platform.WhenModal(IDD_ABOUTBOX, [&](CDialog& about) {
        ++opened;
        EXPECT_EQ(about.GetWindowText(), "About Morvane");
        lastLine = about.Controls().back().text;
        about.PressEnter();  // "OK" is the default button
    });
    dlg.ChooseSystemCommand(16);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(lastLine,
              "If you notice any errors in this program, please mail me at " + ContactAddress());

    dlg.Click(IDC_ABOUT);  // the form's button opens the same box
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(platform.TakeModalRuns(), (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
    EXPECT_FALSE(dlg.IsModalEnded());
}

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

}  // namespace
