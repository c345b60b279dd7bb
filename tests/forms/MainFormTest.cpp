/*
 * Checks the main form as a whole: its opening state, the reading of its fields into members, the
 * ways to close it, and what typing does to the weapon picked last. UpdateData(TRUE) reads the
 * fields in a fixed order and stops at the first bad one with a single message, while
 * UpdateData(FALSE) writes the members to the controls. The tests put text into the controls,
 * read, and compare the members, the focus and the message boxes the platform collected. Taking
 * the boxes also empties the collection, so one test step does not count the boxes of the step
 * before. The picked weapon is a global that outlives each form, so the test that sets it resets
 * it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/Levels.h"
#include "support/TestPlatform.h"

namespace {

constexpr std::size_t kControls = 74;  // every control of the main form's template
// Has to match the edits table in the opening test. NoTypedTextBreaksTheForm compares it with the
// edits it finds on the form, so a new edit needs this count changed.
constexpr std::size_t kEdits = 16;

// Each test starts from a fresh form with no class chosen, so the inputs that wait for a class are
// closed.
class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    // Types into an edit whatever its state, as a paste would.
    void Put(int id, const std::string& text) {
        // The edit stays enabled afterwards, so Put does not suit a test that checks enable states
        // later.
        dlg.EnableControl(id, true);
        dlg.PasteText(id, text);
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

TEST_F(MainFormTest, OpensInItsOpeningState) {
    EXPECT_EQ(dlg.GetWindowText(), "Morvane 2.1");
    EXPECT_EQ(dlg.Controls().size(), kControls);
    EXPECT_EQ(dlg.m_comboClass.GetCurSel(), kNoClass);
    EXPECT_EQ(dlg.FindControl(IDC_CLASS)->rows,
              (std::vector<std::string>{"Bard", "Cleric", "Druid", "Enchanter", "Magician", "Monk",
                                        "Necromancer", "Paladin", "Ranger", "Rogue", "Shadowknight",
                                        "Shaman", "Warrior", "Wizard"}));
    EXPECT_EQ(dlg.FocusId(), IDC_CLASS);
    // The level is held in three places that must agree: the text on screen, the member and the
    // position of the spin.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "25");
    EXPECT_EQ(dlg.m_strLevel, "25");
    EXPECT_EQ(dlg.m_spinLevel.GetPos(), kOpeningLevel);
    EXPECT_EQ(dlg.FindControl(IDC_LEVEL_SPIN)->lower, kLowestLevel);
    EXPECT_EQ(dlg.FindControl(IDC_LEVEL_SPIN)->upper, kHighestLevel);
    // 5 * 25 + 5 = 130, and four fifths of that is 104.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "130");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP4), "104");
    EXPECT_EQ(dlg.m_pSimDlg, nullptr);

    // The eleven inputs that wait for a class.
    const std::set<int> disabled = {IDC_DOUBLE_ATTACK,    IDC_DOUBLE_ATTACK_SKILL, IDC_DUAL_WIELD,
                                    IDC_DUAL_WIELD_SKILL, IDC_TOTAL_STAT,          IDC_MANA_ITEMS,
                                    IDC_CALCULATE_MANA,   IDC_RIGHT_DAMAGE,        IDC_RIGHT_DELAY,
                                    IDC_LEFT_DAMAGE,      IDC_LEFT_DELAY};
    // Works both ways: a control outside the set must be enabled, so an input closed by mistake
    // fails here too.
    for (const Control& c : dlg.Controls()) {
        EXPECT_EQ(c.enabled, disabled.count(c.id) == 0) << "control " << c.id;
    }

    const std::pair<int, const char*> edits[] = {
        {IDC_CHANCE_TO_HIT, "55"},    {IDC_MINUTES, "2"},     {IDC_SECONDS, "0"},
        {IDC_DAMAGE_MULTIPLIER, "2"}, {IDC_TOTAL_STAT, "0"},  {IDC_MANA_ITEMS, "0"},
        {IDC_RIGHT_DAMAGE, "0"},      {IDC_RIGHT_DELAY, "0"}, {IDC_LEFT_DAMAGE, "0"},
        {IDC_LEFT_DELAY, "0"},        {IDC_DAMAGE1, "0"},     {IDC_DELAY1, "0"},
        {IDC_DAMAGE2, "0"},           {IDC_DELAY2, "0"},      {IDC_DOUBLE_ATTACK_SKILL, "0"},
        {IDC_DUAL_WIELD_SKILL, "0"}};
    for (const auto& [id, text] : edits) {
        EXPECT_EQ(dlg.GetDlgItemText(id), text) << "edit " << id;
    }
    // Results start blank, not as 0, since nothing has been computed yet.
    for (int id : {IDC_STAT_LABEL, IDC_LEVEL_MINUS2, IDC_LEVEL_MINUS1, IDC_LEVEL_CURRENT,
                   IDC_LEVEL_PLUS1, IDC_LEVEL_PLUS2, IDC_MANA_MINUS2, IDC_MANA_MINUS1,
                   IDC_MANA_CURRENT, IDC_MANA_PLUS1, IDC_MANA_PLUS2, IDC_RATIO1, IDC_RATIO2,
                   IDC_VERDICT, IDC_DOUBLE_ATTACK_CAP, IDC_DUAL_WIELD_CAP}) {
        EXPECT_EQ(dlg.GetDlgItemText(id), "") << "text cell " << id;
    }
    for (int id : {IDC_DOUBLE_ATTACK, IDC_DUAL_WIELD, IDC_SHOW_TIME}) {
        EXPECT_EQ(dlg.FindControl(id)->check, 0) << "check box " << id;
    }
    // "Simulate!" is the last default-styled button, so Enter in an edit simulates.
    EXPECT_EQ(dlg.DefaultButtonId(), IDC_SIMULATE);
}

// The total stat is read before the right delay, and both before the chance to hit. The bad "12a"
// therefore stops the read before it reaches the 31 or the 500, and the 500 raises no second
// message. Nothing of "12a" is stored, not even the 12.
TEST_F(MainFormTest, ReadReportsTheFirstBadFieldOnlyAndKeepsWhatItReadBefore) {
    Put(IDC_RIGHT_DELAY, "31");  // after the total stat in the exchange order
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
    // The 500 is still in its edit and still goes unreported, because the first damage is read
    // before the chance to hit.
    Put(IDC_DAMAGE1, "x");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    platform.TakeMessageBoxes();
    EXPECT_EQ(dlg.m_nTotalStat, 40);
    EXPECT_EQ(dlg.m_nRightDelay, 31);
    EXPECT_EQ(dlg.m_nChanceToHit, 55);
}

// The range is checked after the value is stored, so a refused 101 stays in the member. Code that
// runs after a failed read cannot count on a chance between 1 and 100.
TEST_F(MainFormTest, ChanceToHitMustLieBetweenOneAndHundred) {
    struct Row {
        std::string_view name;
        const char* text;
        int value;
        bool accepted;
    };
    const Row rows[] = {
        {"below the range", "0", 0, false},
        {"the lowest", "1", 1, true},
        {"the highest", "100", 100, true},
        {"above the range", "101", 101, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Put(IDC_CHANCE_TO_HIT, row.text);
        Put(IDC_MINUTES, "9");  // after the range check in the exchange order
        // Set back on each pass, so that 9 or 2 afterwards tells whether the read went on past the
        // range check.
        dlg.m_nMinutes = 2;
        // Comparing with FALSE makes the result a bool, so it can be matched with accepted
        // whichever nonzero value means success.
        EXPECT_EQ(dlg.UpdateData(TRUE) != FALSE, row.accepted);
        EXPECT_EQ(dlg.m_nChanceToHit, row.value) << "the value read stays";
        EXPECT_EQ(dlg.m_nMinutes, row.accepted ? 9 : 2);
        const auto boxes = platform.TakeMessageBoxes();
        if (!row.accepted) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Please enter an integer between 1 and 100.");
            EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(dlg.FocusId(), IDC_CHANCE_TO_HIT);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

// The read puts no lower limit on the minutes, so code that uses them has to cope with a negative
// number.
TEST_F(MainFormTest, NegativeMinutesReadAsTyped) {
    Put(IDC_MINUTES, "-5");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_nMinutes, -5);
}

// Exit reads the form first, and a bad field keeps the window open with the focus on that field.
// Escape then closes it with "two" still in the edit, which shows that this way out does not
// depend on a read.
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

// Spaces around the number are accepted: " 3 " reads as 3.
TEST_F(MainFormTest, ExitClosesWithOkAfterAGoodRead) {
    dlg.PasteText(IDC_MINUTES, " 3 ");
    dlg.Click(IDOK);
    EXPECT_TRUE(dlg.IsModalEnded());
    EXPECT_EQ(dlg.ModalResult(), IDOK);
    EXPECT_EQ(dlg.m_nMinutes, 3);
}

// A read would have raised a message about "bad", so the empty list of boxes shows that the close
// box does not read.
TEST_F(MainFormTest, CloseBoxAndSystemMenuCloseCancel) {
    dlg.PasteText(IDC_MINUTES, "bad");
    dlg.PressCloseBox();
    EXPECT_EQ(dlg.ModalResult(), IDCANCEL);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());
}

// Typing in either right-hand edit clears the damage, delay and hands of the picked weapon
// together, since the numbers on the form are then no longer the picked ones. The form's own write
// must not do so, or a pick would wipe itself while it fills the edits.
TEST_F(MainFormTest, OnlyTheUsersEditingOfTheRightHandClearsThePickedWeapon) {
    for (int id : {IDC_RIGHT_DAMAGE, IDC_RIGHT_DELAY}) {
        g_pickedWeapon = PickedWeapon{6, 30, 2};
        dlg.m_nRightDamage = 14;
        dlg.m_nRightDelay = 40;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.GetDlgItemText(id), id == IDC_RIGHT_DAMAGE ? "14" : "40");
        EXPECT_EQ(g_pickedWeapon.hands, 2) << "a write of the form reached the handler";

        // Without a class the right-hand edits are closed, so this one is opened before the
        // typing.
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
    // The global lives as long as the test program, so a weapon left here would reach the tests
    // that run later.
    g_pickedWeapon = PickedWeapon{};
}

// The texts need not be readable as numbers. What counts is that a read leaves them in the edit
// unchanged and that the form can still write itself afterwards.
TEST_F(MainFormTest, NoTypedTextBreaksTheForm) {
    struct Row {
        std::string_view name;
        std::string text;
    };
    // The control bytes are given with their length, 5, because a string built from the bare
    // literal would end at its leading zero byte. The number in the UTF-8 row is one below the
    // lowest 32-bit integer, -2147483648.
    const Row rows[] = {
        {"a long number", std::string(100000, '7')},
        {"a long word", std::string(100000, 'x')},
        {"control bytes and bytes that are no UTF-8", std::string("\0\x01\x7f\xff\xfe", 5)},
        {"UTF-8 and a number below the 32-bit range", "\xE2\x82\xAC\xF0\x9F\x97\xA1 -2147483649"},
        {"format directives", "%s%n%d"},
        {"TABs", "\t\t"},
    };
    // Collected from the form itself, not listed by id, so that an added edit cannot be left out
    // unnoticed.
    std::vector<int> edits;
    for (const Control& c : dlg.Controls()) {
        if (c.IsEdit()) {
            edits.push_back(c.id);
        }
    }
    ASSERT_EQ(edits.size(), kEdits);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (int id : edits) {
            Put(id, row.text);
            // The result is not checked, because most of these texts make the read fail. The boxes
            // this raises are dropped on the next line.
            dlg.UpdateData(TRUE);
            platform.TakeMessageBoxes();
            EXPECT_EQ(dlg.GetDlgItemText(id), row.text) << "edit " << id;
        }
        // Also gives the next row a clean start: until here the edits done so far keep their odd
        // text, and each read meets them again.
        dlg.UpdateData(FALSE);  // every field back into its control, still well-formed
        EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "25");
        EXPECT_EQ(dlg.Controls().size(), kControls);
    }
}

}  // namespace
