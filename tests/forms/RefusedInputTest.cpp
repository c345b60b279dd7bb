// A command that computes and shows a result computes nothing when the form's read refuses a
// field: the message shows, the focus goes to the field, and every result shown stays as it was.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/SimulationDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "support/TestPlatform.h"

namespace {

constexpr const char* kNotAnInteger = "Please enter an integer.";
constexpr const char* kOutOfRange = "Please enter an integer between 1 and 100.";

// The texts of the controls that show a result, in the main form and the simulation window.
std::map<int, std::string> ShownResults(const CMorvaneDlg& dlg) {
    std::map<int, std::string> shown;
    for (int id : {IDC_LEVEL_MINUS2, IDC_LEVEL_MINUS1, IDC_LEVEL_CURRENT, IDC_LEVEL_PLUS1,
                   IDC_LEVEL_PLUS2, IDC_MANA_MINUS2, IDC_MANA_MINUS1, IDC_MANA_CURRENT,
                   IDC_MANA_PLUS1, IDC_MANA_PLUS2, IDC_RATIO1, IDC_RATIO2, IDC_VERDICT}) {
        shown[id] = dlg.GetDlgItemText(id);
    }
    if (dlg.m_pSimDlg != nullptr) {
        const CSimulationDlg& window = *dlg.m_pSimDlg;
        for (int id :
             {IDC_NUMBER_OF_ATTACKS, IDC_TOTAL_DAMAGE, IDC_PRIMARY_DAMAGE, IDC_SECONDARY_DAMAGE}) {
            shown[-id] = window.GetDlgItemText(id);
        }
        const Control* log = window.FindControl(IDC_LOG);
        shown[-IDC_LOG] = std::to_string(log->RowCount()) + " rows, last " +
                          (log->RowCount() > 0 ? log->RowText(log->RowCount() - 1) : "");
    }
    return shown;
}

struct Command {
    std::string_view name;
    // Fills the form and shows a first result, then changes an input the result depends on.
    std::function<void(CMorvaneDlg&, TestPlatform&)> showThenChange;
    std::function<void(CMorvaneDlg&)> run;
};

struct Refusal {
    std::string_view name;
    int id;
    const char* text;
    const char* message;
};

class RefusedInputTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }
    TestPlatform platform;
    CMorvaneDlg dlg;
};

const Command kCommands[] = {
    {"Simulate!",
     [](CMorvaneDlg& dlg, TestPlatform& platform) {
         dlg.SelectEntry(IDC_CLASS, kWarrior);
         dlg.TypeText(IDC_RIGHT_DAMAGE, "12");
         dlg.TypeText(IDC_RIGHT_DELAY, "30");
         dlg.Click(IDC_SIMULATE);
         dlg.TypeText(IDC_MINUTES, "10");
         platform.now += 1;  // a new run would draw from a new seed
     },
     [](CMorvaneDlg& dlg) { dlg.Click(IDC_SIMULATE); }},
    {"Calculate mana",
     [](CMorvaneDlg& dlg, TestPlatform&) {
         dlg.SelectEntry(IDC_CLASS, kEnchanter);
         dlg.PasteText(IDC_TOTAL_STAT, "150");
         dlg.PasteText(IDC_MANA_ITEMS, "20");
         dlg.Click(IDC_CALCULATE_MANA);
         dlg.PasteText(IDC_TOTAL_STAT, "200");
     },
     [](CMorvaneDlg& dlg) { dlg.Click(IDC_CALCULATE_MANA); }},
    {"Calculate compare",
     [](CMorvaneDlg& dlg, TestPlatform&) {
         dlg.TypeText(IDC_DAMAGE1, "10");
         dlg.TypeText(IDC_DELAY1, "20");
         dlg.TypeText(IDC_DAMAGE2, "12");
         dlg.TypeText(IDC_DELAY2, "30");
         dlg.Click(IDC_CALCULATE_COMPARE);
         dlg.TypeText(IDC_DAMAGE1, "40");
     },
     [](CMorvaneDlg& dlg) { dlg.Click(IDC_CALCULATE_COMPARE); }},
};

// Each refused field comes after the changed input in the exchange order, so a command that
// went on would compute from the changed input.
const Refusal kRefusals[] = {
    {"an empty right-hand damage", IDC_RIGHT_DAMAGE, "", kNotAnInteger},
    {"a chance to hit of 0", IDC_CHANCE_TO_HIT, "0", kOutOfRange},
};

TEST(RefusedInputCommandsTest, ComputeNothingAfterARefusedRead) {
    for (const Command& command : kCommands) {
        for (const Refusal& refusal : kRefusals) {
            SCOPED_TRACE(std::string(command.name) + " with " + std::string(refusal.name));
            TestPlatform rowPlatform;
            CMorvaneDlg form;
            ASSERT_TRUE(form.Create());
            command.showThenChange(form, rowPlatform);
            EXPECT_TRUE(rowPlatform.TakeMessageBoxes().empty());
            const std::map<int, std::string> before = ShownResults(form);
            CSimulationDlg* const window = form.m_pSimDlg;
            const CMorvaneDlg::StudiedFight* const fight = form.LastFight();
            const CMorvaneDlg::StudiedFight studied = fight ? *fight : CMorvaneDlg::StudiedFight{};

            form.EnableControl(refusal.id, true);
            form.PasteText(refusal.id, refusal.text);
            command.run(form);

            const auto boxes = rowPlatform.TakeMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, refusal.message);
            EXPECT_EQ(form.FocusId(), refusal.id);
            EXPECT_EQ(form.GetDlgItemText(refusal.id), refusal.text);
            EXPECT_EQ(ShownResults(form), before);
            EXPECT_EQ(form.m_pSimDlg, window);
            if (fight != nullptr) {
                ASSERT_NE(form.LastFight(), nullptr);
                EXPECT_EQ(form.LastFight()->input.minutes, studied.input.minutes);
                EXPECT_EQ(form.LastFight()->seed, studied.seed);
            }
        }
    }
}

TEST_F(RefusedInputTest, AFirstSimulateWithARefusedFieldOpensNoWindow) {
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    dlg.TypeText(IDC_RIGHT_DELAY, "30");
    dlg.PasteText(IDC_RIGHT_DAMAGE, "");
    dlg.Click(IDC_SIMULATE);
    ASSERT_EQ(platform.TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(dlg.m_pSimDlg, nullptr);
    EXPECT_EQ(dlg.LastFight(), nullptr);
}

// The level still steps and the class still sets its caps; the mana table, emptied by the
// class's rules, is not filled again from the refused form, and both reads say why.
TEST_F(RefusedInputTest, ALevelStepStillStepsButRecalculatesNoManaFromARefusedForm) {
    dlg.SelectEntry(IDC_CLASS, kEnchanter);
    dlg.PasteText(IDC_TOTAL_STAT, "150");
    dlg.Click(IDC_CALCULATE_MANA);
    ASSERT_EQ(dlg.GetDlgItemText(IDC_MANA_CURRENT), "800");
    dlg.PasteText(IDC_CHANCE_TO_HIT, "0");

    dlg.StepSpin(IDC_LEVEL_SPIN, +1);

    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);  // the step's read and the recalculation's
    EXPECT_EQ(boxes[0].text, kOutOfRange);
    EXPECT_EQ(boxes[1].text, kOutOfRange);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEVEL), "26");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_CAP5), "135");
    EXPECT_EQ(dlg.FocusId(), IDC_CHANCE_TO_HIT);
    for (int id : {IDC_LEVEL_CURRENT, IDC_MANA_CURRENT, IDC_MANA_PLUS2}) {
        EXPECT_EQ(dlg.GetDlgItemText(id), "") << "cell " << id;
    }
}

// The handlers that do not compute a result go on after the message, as they always have.
TEST_F(RefusedInputTest, TogglesAndClassChoiceGoOnAfterARefusedRead) {
    dlg.SelectEntry(IDC_CLASS, kWarrior);
    dlg.PasteText(IDC_CHANCE_TO_HIT, "0");
    dlg.Click(IDC_DUAL_WIELD);
    ASSERT_EQ(platform.TakeMessageBoxes().size(), 1u);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "130");

    dlg.SelectEntry(IDC_CLASS, kRogue);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_CAP), "Cap: 130");
}

}  // namespace
