#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "forms/PickedWeapon.h"
#include "forms/ProgramWeaponFile.h"
#include "forms/WeaponPickerDlg.h"
#include "forms/templates/Resource.h"
#include "rules/ClassRules.h"
#include "rules/WeaponList.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"
#include "support/UnreadableWeaponFiles.h"

#ifndef _WIN32
#include "support/PipeRescue.h"
#endif

namespace fs = std::filesystem;

namespace {

const char* const kList =
    "; test list\n"
    "* 1-Handed Blunt Weapons\n"
    "Bronze Mace, 6, 30, 1\n"
    "Oak Cudgel, 5, 27, 1\n"
    "\n"
    "* 2-Handed Slashing Weapons\n"
    "Iron Greatsword, 14, 45, 2\n"
    "Odd Thing\n"
    "Cursed Knife, -4, 20, 1\n"
    "* Bows\n"
    "Ash Shortbow, 5, 40, 2\n";
// The picker's rows of that list.
enum ListRow : int {
    kBluntHeader,
    kBronzeMace,
    kOakCudgel,
    kSlashingHeader,
    kIronGreatsword,  // two-handed
    kOddThing,        // no numbers
    kCursedKnife,     // negative damage
    kBowsHeader,
    kAshShortbow,  // two-handed
    kListRows,
};

// A folder name beyond ASCII, and beyond any one Windows code page.
const char8_t* const kProgramFolder = u8"Mes \u00e9p\u00e9es \u2013 \u043c\u0435\u0447\u0438";

// Paths reach the kit and its messages as UTF-8.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string CannotReadMessage(const fs::path& file, const std::string& problem) {
    return "Error: the weapon list cannot be read.\n" + Utf8(file) + " " + problem + ".";
}

class PickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_pickedWeapon = PickedWeapon{};
        folder.Write("weapons.dat", kList);
        ASSERT_TRUE(dlg.Create());
        dlg.SelectEntry(IDC_CLASS, kWarrior);  // dual wield from 13
    }
    void TearDown() override { g_pickedWeapon = PickedWeapon{}; }

    // The next picker double-clicks this row.
    void WillPick(int row) {
        platform.WhenModal(IDD_WEAPON_PICKER,
                           [row](CDialog& picker) { picker.DoubleClickRow(IDC_WEAPON_LIST, row); });
    }

    TempFolder folder;
    TestPlatform platform;
    CMorvaneDlg dlg;
};

// The picker opens with the keyboard in the list, on the first weapon row, so Enter and the
// arrows work at once.
TEST_F(PickerTest, PickerListsTheFileWithTheKeyboardOnTheFirstWeapon) {
    int rows = 0;
    std::string mace;
    platform.WhenModal(IDD_WEAPON_PICKER, [&](CDialog& picker) {
        const Control& list = *picker.FindControl(IDC_WEAPON_LIST);
        rows = list.RowCount();
        mace = list.RowText(kBronzeMace);
        EXPECT_EQ(list.tabStops, (std::vector<int>{25, 45, 75}));
        EXPECT_EQ(list.curSel, kBronzeMace);
        EXPECT_EQ(list.topRow, 0);
        EXPECT_EQ(picker.FocusId(), IDC_WEAPON_LIST);
        EXPECT_EQ(picker.GetWindowText(), "Weapons");
        picker.PressEnter();
    });
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(rows, kListRows);
    EXPECT_EQ(mace, "6\t30\t 1\tBronze Mace");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "6");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DELAY1), "30");
}

// Headers before the first weapon: it is selected, and the list scrolls only as far as it
// takes to show it.
TEST_F(PickerTest, AFirstWeaponBelowTheHeadersIsScrolledIntoSight) {
    std::string list;
    for (int header = 0; header < 15; ++header) {
        list += "* Header " + std::to_string(header) + "\n";
    }
    list += "Bronze Mace, 6, 30, 1\nOak Cudgel, 5, 27, 1\n";
    folder.Write("weapons.dat", list);
    platform.WhenModal(IDD_WEAPON_PICKER, [](CDialog& picker) {
        const Control& shown = *picker.FindControl(IDC_WEAPON_LIST);
        EXPECT_EQ(shown.curSel, 15);
        EXPECT_EQ(shown.topRow, 15 - shown.VisibleRows() + 1);
        EXPECT_EQ(picker.FocusId(), IDC_WEAPON_LIST);
        picker.PressEscape();
    });
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(platform.TakeModalRuns(), std::vector<int>{IDD_WEAPON_PICKER});
}

TEST_F(PickerTest, RightHandPickFillsTheRightHandOnly) {
    dlg.Click(IDC_DUAL_WIELD);
    dlg.m_bDualWield = 1;
    WillPick(kBronzeMace);
    dlg.Click(IDC_PICK_RIGHT);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "6");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "30");
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 1);  // Dual Wield not touched
    // The form's write did not count as the user's editing.
    EXPECT_EQ(g_pickedWeapon.damage, 6);
    EXPECT_EQ(g_pickedWeapon.hands, 1);
}

TEST_F(PickerTest, TwoHandedRightHandPickClearsDualWieldAndClosesTheLeftHand) {
    dlg.EnableControl(IDC_LEFT_DAMAGE, true);
    dlg.EnableControl(IDC_LEFT_DELAY, true);
    dlg.EnableControl(IDC_DUAL_WIELD_SKILL, true);
    dlg.m_bDualWield = 1;
    dlg.m_nLeftDamage = 7;
    dlg.m_nLeftDelay = 22;
    dlg.m_nDualWieldSkill = 90;
    dlg.UpdateData(FALSE);
    WillPick(kIronGreatsword);
    dlg.Click(IDC_PICK_RIGHT);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "14");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "45");
    EXPECT_EQ(dlg.m_bDualWield, 0);
    EXPECT_EQ(dlg.FindControl(IDC_DUAL_WIELD)->check, 0);
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DAMAGE));
    EXPECT_FALSE(dlg.IsControlEnabled(IDC_LEFT_DELAY));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "7");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "22");
    EXPECT_TRUE(dlg.IsControlEnabled(IDC_DUAL_WIELD_SKILL));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DUAL_WIELD_SKILL), "90");
    EXPECT_EQ(g_pickedWeapon.hands, 2);
}

TEST_F(PickerTest, TwoHandedLeftHandPickIsRefused) {
    dlg.m_nLeftDamage = 3;
    dlg.m_nLeftDelay = 19;
    WillPick(kAshShortbow);
    dlg.Click(IDC_PICK_LEFT);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You cannot hold a 2h weapon in your left hand.");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "3");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "19");
    EXPECT_EQ(g_pickedWeapon.hands, 2);

    WillPick(kOakCudgel);
    dlg.Click(IDC_PICK_LEFT);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DAMAGE), "5");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LEFT_DELAY), "27");
}

TEST_F(PickerTest, CompareRowsTakeAnyRowAndPickingDoesNotRecompute) {
    dlg.m_strRatio1 = "0.4000";
    dlg.m_strVerdict = "The best weapon is the first one.";
    WillPick(kSlashingHeader);  // a section row: zeros
    dlg.m_nDamage1 = 12;
    dlg.m_nDelay1 = 30;
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DELAY1), "0");
    WillPick(kCursedKnife);
    dlg.Click(IDC_PICK_WEAPON2);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE2), "-4");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DELAY2), "20");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RATIO1), "0.4000");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VERDICT), "The best weapon is the first one.");
    WillPick(kOddThing);  // "(null)" columns: zeros
    dlg.Click(IDC_PICK_WEAPON2);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE2), "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DELAY2), "0");
}

TEST_F(PickerTest, CancelCopiesNothingButStillWritesTheForm) {
    g_pickedWeapon = PickedWeapon{9, 9, 1};
    dlg.TypeText(IDC_DAMAGE1, "77");  // typed, not read
    platform.WhenModal(IDD_WEAPON_PICKER, [](CDialog& picker) { picker.PressEscape(); });
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "0");
    EXPECT_EQ(g_pickedWeapon.damage, 9);
}

TEST_F(PickerTest, EnterPicksTheSelectedRow) {
    platform.WhenModal(IDD_WEAPON_PICKER, [](CDialog& picker) {
        picker.ClickRow(IDC_WEAPON_LIST, kOakCudgel);
        picker.PressEnter();
    });
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "5");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DELAY1), "27");
}

// The list's menu does what a double-click does, under a name that says where the weapon goes:
// the Pick that opened the picker decides; it acts on the row the user chose last.
TEST_F(PickerTest, TheListsMenuPicksTheSelectedRowIntoThePicksTarget) {
    struct Row {
        std::string_view name;
        int pick;
        std::string entry;
        int damage;
        int delay;
    };
    const Row rows[] = {
        {"right hand", IDC_PICK_RIGHT, "Use in &Right Hand", IDC_RIGHT_DAMAGE, IDC_RIGHT_DELAY},
        {"left hand", IDC_PICK_LEFT, "Use in &Left Hand", IDC_LEFT_DAMAGE, IDC_LEFT_DELAY},
        {"first weapon", IDC_PICK_WEAPON1, "Compare as &First Weapon", IDC_DAMAGE1, IDC_DELAY1},
        {"second weapon", IDC_PICK_WEAPON2, "Compare as &Second Weapon", IDC_DAMAGE2, IDC_DELAY2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform.WhenModal(IDD_WEAPON_PICKER, [this](CDialog& picker) {
            platform.menuChoice = 0;
            picker.OpenContextMenu(IDC_WEAPON_LIST);
            EXPECT_FALSE(picker.IsModalEnded());
            picker.ClickRow(IDC_WEAPON_LIST, kOakCudgel);
            platform.menuChoice = ID_PICKER_USE;
            picker.OpenContextMenu(IDC_WEAPON_LIST);
        });
        dlg.Click(row.pick);
        EXPECT_EQ(dlg.GetDlgItemText(row.damage), "5");
        EXPECT_EQ(dlg.GetDlgItemText(row.delay), "27");
        const auto menus = platform.TakePopupMenus();
        ASSERT_EQ(menus.size(), 2u);
        for (const auto& menu : menus) {
            EXPECT_EQ(menu.templateId, IDD_WEAPON_PICKER);
            ASSERT_EQ(menu.items.size(), 1u);
            EXPECT_EQ(menu.items[0].text, row.entry);
            EXPECT_EQ(menu.items[0].id, ID_PICKER_USE);
            EXPECT_TRUE(menu.items[0].enabled);
        }
    }
}

// A jump makes its header the current row and scrolls it to the second row shown, so the next
// Down goes to the section's first weapon.
TEST_F(PickerTest, QuickJumpsGoToTheirHeader) {
    std::string longList;
    for (int section = 0; section < 2; ++section) {
        longList += section == 0 ? "* 1-Handed Slashing Weapons\n" : "* Piercing Weapons\n";
        for (int i = 0; i < 20; ++i) {
            longList += "Blade " + std::to_string(i) + ", 5, 20, 1\n";
        }
    }
    longList += "* Piercing Weapons\n* 2-Handed Blunt Weapons\nMaul, 12, 40, 2\n";
    longList += "* Bows \n* piercing weapons\n";
    folder.Write("weapons.dat", longList);
    // Rows: 0 1h Slash, 21 Piercing, 42 Piercing again, 43 2h Blunt, 44 Maul, 45 "* Bows ",
    // 46 lower case; 47 rows, ten shown.
    struct Place {
        int top;
        int current;
        bool operator==(const Place&) const = default;
    };
    std::vector<Place> places;
    int afterDown = -1;
    platform.WhenModal(IDD_WEAPON_PICKER, [&](CDialog& picker) {
        const Control& list = *picker.FindControl(IDC_WEAPON_LIST);
        auto note = [&] { places.push_back({list.topRow, list.curSel}); };
        picker.ClickRow(IDC_WEAPON_LIST, 5);
        picker.Click(IDC_JUMP_PIERCING);
        note();  // the first of the two
        picker.MoveFocus(IDC_WEAPON_LIST);
        picker.PressKey(NavigationKey::Down);
        afterDown = list.curSel;
        picker.Click(IDC_JUMP_1H_SLASH);
        note();  // row 0
        picker.Click(IDC_JUMP_2H_BLUNT);
        note();                       // near the end: as far as the list goes
        picker.Click(IDC_JUMP_BOWS);  // only "* Bows " with its space: not found
        note();
        picker.Click(IDC_JUMP_2H_SLASH);  // missing header
        note();
        picker.Click(IDCANCEL);
    });
    dlg.Click(IDC_PICK_RIGHT);
    EXPECT_EQ(places, (std::vector<Place>{{20, 21}, {0, 0}, {37, 43}, {37, 43}, {37, 43}}));
    EXPECT_EQ(afterDown, 22);
}

// Enter on a section's row leaves the picker open and the hand alone; a double-click there
// closes it with no weapon, as it always has.
TEST_F(PickerTest, EnterOnASectionRowDoesNothing) {
    dlg.TypeText(IDC_RIGHT_DAMAGE, "9");
    dlg.TypeText(IDC_RIGHT_DELAY, "25");
    dlg.UpdateData(TRUE);  // a Cancel writes the form's fields back
    bool stayedOpen = false;
    platform.WhenModal(IDD_WEAPON_PICKER, [&](CDialog& picker) {
        picker.Click(IDC_JUMP_2H_SLASH);
        picker.MoveFocus(IDC_WEAPON_LIST);
        picker.PressEnter();
        stayedOpen = !picker.IsModalEnded();
        picker.Click(IDCANCEL);
    });
    dlg.Click(IDC_PICK_RIGHT);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "9");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "25");

    WillPick(kSlashingHeader);
    dlg.Click(IDC_PICK_RIGHT);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DAMAGE), "0");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RIGHT_DELAY), "0");
}

// A list that names no weapon opens no picker: every pick says which file it read, and the
// form is written as after any message.
TEST_F(PickerTest, AListWithNoWeaponRowSaysSoInsteadOfAnEmptyPicker) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"an empty file", ""},
        {"comments and blank lines", "; nothing but comments\n\n; yet\n"},
        {"headers only", "; list\n* Bows\n* Piercing Weapons\n"},
        {"a UTF-16 mark and a comment", std::string("\xFF\xFE;\0\r\0\n\0", 8)},
        {"weapons after the Ctrl-Z only",
         "* Bows\n\x1a"
         "Ash Bow, 5, 40, 2\n"},
    };
    const std::string message = "The weapon list holds no weapon.\n" +
                                Utf8(fs::current_path() / "weapons.dat") +
                                " has no weapon rows: a weapon is a line of its name, damage, "
                                "delay and hands, such as \"Bronze Mace, 6, 30, 1\".";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("weapons.dat", c.bytes);
        dlg.TypeText(IDC_DAMAGE2, "55");
        dlg.Click(IDC_PICK_WEAPON2);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(platform.TakeModalRuns().empty()) << "a picker opened";
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE2), "0") << "the form was written";
    }
}

// A list large enough to take a noticeable time is read behind the progress window, which
// counts its bytes. Cancel, even just as the reading ends, leaves the form as it was (not even
// written) and opens no picker.
TEST_F(PickerTest, ALongListIsReadBehindTheProgressWindowAndCancelChangesNothing) {
    std::string list = "; a long list\r\n* 1-Handed Blunt Weapons\r\n";
    while (list.size() <= 17 * 1024 * 1024) {
        list += "Mace " + std::to_string(list.size()) + ", 6, 30, 1\r\n";
    }
    folder.Write("weapons.dat", list);
    const auto bytes = static_cast<std::int64_t>(list.size());
    const std::size_t rows = ReadWeaponRows(list).size();

    using Answer = TestPlatform::ProgressAnswer;
    for (const Answer answer : {Answer::CancelAtOnce, Answer::CancelAsItEnds}) {
        SCOPED_TRACE(answer == Answer::CancelAtOnce ? "at once" : "as it ends");
        platform.progressAnswer = answer;
        dlg.TypeText(IDC_DAMAGE1, "77");  // typed, not read
        dlg.Click(IDC_PICK_WEAPON1);
        const auto runs = platform.TakeProgressRuns();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "Reading the weapon list...");
        EXPECT_EQ(runs[0].total, bytes);
        EXPECT_FALSE(runs[0].finished);
        if (answer == Answer::CancelAtOnce) {
            EXPECT_EQ(runs[0].done, 0) << "the reading went on after Cancel";
        }
        EXPECT_TRUE(platform.TakeModalRuns().empty()) << "a picker opened";
        EXPECT_TRUE(platform.TakeMessageBoxes().empty());
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "77") << "the form was written";
    }

    platform.progressAnswer = Answer::Wait;
    std::size_t shown = 0;
    platform.WhenModal(IDD_WEAPON_PICKER, [&](CDialog& picker) {
        shown = static_cast<std::size_t>(picker.FindControl(IDC_WEAPON_LIST)->RowCount());
        picker.DoubleClickRow(IDC_WEAPON_LIST, 1);
    });
    dlg.Click(IDC_PICK_WEAPON1);
    const auto runs = platform.TakeProgressRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].done, bytes);
    EXPECT_TRUE(runs[0].finished);
    EXPECT_EQ(shown, rows);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "6");

    // A list just under the size reads at once, with no window.
    folder.Write("weapons.dat", list.substr(0, 16 * 1024 * 1024));
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_TRUE(platform.TakeProgressRuns().empty());
    EXPECT_EQ(platform.TakeModalRuns().size(), 2u);
}

// On Windows the message is the one its users know; elsewhere it names the folders looked in,
// in order, each once, as the program is installed there.
TEST_F(PickerTest, WithoutTheFileEveryPickReportsItAndWritesTheForm) {
    fs::remove(folder.Path() / "weapons.dat");
    const fs::path program = folder.Path() / kProgramFolder;
    platform.programDirectory = Utf8(program);
    platform.dataDirectory = Utf8(folder.Path() / "share");
#ifdef _WIN32
    const std::string message =
        "Error: weapons.dat file not found in the\nsame directory with Morvane.exe";
#else
    const std::string message =
        "Error: weapons.dat file not found.\nMorvane looks for it in these folders, in this "
        "order:\n" +
        Utf8(folder.Path()) + "\n" + Utf8(program) + "\n" + Utf8(folder.Path() / "share");
#endif
    for (int button : {IDC_PICK_RIGHT, IDC_PICK_LEFT, IDC_PICK_WEAPON1, IDC_PICK_WEAPON2}) {
        dlg.TypeText(IDC_DAMAGE2, "55");
        dlg.Click(button);
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << button;
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(boxes[0].caption, "Morvane");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE2), "0") << "the form was written";
    }
#ifndef _WIN32
    // Installed under another name and started from its own folder: the message says the
    // name, and that folder once.
    platform.programName = "morvane";
    platform.programDirectory = Utf8(folder.Path());
    dlg.Click(IDC_PICK_RIGHT);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Error: weapons.dat file not found.\nmorvane looks for it in these folders, in this "
              "order:\n" +
                  Utf8(folder.Path()) + "\n" + Utf8(folder.Path() / "share"));
#endif
    EXPECT_TRUE(platform.TakeModalRuns().empty());
}

// Something named weapons.dat in the current folder that is not a readable file stops every
// pick with a message naming it and why, and opens no picker: the list beside the program is
// not shown in its place, so the user's own list never seems to have lost its edits.
TEST_F(PickerTest, AWeaponsDatThatIsNoFileStopsThePick) {
    platform.programDirectory = (folder.Path() / "bin").string();
    folder.Write("bin/weapons.dat", kList);
    const fs::path shown = fs::current_path() / "weapons.dat";
    for (const UnreadableWeaponFile& row : kUnreadableWeaponFiles) {
        SCOPED_TRACE(row.name);
        RemoveUnreadableWeaponFile();
        row.make();
        dlg.TypeText(IDC_DAMAGE2, "55");
#ifndef _WIN32
        PipeRescue rescue(shown);
#endif
        dlg.Click(IDC_PICK_RIGHT);
#ifndef _WIN32
        EXPECT_TRUE(rescue.Finish()) << "the pick waited for a writer";
#endif
        const auto boxes = platform.TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, CannotReadMessage(shown, row.problem));
        EXPECT_EQ(boxes[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(platform.TakeModalRuns().empty());
        EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE2), "0") << "the form was written";
    }
}

// A list further down the search that is there but cannot be read is reported the same way,
// not passed over for the installed one; the message names its folder as it is called.
TEST_F(PickerTest, AnUnreadableListBesideTheProgramStopsThePick) {
    fs::remove(folder.Path() / "weapons.dat");
    const fs::path program = folder.Path() / kProgramFolder;
    platform.programDirectory = Utf8(program);
    platform.dataDirectory = Utf8(folder.Path() / "share");
    fs::create_directories(program / "weapons.dat");
    folder.Write("share/weapons.dat", kList);
    dlg.Click(IDC_PICK_WEAPON1);
    const auto boxes = platform.TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CannotReadMessage(program / "weapons.dat", "is a folder, not a file"));
    EXPECT_TRUE(platform.TakeModalRuns().empty());
}

// The file is read once: the picker shows the rows it is given and opens nothing itself, so
// the file replaced or removed after the Pick read it changes nothing.
TEST_F(PickerTest, ThePickerShowsTheRowsThePickRead) {
    WeaponFile file = ReadProgramWeaponFile();
    ASSERT_EQ(file.state, WeaponFile::State::Read);
    folder.Write("weapons.dat", "* Bows\n");
    CWeaponPickerDlg picker(std::move(file.rows));
    fs::remove(folder.Path() / "weapons.dat");
    ASSERT_TRUE(picker.Create());
    const Control& list = *picker.FindControl(IDC_WEAPON_LIST);
    EXPECT_EQ(list.RowCount(), kListRows);
    EXPECT_EQ(list.RowText(kBronzeMace), "6\t30\t 1\tBronze Mace");
    EXPECT_EQ(list.RowText(kBowsHeader), "* Bows");
    picker.DestroyWindow();
}

// Without weapons.dat in the current folder, the picker finds the one beside the program,
// whatever the program's folder is called.
TEST(PickerFolderTest, ReadsFromTheProgramFolder) {
    TempFolder folder;
    TestPlatform platform;
    platform.programDirectory = Utf8(folder.Path() / kProgramFolder);
    folder.Write(fs::path(kProgramFolder) / "weapons.dat", "Bronze Mace, 6, 30, 1\n");
    CMorvaneDlg dlg;
    ASSERT_TRUE(dlg.Create());
    platform.WhenModal(IDD_WEAPON_PICKER,
                       [](CDialog& picker) { picker.DoubleClickRow(IDC_WEAPON_LIST, 0); });
    dlg.Click(IDC_PICK_WEAPON1);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_DAMAGE1), "6");
    g_pickedWeapon = PickedWeapon{};
}

}  // namespace
