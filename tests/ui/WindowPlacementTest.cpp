// Where windows open, which window the user returns to when one closes, and where a save
// dialog opens: the kit's rules, without a display.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "support/TestPlatform.h"
#include "ui/Dialog.h"
#include "ui/WinApp.h"
#include "ui/WindowPlacement.h"

namespace {

using K = ControlKind;
using P = WindowPlace;

// A 1000 x 700 work area below a 40-pixel task bar on top, as on the tests' screens.
constexpr ScreenRect kArea{0, 40, 1000, 740};

// Each row gives a place, a size, the owner's rectangle and the rectangle expected inside kArea.
// Centring halves the room left over: 400 wide in 1000 leaves 600, so the left edge is 300. Beside
// an owner, the right side is tried first, then the left. Where neither has room, the window goes
// against the edge with more: an owner from 150 to 750 leaves 250 on the right and 150 on the
// left, so a width of 400 ends at 1000, and equal room also goes right.
TEST(WindowPlacement, EachPlaceOnItsScreen) {
    const struct {
        const char* name;
        P place;
        int width, height;
        // Left, top, right, bottom. An empty rectangle stands for no owner, and then even
        // BesideOwner gives the middle of the work area.
        ScreenRect owner;
        // The size is kept even when it does not fit: 1200 x 900 starts at the work area's corner
        // (0, 40) and runs past its right and bottom edges.
        ScreenRect expected;
    } cases[] = {
        {"main window in the middle", P::CentredOnScreen, 400, 300, {}, {300, 240, 700, 540}},
        {"odd room rounds up and left", P::CentredOnScreen, 401, 301, {}, {299, 239, 700, 540}},
        {"centred on screen whatever the owner",
         P::CentredOnScreen,
         400,
         300,
         {0, 40, 100, 100},
         {300, 240, 700, 540}},
        {"dialog over its owner",
         P::CentredOverOwner,
         200,
         100,
         {100, 100, 500, 400},
         {200, 200, 400, 300}},
        {"dialog larger than its owner",
         P::CentredOverOwner,
         300,
         200,
         {100, 100, 300, 200},
         {50, 50, 350, 250}},
        {"dialog over an owner at the left edge stays on the screen",
         P::CentredOverOwner,
         300,
         200,
         {-50, 300, 50, 400},
         {0, 250, 300, 450}},
        {"dialog over an owner under the bottom edge",
         P::CentredOverOwner,
         300,
         200,
         {600, 650, 1000, 900},
         {650, 540, 950, 740}},
        {"dialog over an owner above the work area",
         P::CentredOverOwner,
         300,
         200,
         {100, 0, 300, 60},
         {50, 40, 350, 240}},
        {"beside: to the right, top edges level",
         P::BesideOwner,
         300,
         400,
         {100, 100, 500, 400},
         {500, 100, 800, 500}},
        {"beside: right exactly fits",
         P::BesideOwner,
         300,
         400,
         {100, 100, 700, 400},
         {700, 100, 1000, 500}},
        {"beside: no room right, to the left",
         P::BesideOwner,
         300,
         400,
         {400, 100, 800, 400},
         {100, 100, 400, 500}},
        {"beside: left exactly fits",
         P::BesideOwner,
         300,
         400,
         {300, 100, 801, 400},
         {0, 100, 300, 500}},
        {"beside: no room either side, owner to the left: against the right edge",
         P::BesideOwner,
         400,
         300,
         {150, 100, 750, 400},
         {600, 100, 1000, 400}},
        {"beside: no room either side, owner to the right: against the left edge",
         P::BesideOwner,
         400,
         300,
         {250, 100, 850, 400},
         {0, 100, 400, 400}},
        {"beside: owner as wide as the screen, against the right edge",
         P::BesideOwner,
         400,
         300,
         {0, 100, 1000, 400},
         {600, 100, 1000, 400}},
        {"beside: owner low on the screen, moved up into the work area",
         P::BesideOwner,
         300,
         400,
         {100, 600, 500, 700},
         {500, 340, 800, 740}},
        {"beside: owner partly off the right edge, to its left",
         P::BesideOwner,
         300,
         200,
         {900, 100, 1300, 300},
         {600, 100, 900, 300}},
        {"wider and taller than the work area: top left corner in it",
         P::CentredOverOwner,
         1200,
         900,
         {100, 100, 500, 400},
         {0, 40, 1200, 940}},
        {"larger than the work area, beside",
         P::BesideOwner,
         1200,
         900,
         {100, 100, 500, 400},
         {0, 40, 1200, 940}},
        {"larger than the work area, on the screen",
         P::CentredOnScreen,
         1200,
         900,
         {},
         {0, 40, 1200, 940}},
        {"no owner: every place is the middle", P::BesideOwner, 400, 300, {}, {300, 240, 700, 540}},
    };
    for (const auto& c : cases) {
        // The rows share the checks below, so only this name tells which one failed.
        SCOPED_TRACE(c.name);
        const ScreenRect at = PlaceWindow(c.place, c.width, c.height, c.owner, kArea);
        EXPECT_EQ(at.left, c.expected.left);
        EXPECT_EQ(at.top, c.expected.top);
        EXPECT_EQ(at.right, c.expected.right);
        EXPECT_EQ(at.bottom, c.expected.bottom);
    }
}

// The left edge is negative and the right edge is not the width, so a placement that left out the
// area's own origin would fail here.
TEST(WindowPlacement, AWorkAreaAwayFromTheOrigin) {
    // A second screen to the left of the first, its task bar on its left side.
    const ScreenRect area{-1280, 0, -60, 1024};
    // The area is 1220 wide, so 820 is left over and the left edge is -1280 + 410 = -870; down the
    // screen, (1024 - 200) / 2 = 412.
    EXPECT_EQ(PlaceWindow(P::CentredOnScreen, 400, 200, {}, area),
              (ScreenRect{-870, 412, -470, 612}));
    // On the right the window would end at -100 + 300 = 200, past the area's edge at -60, so it
    // goes left, from -500 - 300 = -800.
    EXPECT_EQ(PlaceWindow(P::BesideOwner, 300, 200, {-500, 100, -100, 300}, area),
              (ScreenRect{-800, 100, -500, 300}));
}

// ---- Dialogs ----

constexpr int kOpenTemplateId = 960;
constexpr int kOpenButton = 10;

// Only the id, the title made from it and the style differ between the test windows; the two
// buttons are the ones the handlers below answer.
DialogTemplate MakeTemplate(int id, std::uint32_t style) {
    return DialogTemplate{id,
                          "Window " + std::to_string(id),
                          style,
                          0,
                          0,
                          100,
                          60,
                          "MS Sans Serif",
                          8,
                          {{kOpenButton, K::PushButton, "Open", kTabStop, 7, 7, 50, 14, "Open"},
                           {IDCANCEL, K::PushButton, "Close", kTabStop, 7, 25, 50, 14}},
                          {}};
}

// Built on first use and kept until the program ends, so the reference outlives any dialog made
// from it. Its style is what puts a modeless dialog over its owner.
const DialogTemplate& Centred() {
    static const DialogTemplate t = MakeTemplate(kOpenTemplateId, kDialogCentered);
    return t;
}

// The id is one above the other template's, so a modal script set for this id applies to this
// template alone. The style asks for no place, which leaves the window's role to decide.
const DialogTemplate& Free() {
    static const DialogTemplate t = MakeTemplate(kOpenTemplateId + 1, kDialogNoStyle);
    return t;
}

// A window whose Open button opens a window owned by the main window, as the program's work
// windows open one another through the main form; its Close button closes it.
class Opener : public CDialog {
  public:
    // The parent owns this window, while mainWindow will own what it opens. Keeping them apart
    // lets a test tell the opener from the owner.
    Opener(const DialogTemplate& t, CDialog* parent, CDialog* mainWindow)
        : CDialog(t, parent), m_main(mainWindow) {}

    // Closing this window leaves the object and what it holds alive, so an opened window can
    // outlast its opener's window. A second click on Open replaces it and destroys the earlier
    // dialog.
    std::unique_ptr<CDialog> opened;

  protected:
    bool OnMessage(Message& message) override {
        if (message.id == kOpenButton && message.code == Notification::Clicked) {
            // The window is created and shown while the click is still being handled; that is how
            // the opener becomes its return target. One created outside a handler returns to its
            // owner.
            opened = std::make_unique<CDialog>(Free(), m_main);
            opened->Create();
            opened->ShowWindow(true);
            return true;
        }
        if (message.id == IDCANCEL && message.code == Notification::Clicked) {
            // Ends the window but not the C++ object, which the test still asks about afterwards.
            DestroyWindow();
            return true;
        }
        return false;
    }

  private:
    // Not owned; null for the fixture's main window, whose Open button the tests never click.
    CDialog* m_main;
};

class WindowPlaces : public testing::Test {
  protected:
    void SetUp() override {
        // A dialog made with a null parent is owned by this window, so it is set before any test
        // body creates one.
        app.m_pMainWnd = &mainWindow;
        mainWindow.Create();
        mainWindow.ShowWindow(true);
    }

    // Declared first, so it is built before the application and the main window and destroyed
    // after them. It is also what GetPlatform() reaches in the save dialog tests.
    TestPlatform platform;
    CWinApp app;
    Opener mainWindow{Free(), nullptr, nullptr};
};

// The main window and the one beside it share a template without a place, so the difference
// between them comes from the role alone.
TEST_F(WindowPlaces, ThePlaceFollowsTheWindowsRole) {
    EXPECT_EQ(PlaceOf(mainWindow), P::CentredOnScreen);
    CDialog beside(Free(), &mainWindow);
    beside.Create();
    EXPECT_EQ(PlaceOf(beside), P::BesideOwner);
    CDialog centred(Centred(), nullptr);  // owned by the main window
    centred.Create();
    EXPECT_EQ(PlaceOf(centred), P::CentredOverOwner);

    // A modal run sits over its owner even when its template has no place of its own.
    std::optional<P> modalPlace;
    // Set before DoModal, which returns only when the run has ended. The place has to be read
    // inside the run, and EndDialog is what lets it finish.
    platform.WhenModal(Free().id, [&](CDialog& dialog) {
        modalPlace = PlaceOf(dialog);
        dialog.EndDialog(IDCANCEL);
    });
    CDialog modal(Free(), &mainWindow);
    modal.DoModal();
    // An empty value means the script never ran, so this stops the test before the value is read.
    ASSERT_TRUE(modalPlace.has_value());
    EXPECT_EQ(*modalPlace, P::CentredOverOwner);
    platform.TakeModalRuns();
}

// Follows one opened window while its opener is shown, hidden, shown again and closed. Owner and
// return target are separate: the owner stays the main window throughout, and is the fallback
// whenever the opener cannot be returned to.
TEST_F(WindowPlaces, ClosingReturnsToTheWindowItWasOpenedFrom) {
    // The tool is owned by the main window; what it opens is owned by the main window too.
    Opener tool(Free(), &mainWindow, &mainWindow);
    tool.Create();
    tool.ShowWindow(true);
    EXPECT_EQ(tool.ReturnTarget(), &mainWindow);  // opened from no handler: its owner

    tool.Click(kOpenButton);
    ASSERT_NE(tool.opened, nullptr);
    // Valid as long as tool lives and its Open button is not clicked again.
    CDialog& opened = *tool.opened;
    EXPECT_EQ(opened.Owner(), &mainWindow);
    EXPECT_EQ(opened.ReturnTarget(), &tool);

    // A hidden opener is not returned to; shown again, it is.
    tool.ShowWindow(false);
    // Hiding does not forget the opener; the next check, with it shown again, finds it once more.
    EXPECT_EQ(opened.ReturnTarget(), &mainWindow);
    tool.ShowWindow(true);
    EXPECT_EQ(opened.ReturnTarget(), &tool);

    // The opener closed: back to the owner.
    tool.Click(IDCANCEL);
    EXPECT_FALSE(tool.HasWindow());
    // It stays open because the main window owns it, not the tool that opened it.
    ASSERT_TRUE(opened.HasWindow());
    EXPECT_EQ(opened.ReturnTarget(), &mainWindow);
}

TEST_F(WindowPlaces, AWindowBroughtToTheFrontReturnsToTheLastWindowThatDidIt) {
    Opener first(Free(), &mainWindow, &mainWindow);
    first.Create();
    first.ShowWindow(true);
    first.Click(kOpenButton);
    ASSERT_NE(first.opened, nullptr);
    CDialog& opened = *first.opened;

    // Opens nothing itself: it brings an existing window to the front from inside its own click
    // handler, which makes it that window's return target in place of the first opener.
    class Raiser : public CDialog {
      public:
        Raiser(CDialog* owner, CDialog& raised) : CDialog(Free(), owner), m_raised(raised) {}

      protected:
        bool OnMessage(Message& message) override {
            if (message.id == kOpenButton && message.code == Notification::Clicked) {
                m_raised.SetActiveWindow();
                return true;
            }
            return false;
        }

      private:
        CDialog& m_raised;
    };
    // Declared after first, which holds the raised dialog, so it is destroyed before the reference
    // it keeps could dangle.
    Raiser second(&mainWindow, opened);
    second.Create();
    second.ShowWindow(true);
    second.Click(kOpenButton);
    EXPECT_EQ(opened.ReturnTarget(), &second);
    // The window that brought it to the front closed: back to the owner, not to the first.
    second.DestroyWindow();
    // The first opener is still shown here, yet is not chosen: one return target is remembered,
    // not a chain of them.
    EXPECT_EQ(opened.ReturnTarget(), &mainWindow);
}

// With no owner and no opener there is nothing to fall back on, so a caller has to expect null.
TEST_F(WindowPlaces, TheMainWindowReturnsToNone) {
    EXPECT_EQ(mainWindow.ReturnTarget(), nullptr);
}

// ---- Save dialogs ----

TEST_F(WindowPlaces, ASaveDialogOpensInTheDocumentsFolderThenInTheLastFolderUsed) {
    platform.documentsDirectory = "/home/player/Documents";
    const struct {
        const char* name;
        std::string answer;  // what the user chose; "" cancels
        // Decided by the answers of earlier rows, not by this row's own, since the folder is
        // chosen before the user answers.
        std::string openedIn;
    } steps[] = {
        {"the first time: the documents folder", "", "/home/player/Documents"},
        {"after a cancel: the documents folder again", "/srv/logs/fight.txt",
         "/home/player/Documents"},
        {"after a save: that file's folder", "", "/srv/logs"},
        {"after a save and a cancel: that file's folder still", "/tmp/a b/é.txt", "/srv/logs"},
        {"a folder with a space, its file named in UTF-8", "/tmp/other.txt", "/tmp/a b"},
        {"the last folder used, not the first", "", "/tmp"},
    };
    // The rows are one running story on one platform, so their order matters. The second answers
    // /srv/logs/fight.txt but still opens in the documents folder; the third opens in /srv/logs,
    // and its cancel leaves that folder in place for the fourth.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        platform.saveFileName = step.answer;
        EXPECT_EQ(
            GetPlatform().AskSaveFileName(mainWindow, "simulation-log.txt", "Text files (*.txt)"),
            step.answer);
        ASSERT_FALSE(platform.saveQuestions.empty());
        // The last question recorded is the one this step has just asked.
        EXPECT_EQ(platform.saveQuestions.back().folder, step.openedIn);
    }
}

// The documents folder is left unset, so the first question carries an empty folder. The file
// chosen there gives the second question its folder.
TEST_F(WindowPlaces, WithoutADocumentsFolderTheDialogChoosesUntilAFileIsSaved) {
    platform.saveFileName = "/srv/logs/fight.txt";
    GetPlatform().AskSaveFileName(mainWindow, "simulation-log.txt", "Text files (*.txt)");
    GetPlatform().AskSaveFileName(mainWindow, "simulation-log.txt", "Text files (*.txt)");
    // Stops the test before the two entries are indexed if fewer were recorded.
    ASSERT_EQ(platform.saveQuestions.size(), 2u);
    EXPECT_EQ(platform.saveQuestions[0].folder, "");
    EXPECT_EQ(platform.saveQuestions[1].folder, "/srv/logs");
}

}  // namespace
