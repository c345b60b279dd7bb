// The main form's help: the Read Me window, the mail link, and the About box from the
// system menu and from its button.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/templates/Resource.h"
#include "support/TestPlatform.h"

namespace {

constexpr std::size_t kReadMeRows = 116;

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create()); }

    // Clicks "Read Me" and gives the rows its window shows.
    std::vector<std::string> OpenReadMe() {
        std::vector<std::string> rows;
        platform.WhenModal(IDD_README, [&](CDialog& readMe) {
            const Control& list = *readMe.FindControl(IDC_README_LIST);
            for (int i = 0; i < list.RowCount(); ++i) {
                rows.push_back(list.RowText(i));
            }
            EXPECT_TRUE(list.Has(kNoSelection));
            readMe.ClickRow(IDC_README_LIST, 3);
            EXPECT_EQ(list.curSel, -1);  // rows cannot be selected
            readMe.PressEnter();
        });
        dlg.Click(IDC_README);
        return rows;
    }

    TestPlatform platform;
    CMorvaneDlg dlg;
};

// The Read Me's text is reached with Tab, and the keys go through every row of it.
TEST_F(HelpTest, ReadMeTextIsReachedAndReadWithTheKeys) {
    std::vector<int> current;
    int top = -1;
    int shown = 0;
    platform.WhenModal(IDD_README, [&](CDialog& readMe) {
        const Control& list = *readMe.FindControl(IDC_README_LIST);
        EXPECT_EQ(readMe.FocusId(), IDOK);
        readMe.PressTab();
        EXPECT_EQ(readMe.FocusId(), IDC_README_LIST);
        for (NavigationKey key : {NavigationKey::Down, NavigationKey::Down, NavigationKey::PageDown,
                                  NavigationKey::End}) {
            readMe.PressKey(key);
            current.push_back(list.caretRow);
        }
        top = list.topRow;
        shown = list.VisibleRows();
        readMe.PressEnter();
    });
    dlg.Click(IDC_README);
    const int last = static_cast<int>(kReadMeRows) - 1;
    EXPECT_EQ(current, (std::vector<int>{0, 1, 1 + shown - 1, last}));
    EXPECT_EQ(top, last - shown + 1);
}

// Rows are counted from 1, as the Read Me's description counts them.
TEST_F(HelpTest, ReadMeShowsItsRowsInOrderEachTimeItOpens) {
    const auto rows = OpenReadMe();
    const auto again = OpenReadMe();
    ASSERT_EQ(rows.size(), kReadMeRows);
    EXPECT_EQ(again, rows);  // filled afresh, not appended to
    const auto row = [&](int number) { return rows[number - 1]; };

    // The rows quoted word for word; the others' wording is free within their content.
    struct Quoted {
        std::string_view name;
        int row;
        std::string text;
    };
    const Quoted quoted[] = {
        {"title", 1, "Morvane Version 2.1 By Harvel - Kestrin Server"},
        {"disclaimer", 3, "Disclaimer: If this program tells you your level 5 monk can"},
        {"disclaimer, second row", 4, "solo a sand giant, and you die trying, it's not my fault!"},
        {"parts heading", 9, "Parts of the Program"},
        {"weapon picker", 11,
         "NEW! - Weapon Picker - Don't remember the delay on your Dragoon Dirk?"},
        {"weapon picker, second row", 12,
         "Just hit the PICK buttons that are between the delay and damage fields."},
        {"skill caps", 24,
         "Updated - Skill Cap - Gaining 5 points per level in a skill is the normal"},
        {"mana", 30,
         "Updated - Mana Calculation - This is pretty straight foward as in the pervious"},
        {"weapon compare", 37,
         "Updated - Weapon Compare - Enter your damage and delay values and hit calculate."},
        {"skills", 42, "Dual Wield and Double Attack - If your class gains these skills"},
        {"simulation", 46,
         "NEW (practically)! - Simulation - This has been upgraded since version 2.0a, it"},
        {"simulation, last row", 54, "Notice since it is now time-based, weapon delay counts!"},
        {"chance to hit and multiplier", 56,
         "Chance to Hit and Damage Multiplier, what are these?"},
        {"factors not considered", 84,
         "Here are the other factors that are NOT considered are the simulation:"},
        {"first factor", 85, " - Character Strength"},
        {"last factor", 91, " - Lag :)"},
        {"the contact address alone", 100, ContactAddress()},
        {"known problems", 102, "Known Problems/Bugs:"},
        {"thanks", 109, "Thanks for trying out Morvane! And... Good Hunting."},
        {"signature", 111, "Harvel - Kestrin Server"},
    };
    for (const Quoted& q : quoted) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(row(q.row), q.text);
    }

    for (int number :
         {2, 8, 10, 23, 29, 36, 41, 45, 55, 69, 74, 79, 83, 92, 95, 99, 101, 108, 110, 112, 113}) {
        EXPECT_EQ(row(number), "") << "blank row " << number;
    }

    struct Block {
        std::string_view name;
        int first;
        int last;
        std::string_view start;
    };
    const Block blocks[] = {
        {"factors not considered, as bullets", 85, 91, " - "},
        {"known problems, indented", 103, 107, " "},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.name);
        for (int number = block.first; number <= block.last; ++number) {
            EXPECT_EQ(row(number).rfind(block.start, 0), 0u) << "row " << number;
        }
    }

    // The disclaimer ends with an invitation to mail corrections to the author.
    EXPECT_NE(row(7).find(ContactAddress()), std::string::npos);
}

// The mail button hands the link to the desktop; when no mail program takes it, the user
// learns so and gets the address to write to.
TEST_F(HelpTest, MailButtonOpensTheMailProgramOrShowsTheAddress) {
    platform.openUrlResult = true;
    dlg.Click(IDC_EMAIL);
    EXPECT_TRUE(platform.TakeMessageBoxes().empty());

    platform.openUrlResult = false;
    dlg.Click(IDC_EMAIL);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "No mail program could be started. Write to " + ContactAddress() + ".");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes[0].owner, &dlg);
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>(2, "mailto:" + ContactAddress()));
}

TEST_F(HelpTest, SystemMenuAndAboutButtonOpenTheSameAboutBox) {
    const auto& items = dlg.GetSystemMenu(FALSE)->Items();
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_EQ(items.back().text, "&About Morvane...");
    EXPECT_EQ(items.back().id, IDM_ABOUTBOX);

    std::string lastLine;
    int opened = 0;
    platform.WhenModal(IDD_ABOUTBOX, [&](CDialog& about) {
        ++opened;
        EXPECT_EQ(about.GetWindowText(), "About Morvane");
        lastLine = about.Controls().back().text;
        about.PressEnter();  // "OK" is the default button
    });
    dlg.ChooseSystemCommand(IDM_ABOUTBOX);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(lastLine,
              "If you notice any errors in this program, please mail me at " + ContactAddress());

    dlg.Click(IDC_ABOUT);  // the form's button opens the same box
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(platform.TakeModalRuns(), (std::vector<int>{IDD_ABOUTBOX, IDD_ABOUTBOX}));
    EXPECT_FALSE(dlg.IsModalEnded());
}

}  // namespace
