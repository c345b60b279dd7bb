#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/templates/Resource.h"
#include "support/TestPlatform.h"

namespace {

class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    // Types into an edit whatever its state, as a paste would.
    void Put(int id, const std::string& text) {
        dlg.EnableControl(id, true);
        dlg.PasteText(id, text);
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(MainFormTest, OpensInItsOpeningState) {
    EXPECT_EQ(dlg.GetWindowText(), "Morvane 2.1");
    EXPECT_EQ(dlg.Controls().size(), 74u);
    EXPECT_EQ(dlg.m_comboClass.GetCurSel(), -1);
    EXPECT_EQ(dlg.FindControl(IDC_CLASS)->rows,
              (std::vector<std::string>{"Bard", "Cleric", "Druid", "Enchanter", "Magician", "Monk",
                                        "Necromancer", "Paladin", "Ranger", "Rogue", "Shadowknight",
                                        "Shaman", "Warrior", "Wizard"}));
    EXPECT_EQ(dlg.FocusId(), IDC_CLASS);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "25");
    EXPECT_EQ(dlg.m_strLevel, "25");
    EXPECT_EQ(dlg.m_spinLevel.GetPos(), 25);
    EXPECT_EQ(dlg.FindControl(IDC_LEVEL_SPIN)->lower, 1);
    EXPECT_EQ(dlg.FindControl(IDC_LEVEL_SPIN)->upper, 50);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "130");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "104");
    EXPECT_EQ(dlg.m_pSimDlg, nullptr);

    const std::set<int> disabled = {1040, 1041, 1042, 1043, 1003, 1007,
                                    1021, 1023, 1024, 1025, 1026};
    for (const Control& c : dlg.Controls()) {
        EXPECT_EQ(c.enabled, disabled.count(c.id) == 0) << "control " << c.id;
    }

    const std::pair<int, const char*> edits[] = {
        {1050, "55"}, {1052, "2"}, {1054, "0"}, {1067, "2"}, {1003, "0"}, {1007, "0"},
        {1023, "0"},  {1024, "0"}, {1025, "0"}, {1026, "0"}, {1027, "0"}, {1028, "0"},
        {1031, "0"},  {1032, "0"}, {1041, "0"}, {1043, "0"}};
    for (const auto& [id, text] : edits) {
        EXPECT_EQ(dlg.GetDlgItemText(id), text) << "edit " << id;
    }
    for (int id : {1002, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1019, 1020, 1035, 1036,
                   1037, 1063, 1064}) {
        EXPECT_EQ(dlg.GetDlgItemText(id), "") << "text cell " << id;
    }
    for (int id : {1040, 1042, 1070}) {
        EXPECT_EQ(dlg.FindControl(id)->check, 0) << "check box " << id;
    }
    // "Simulate!" is the last default-styled button, so Enter in an edit simulates.
    EXPECT_EQ(dlg.DefaultButtonId(), IDC_SIMULATE);
}

TEST_F(MainFormTest, ReadReportsTheFirstBadFieldOnlyAndKeepsWhatItReadBefore) {
    Put(IDC_RIGHT_DELAY, "31");  // after 1003 in the exchange order
    Put(IDC_TOTAL_STAT, "12a");
    Put(IDC_CHANCE_TO_HIT, "500");
    dlg.m_nChanceToHit = 55;

    EXPECT_FALSE(dlg.UpdateData(TRUE));
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes[0].caption, "Morvane");
    EXPECT_EQ(dlg.FocusId(), IDC_TOTAL_STAT);
    EXPECT_EQ(dlg.m_nTotalStat, 0);
    EXPECT_EQ(dlg.m_nRightDelay, 0);
    EXPECT_EQ(dlg.m_nChanceToHit, 55);

    // Fields before the failure keep their new values.
    Put(IDC_TOTAL_STAT, "40");
    Put(IDC_DAMAGE1, "x");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    platform.TakeMessageBoxes();
    EXPECT_EQ(dlg.m_nTotalStat, 40);
    EXPECT_EQ(dlg.m_nRightDelay, 31);
    EXPECT_EQ(dlg.m_nChanceToHit, 55);
}

TEST_F(MainFormTest, ChanceToHitMustLieBetweenOneAndHundred) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"0", false}, {"1", true}, {"100", true}, {"101", false}};
    for (const auto& c : cases) {
        Put(IDC_CHANCE_TO_HIT, c.text);
        Put(IDC_MINUTES, "9");  // after the range check in the exchange order
        dlg.m_nMinutes = 2;
        EXPECT_EQ(dlg.UpdateData(TRUE) != FALSE, c.accepted) << c.text;
        EXPECT_EQ(dlg.m_nChanceToHit, std::stoi(c.text)) << "the value stays: " << c.text;
        EXPECT_EQ(dlg.m_nMinutes, c.accepted ? 9 : 2) << c.text;
        const auto boxes = platform.TakeMessageBoxes();
        if (!c.accepted) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Please enter an integer between 1 and 100.");
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(dlg.FocusId(), IDC_CHANCE_TO_HIT);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(MainFormTest, NegativeMinutesReadAsTyped) {
    Put(IDC_MINUTES, "-5");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nMinutes, -5);
}

TEST_F(MainFormTest, ExitNeedsAGoodReadButEscapeAndTheCloseBoxDoNot) {
    dlg.PasteText(IDC_MINUTES, "two");
    dlg.Click(IDOK);
    EXPECT_FALSE(dlg.IsModalEnded());
    ASSERT_EQ(platform.TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(dlg.FocusId(), IDC_MINUTES);

    dlg.PressEscape();
    EXPECT_TRUE(dlg.IsModalEnded());
    EXPECT_EQ(dlg.ModalResult(), IDCANCEL);
}

TEST_F(MainFormTest, ExitClosesWithOkAfterAGoodRead) {
    dlg.PasteText(IDC_MINUTES, " 3 ");
    dlg.Click(IDOK);
    EXPECT_TRUE(dlg.IsModalEnded());
    EXPECT_EQ(dlg.ModalResult(), IDOK);
    EXPECT_EQ(dlg.m_nMinutes, 3);
}

TEST_F(MainFormTest, CloseBoxAndSystemMenuCloseCancel) {
    dlg.PasteText(IDC_MINUTES, "bad");
    dlg.PressCloseBox();
    EXPECT_EQ(dlg.ModalResult(), IDCANCEL);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

TEST_F(MainFormTest, OnlyTheUsersEditingOfTheRightHandClearsThePickedWeapon) {
    for (int id : {IDC_RIGHT_DAMAGE, IDC_RIGHT_DELAY}) {
        g_pickedWeapon = PickedWeapon{6, 30, 2};
        dlg.m_nRightDamage = 14;
        dlg.m_nRightDelay = 40;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.GetDlgItemText(id), id == IDC_RIGHT_DAMAGE ? "14" : "40");
        EXPECT_EQ(g_pickedWeapon.hands, 2) << "a write of the form reached the handler";

        dlg.EnableControl(id, true);
        dlg.TypeText(id, "5");
        EXPECT_EQ(g_pickedWeapon.damage, 0) << id;
        EXPECT_EQ(g_pickedWeapon.delay, 0) << id;
        EXPECT_EQ(g_pickedWeapon.hands, 0) << id;
    }
    // Other edits leave it alone.
    g_pickedWeapon = PickedWeapon{6, 30, 2};
    Put(IDC_LEFT_DAMAGE, "8");
    EXPECT_EQ(g_pickedWeapon.hands, 2);
    g_pickedWeapon = PickedWeapon{};
}

TEST_F(MainFormTest, NoTypedTextBreaksTheForm) {
    const std::vector<std::string> texts = {
        std::string(100000, '7'),
        std::string(100000, 'x'),
        std::string("\0\x01\x7f\xff\xfe", 5),
        "\xE2\x82\xAC\xF0\x9F\x97\xA1 -2147483649",
        "%s%n%d",
        "\t\t",
    };
    std::vector<int> edits;
    for (const Control& c : dlg.Controls()) {
        if (c.IsEdit()) {
            edits.push_back(c.id);
        }
    }
    ASSERT_EQ(edits.size(), 16u);
    for (const std::string& text : texts) {
        for (int id : edits) {
            Put(id, text);
            dlg.UpdateData(TRUE);
            platform.TakeMessageBoxes();
            EXPECT_EQ(dlg.GetDlgItemText(id), text);
        }
        dlg.UpdateData(FALSE);  // every field back into its control, still well-formed
        EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "25");
        EXPECT_EQ(dlg.Controls().size(), 74u);
    }
}

}  // namespace
