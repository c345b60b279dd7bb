#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MorvaneApp.h"
#include "forms/MorvaneDlg.h"
#include "forms/ReadMeText.h"
#include "forms/templates/Resource.h"
#include "support/TestPlatform.h"

namespace {

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    std::vector<std::string> OpenReadMe(void (*open)(CMorvaneDlg&)) {
        std::vector<std::string> rows;
        platform.WhenModal(IDD_README, [&](CDialog& readMe) {
            const Control& list = *readMe.FindControl(IDC_README_LIST);
            for (int i = 0; i < list.RowCount(); ++i) {
                rows.push_back(list.RowText(i));
            }
            EXPECT_TRUE(list.Has(kNoSelection));
            readMe.ClickRow(IDC_README_LIST, 3);
            EXPECT_EQ(list.curSel, -1);
            readMe.PressEnter();
        });
        open(dlg);
        return rows;
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(HelpTest, ReadMeShowsItsRowsInOrderEachTimeItOpens) {
    const auto first = OpenReadMe([](CMorvaneDlg& d) { d.Click(IDC_README); });
    const auto second = OpenReadMe([](CMorvaneDlg& d) { d.Click(IDC_README); });
    ASSERT_EQ(first.size(), 116u);
    EXPECT_EQ(second, first);
    const std::pair<int, std::string> exact[] = {
        {1, "Morvane Version 2.1 By Harvel - Kestrin Server"},
        {2, ""},
        {3, "Disclaimer: If this program tells you your level 5 monk can"},
        {4, "solo a sand giant, and you die trying, it's not my fault!"},
        {9, "Parts of the Program"},
        {11, "NEW! - Weapon Picker - Don't remember the delay on your Dragoon Dirk?"},
        {12, "Just hit the PICK buttons that are between the delay and damage fields."},
        {24, "Updated - Skill Cap - Gaining 5 points per level in a skill is the normal"},
        {30, "Updated - Mana Calculation - This is pretty straight foward as in the pervious"},
        {37, "Updated - Weapon Compare - Enter your damage and delay values and hit calculate."},
        {42, "Dual Wield and Double Attack - If your class gains these skills"},
        {46, "NEW (practically)! - Simulation - This has been upgraded since version 2.0a, it"},
        {54, "Notice since it is now time-based, weapon delay counts!"},
        {56, "Chance to Hit and Damage Multiplier, what are these?"},
        {84, "Here are the other factors that are NOT considered are the simulation:"},
        {85, " - Character Strength"},
        {91, " - Lag :)"},
        {100, ContactAddress()},
        {102, "Known Problems/Bugs:"},
        {109, "Thanks for trying out Morvane! And... Good Hunting."},
        {111, "Harvel - Kestrin Server"},
        {112, ""},
        {113, ""},
    };
    for (const auto& [row, text] : exact) {
        EXPECT_EQ(first[row - 1], text) << "row " << row;
    }
    for (int row : {8, 10, 23, 29, 36, 41, 45, 55, 69, 74, 79, 83, 92, 95, 99, 101, 108, 110}) {
        EXPECT_EQ(first[row - 1], "") << "row " << row;
    }
    for (int row = 86; row <= 90; ++row) {
        EXPECT_EQ(first[row - 1].rfind(" - ", 0), 0u) << "row " << row;
    }
    for (int row = 103; row <= 107; ++row) {
        EXPECT_EQ(first[row - 1].front(), ' ') << "row " << row;
    }
    EXPECT_NE(first[6].find(ContactAddress()), std::string::npos);
}

TEST_F(HelpTest, HelpKeyOpensTheReadMe) {
    CMorvaneApp app;
    app.m_pMainWnd = &dlg;
    const auto rows = OpenReadMe([](CMorvaneDlg& d) { d.PressHelp(); });
    EXPECT_EQ(rows.size(), 116u);
    app.m_pMainWnd = nullptr;
}

TEST_F(HelpTest, MailButtonHandsTheLinkToTheDesktopAndSaysNothing) {
    platform.openUrlResult = false;  // no mail program
    dlg.Click(IDC_EMAIL);
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{"mailto:" + ContactAddress()});
}

TEST_F(HelpTest, AboutButtonOpensTheAboutBox) {
    platform.WhenModal(IDD_ABOUTBOX, [](CDialog& about) { about.Click(IDOK); });
    dlg.Click(IDC_ABOUT);
    EXPECT_EQ(platform.TakeModalRuns(), std::vector<int>{IDD_ABOUTBOX});
}

}  // namespace
