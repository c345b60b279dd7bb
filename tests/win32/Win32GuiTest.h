#pragma once

#include "views/win32/WindowsApi.h"
// The API first: see WindowsApi.h.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/MorvaneDlg.h"
#include "support/DialogRect.h"
#include "ui/Dialog.h"
#include "ui/WinApp.h"
#include "views/win32/Win32DialogView.h"
#include "views/win32/Win32Platform.h"

// The tests of the Windows view speak of its classes by their own names.
using namespace win32;

// The platform of the Win32 GUI tests: the real one, with real message boxes and modal loops.
class Win32TestPlatform : public Win32Platform {
  public:
    // The program's name captions its message boxes. The tests run as
    // morvane_win32_gui_tests.exe; their boxes say "Morvane", as those of Morvane.exe do.
    std::string ProgramName() const override { return "Morvane"; }
    // The clock, or a fixed time while `fixedTime` is set: a simulation then plays the same
    // fight at every run.
    std::int64_t CalendarTimeSeconds() const override {
        return fixedTime ? *fixedTime : Win32Platform::CalendarTimeSeconds();
    }

    std::optional<std::int64_t> fixedTime;
};

// Watches the thread's top-level windows from a thread timer, which every message loop runs
// (a message box's own, the platform's modal loop, a popup menu's, the tests' pump), so a test
// can answer a modal window from inside its loop. A window a test expects gets the test's
// action; any other window that waits for the user (a message box, a dialog of ours run
// modally, a popup menu) fails the running test with its text once it has waited `limit`, and
// is closed, so that no test hangs.
class WindowWatch {
  public:
    using Action = std::function<void(HWND)>;
    static constexpr std::chrono::milliseconds kDefaultLimit{3000};

    static WindowWatch& Instance();
    void Start();

    // The next visible and enabled window of this class and caption gets `action`, run from
    // whichever message loop is running when the window is seen. (A disabled one waits for a
    // window of its own, which may have the same class and caption: a dialog's question.)
    void Expect(std::wstring className, std::wstring caption, Action action);
    // The next visible and enabled window of this class that `owner` owns, whatever its
    // caption (a question a system dialog asks, captioned as the system likes).
    void ExpectOwnedBy(std::wstring className, HWND owner, Action action);
    // Fails the running test for each expected window that did not appear, and forgets them.
    void FailUnmet();

    std::chrono::milliseconds limit = kDefaultLimit;

  private:
    struct Expectation {
        std::wstring className;
        std::optional<std::wstring> caption;  // none: any caption of a window of `owner`
        HWND owner;
        Action action;
    };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Look();

    std::vector<Expectation> m_expected;
    std::map<HWND, std::chrono::steady_clock::time_point> m_waitingSince;
    UINT_PTR m_timer = 0;
};

// Base of every Win32 GUI test: an expected window that never came fails the test, and the
// messages left by the test are run before the next one.
class Win32GuiTest : public testing::Test {
  protected:
    void TearDown() override;
};

// The main form, noting every control notification that reaches its message map.
class RecordingMainForm : public CMorvaneDlg {
  public:
    using Notice = std::pair<int, Notification>;
    std::vector<Notice> notices;

  protected:
    bool OnMessage(Message& message) override;
};

// The application, the main form its main window: the Help key opens the form's Read Me, as
// in the program (app/MorvaneApp.cpp).
class MainFormApp : public CWinApp {
  public:
    void OnHelp() override;
};

// The main form opened modeless (Create), shown and active, as the program's main window: a
// test drives it from its own body instead of from inside a modal loop. The program's own
// modal start is tested apart (MainFormModal).
class MainFormWin32 : public Win32GuiTest {
  protected:
    void SetUp() override;

    HWND Native(int id) const;
    // Gives a control the keyboard natively, as a click or Tab does.
    void Focus(int id);
    // Selects all of an edit's text and types over it, one WM_CHAR a character.
    void Type(int id, std::wstring_view text);
    // A click on a button or a check box.
    void Click(int id);
    // Chooses a class as the list does when a row of it is picked: the selection, then the
    // notice the list sends its dialog.
    void ChooseClass(int entry);

    MainFormApp app;
    RecordingMainForm form;
    Win32DialogView* view = nullptr;
    HWND window = nullptr;
};

// Runs the thread's messages as the platform's loop does (the view's keys and the dialog keys
// first, then translation and dispatch) until none is waiting: posted input, the lists'
// deferred refresh and whatever those cause have all happened when it returns.
void PumpMessages();
// Runs the thread's messages until `done` holds; false when `timeout` passed first.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Input as the keyboard and the mouse make it, posted to a window for the loop to deliver.
void PostChars(HWND window, std::wstring_view text);
void PostKey(HWND window, UINT virtualKey);
void PostClick(HWND window, POINT point);
void PostDoubleClick(HWND window, POINT point);
void PostRightClick(HWND window, POINT point);

// Keys held down in the thread's keyboard state while it lives, as GetKeyState and
// TranslateMessage read them: posted keys then come with Ctrl or Shift.
class HeldKeys {
  public:
    explicit HeldKeys(std::initializer_list<UINT> keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

  private:
    BYTE m_saved[256] = {};
};

// The clipboard's Unicode text; nullopt when it holds none.
std::optional<std::wstring> ClipboardText();
// Puts text on the clipboard, as another program would.
void SetClipboardText(const std::wstring& text);

Win32DialogView* ViewOf(const CDialog& dialog);
// The native window of the first control with this id.
HWND NativeOf(const CDialog& dialog, int id);
std::string ClassNameOf(HWND window);
// The texts of a window's static children, one a line: a message box's message.
std::string StaticTextsOf(HWND window);

// A control's window rectangle in the client coordinates of its dialog.
RECT RectInDialog(HWND control);
// A template rectangle in the pixels of this dialog, as the dialog manager places a control:
// origin and size each mapped from dialog units on their own (MapDialogRect).
RECT PixelsOf(HWND dialog, const DialogRect& units);

// A window's client area as it is drawn on the screen now: 0xRRGGBB, rows top first.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // How many pixels have this colour.
    int Count(std::uint32_t colour) const;
};
ScreenPixels ClientPixels(HWND window);
// A system colour (0x00BBGGRR) as ScreenPixels holds colours.
std::uint32_t RgbOf(COLORREF colour);

// Every native control shows what the kit holds for its control: text, check, rows, selection,
// default button, enabled state, a progress bar's range and position, a histogram's bars and
// labels as drawn. Runs the waiting messages first, as lists catch up with the kit once their
// handler is done.
void ExpectViewMirrorsKit(const CDialog& dialog);
// Every native control sits at its template rectangle, with the native rules for drop-down
// lists, list boxes and spins (see the definition).
void ExpectControlsAtTemplateRectangles(const CDialog& dialog);
