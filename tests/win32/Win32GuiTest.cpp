/*
 * Drives native dialogs from the thread that owns them: helpers post mouse and keyboard messages,
 * and PumpMessages then dispatches them until the queue is empty. A thread timer runs
 * WindowWatch::Look during that dispatch, and also inside the loop of an open menu or modal
 * dialog, so a window that blocks the test can still be answered or closed. Expectations must
 * therefore be registered before the step that opens the window, and TearDown reports those left
 * over. The remaining helpers read the clipboard, pixels, texts and rectangles back from Windows,
 * and two checks compare the native controls with the kit's own.
 */
#include "win32/Win32GuiTest.h"

#include <algorithm>
#include <utility>

#include "forms/templates/Resource.h"
#include "support/MirrorCheck.h"
#include "views/win32/ControlAdapter.h"
#include "views/win32/Utf16.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often the watch looks at the thread's windows.
constexpr UINT kWatchMilliseconds = 100;

// Returns a snapshot of the thread's visible top-level windows, so callers can close windows while
// going through it without disturbing the enumeration.
std::vector<HWND> VisibleThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window) != 0) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            // TRUE keeps the enumeration going.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The buffer holds 255 characters and the terminator, so a longer caption comes back cut. A window
// without a caption gives an empty string.
std::wstring CaptionOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// The class of a popup menu's window.
constexpr char kMenuClass[] = "#32768";

// A window that waits for the user before the code that opened it goes on: a popup menu, or
// an enabled dialog that is not a modeless window of ours. A message box is a dialog of the
// system's; a modal window of ours waits too. A disabled one waits for a window of its own,
// which is judged instead.
bool WaitsForUser(HWND window) {
    if (ClassNameOf(window) == kMenuClass) {
        return true;
    }
    if (IsWindowEnabled(window) == 0 || ClassNameOf(window) != "#32770") {
        return false;
    }
    // Null means the dialog was not made by the kit, as with a message box, and such a dialog
    // counts as waiting.
    const Win32DialogView* view = Win32DialogView::FromWindow(window);
    return view == nullptr || view->Dialog().IsModal();
}

std::string Describe(HWND window) {
    std::string text = "\"" + Narrow(CaptionOf(window)) + "\"";
    const std::string statics = StaticTextsOf(window);
    return statics.empty() ? text : text + ": " + statics;
}

// Each kind of window has its own way out: a menu is ended for the whole thread, a dialog of the
// kit ends through its dialog object, and any other dialog ends natively with IDCANCEL as its
// result.
void Close(HWND window) {
    if (ClassNameOf(window) == kMenuClass) {
        EndMenu();
    } else if (Win32DialogView* view = Win32DialogView::FromWindow(window)) {
        view->Dialog().EndDialog(IDCANCEL);
    } else {
        EndDialog(window, IDCANCEL);
    }
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// The point is in client coordinates of the window, x in the low word and y in the high word.
void PostMouse(HWND window, UINT message, WPARAM buttons, POINT point) {
    PostMessageW(window, message, buttons, MAKELPARAM(point.x, point.y));
}

}  // namespace

// The timer callback gets no context pointer, so it reaches the watch and its expectations through
// this one instance.
WindowWatch& WindowWatch::Instance() {
    static WindowWatch watch;
    return watch;
}

void WindowWatch::Start() {
    if (m_timer == 0) {
        // Without a window the timer belongs to the calling thread, so this must run on the thread
        // whose windows are to be watched. The returned id is kept, which makes further calls do
        // nothing; a failed call leaves 0 and can be repeated.
        m_timer = SetTimer(nullptr, 0, kWatchMilliseconds, OnTimer);
    }
}

void CALLBACK WindowWatch::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    Instance().Look();
}

// The caption must match exactly. The owner stays null because it is not compared when a caption
// is given.
void WindowWatch::Expect(std::wstring className, std::wstring caption, Action action) {
    m_expected.push_back({std::move(className), std::move(caption), nullptr, std::move(action)});
}

void WindowWatch::ExpectOwnedBy(std::wstring className, HWND owner, Action action) {
    // The missing caption is what makes Look compare the owner instead.
    m_expected.push_back({std::move(className), std::nullopt, owner, std::move(action)});
}

void WindowWatch::FailUnmet() {
    // The list is emptied as it is taken, so an unmet expectation is reported once and does not
    // carry over into the next test.
    for (const Expectation& e : std::exchange(m_expected, {})) {
        const std::string which =
            e.caption ? "\"" + Narrow(*e.caption) + "\"" : "owned by " + Describe(e.owner);
        ADD_FAILURE() << "the expected window " << which << " (" << Narrow(e.className)
                      << ") did not appear";
    }
}

// An action may run a message loop, and so this again: nothing is held across it.
void WindowWatch::Look() {
    const std::vector<HWND> windows = VisibleThreadWindows();
    // Forget windows that are gone or hidden, so that a window shown again, or a new one with a
    // reused handle, starts its wait from zero.
    std::erase_if(m_waitingSince, [&](const auto& entry) {
        return std::find(windows.begin(), windows.end(), entry.first) == windows.end();
    });
    for (HWND window : windows) {
        if (IsWindow(window) == 0 || IsWindowVisible(window) == 0) {
            continue;  // an action closed it
        }
        const std::wstring className = Widen(ClassNameOf(window));
        const std::wstring caption = CaptionOf(window);
        const bool enabled = IsWindowEnabled(window) != 0;
        // The first matching expectation wins, so equal ones are used up in the order they were
        // added. A disabled window matches nothing until it is enabled again.
        const auto expected = std::find_if(m_expected.begin(), m_expected.end(), [&](auto& e) {
            return enabled && e.className == className &&
                   (e.caption ? *e.caption == caption : GetWindow(window, GW_OWNER) == e.owner);
        });
        if (expected != m_expected.end()) {
            // Take the action out and erase its entry before calling it. If the action pumps
            // messages, a nested Look would otherwise match the same entry again, and the iterator
            // might no longer be valid afterwards.
            const Action action = std::move(expected->action);
            m_expected.erase(expected);
            m_waitingSince.erase(window);
            action(window);
            continue;
        }
        if (!WaitsForUser(window)) {
            // A dialog that is disabled by a box of its own starts a new wait once that box is
            // gone.
            m_waitingSince.erase(window);
            continue;
        }
        const Clock::time_point now = Clock::now();
        // try_emplace keeps the time of the first look that found the window waiting. With a limit
        // of 250 ms and looks at 0, 100, 200 and 300 ms, the window is reported at the fourth.
        const Clock::time_point since = m_waitingSince.try_emplace(window, now).first->second;
        if (now - since >= limit) {
            // Erased before closing, so a window that stays open in spite of it is reported again
            // only after another full limit.
            m_waitingSince.erase(window);
            ADD_FAILURE() << "a window no test expects waited " << limit.count()
                          << " ms for the user: " << Describe(window);
            // Closing it lets the code that opened it return, so the test fails instead of
            // hanging.
            Close(window);
        }
    }
}

void Win32GuiTest::TearDown() {
    // Pump first, so that messages still in the queue are handled before the unmet expectations
    // are counted.
    PumpMessages();
    WindowWatch::Instance().FailUnmet();
    // The watch outlives the test, so a limit changed by one test has to be put back for the next.
    WindowWatch::Instance().limit = WindowWatch::kDefaultLimit;
}

// Handles what is queued, including messages posted meanwhile, and returns without waiting for
// more. A due timer counts as a message, so the watch can look from here.
void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) {
            ADD_FAILURE() << "the thread was asked to quit";
            // The quit message is dropped and pumping goes on, so the rest of the queue is still
            // handled.
            continue;
        }
        // The dialogs see each message first; what they take must not be dispatched a second time.
        if (!Win32DialogView::PreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// The condition is tested after each pump and before the deadline, so it is tested at least once
// even with a timeout of zero. The deadline does not interrupt a pump that is under way.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const Clock::time_point end = Clock::now() + timeout;
    for (;;) {
        PumpMessages();
        if (done()) {
            return true;
        }
        if (Clock::now() >= end) {
            return false;
        }
        // Sleeps until a message arrives, but at most 10 ms, so a condition that changes without
        // any message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Posts finished characters, one per UTF-16 unit, with a repeat count of 1. No key messages are
// involved, so the keyboard layout and held keys do not change the text.
void PostChars(HWND window, std::wstring_view text) {
    for (wchar_t ch : text) {
        PostMessageW(window, WM_CHAR, ch, 1);
    }
}

void PostKey(HWND window, UINT virtualKey) {
    // Bits 16 to 23 of a key message's LPARAM hold the scan code and the low word holds the repeat
    // count. Enter has scan code 0x1C, which gives 0x001C0001 for the press.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(window, WM_KEYDOWN, virtualKey, scan | 1);
    // A release also sets bits 30 and 31, for a key that was down and is now going up: 0xC01C0001
    // for Enter.
    PostMessageW(window, WM_KEYUP, virtualKey, scan | 1 | (LPARAM{3} << 30));
}

void PostClick(HWND window, POINT point) {
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    // The release carries no button flag, because the flags describe the buttons still held after
    // the event.
    PostMouse(window, WM_LBUTTONUP, 0, point);
}

// Windows delivers a double click as press, release, double-click message, release. Posting that
// sequence directly makes it independent of the system's double-click time.
void PostDoubleClick(HWND window, POINT point) {
    PostClick(window, point);
    PostMouse(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMouse(window, WM_LBUTTONUP, 0, point);
}

void PostRightClick(HWND window, POINT point) {
    PostMouse(window, WM_RBUTTONDOWN, MK_RBUTTON, point);
    // Default handling of the release is what produces WM_CONTEXTMENU, so a menu may open, and run
    // its own loop, while this message is being dispatched.
    PostMouse(window, WM_RBUTTONUP, 0, point);
}

// Marks the keys as held in the thread's own keyboard table, which GetKeyState reads. Posted key
// messages do not change that table, so the object must stay alive until the pump has handled the
// keys posted under it.
HeldKeys::HeldKeys(std::initializer_list<UINT> keys) {
    GetKeyboardState(m_saved);
    BYTE state[256];
    std::copy(std::begin(m_saved), std::end(m_saved), std::begin(state));
    for (UINT key : keys) {
        // The high bit of an entry means the key is down; the low bit, the toggle state, is kept.
        state[key] |= 0x80;
    }
    SetKeyboardState(state);
}

HeldKeys::~HeldKeys() {
    // The whole table is put back, so nested objects must end in reverse order, as scopes make
    // them do.
    SetKeyboardState(m_saved);
}

// Gives no value both when the clipboard cannot be opened, which also fails the test, and when it
// holds no text.
std::optional<std::wstring> ClipboardText() {
    if (OpenClipboard(nullptr) == 0) {
        ADD_FAILURE() << "the clipboard could not be opened";
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copies up to the terminator while the memory is locked. The handle belongs to the
            // clipboard and is not freed here.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const std::wstring& text) {
    // EmptyClipboard makes the window given here the owner. Without an active window the owner
    // would be null, and SetClipboardData would then fail.
    ASSERT_NE(OpenClipboard(GetActiveWindow()), 0);
    EmptyClipboard();
    // The terminator is part of the data: "abc" takes 4 units, or 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::copy(text.c_str(), text.c_str() + text.size() + 1,
              static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory, so it must not be freed here.
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    CloseClipboard();
}

// Colours are compared as 0x00RRGGBB; a COLORREF has to go through RgbOf first.
int ScreenPixels::Count(std::uint32_t colour) const {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

// Copies the window's client area into a 32-bit bitmap whose memory can be read directly. The
// picture stays empty when the client area is empty or a bitmap or memory context cannot be made.
ScreenPixels ClientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    ScreenPixels picture;
    if (client.right <= 0 || client.bottom <= 0) {
        return picture;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && memory != nullptr) {
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        // GDI may batch drawing calls, so the copy has to be finished before the bits are read
        // directly.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected into a context.
        SelectObject(memory, old);
        picture.width = client.right;
        picture.height = client.bottom;
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // At 32 bits a pixel the rows have no padding, so width times height values lie in one
        // run. They are copied because the bits go away with the bitmap.
        picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(client.right) *
                                                   static_cast<std::size_t>(client.bottom));
        for (std::uint32_t& pixel : picture.pixels) {
            pixel &= 0xFFFFFFu;  // a DIB holds 0x00RRGGBB already
        }
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    if (memory != nullptr) {
        DeleteDC(memory);
    }
    ReleaseDC(window, screen);
    return picture;
}

// A COLORREF keeps red in its lowest byte, so red and blue change places: RGB(255, 128, 0) is
// 0x000080FF there and becomes 0xFF8000.
std::uint32_t RgbOf(COLORREF colour) {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

Win32DialogView* ViewOf(const CDialog& dialog) {
    return dynamic_cast<Win32DialogView*>(dialog.View());
}

// Gives null when the dialog has no Win32 view or no control with this id.
HWND NativeOf(const CDialog& dialog, int id) {
    Win32DialogView* view = ViewOf(dialog);
    const int index = dialog.IndexOf(id);
    return view != nullptr && index >= 0 ? view->ControlWindow(index) : nullptr;
}

std::string ClassNameOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Narrow(name);
}

// Joins the texts of the direct children that are statics, one per line in z-order. Statics
// without text, such as an icon, add no empty line.
std::string StaticTextsOf(HWND window) {
    std::string texts;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = WindowTextOf(child);
        // Window class names ignore case, so the comparison does too.
        if (lstrcmpiW(Widen(ClassNameOf(child)).c_str(), L"Static") == 0 && !text.empty()) {
            texts += texts.empty() ? text : "\n" + text;
        }
    }
    return texts;
}

RECT RectInDialog(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    // The rectangle is passed as two points, both converted from screen coordinates to the
    // parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT PixelsOf(HWND dialog, const DialogRect& units) {
    // Width and height travel in the right and bottom fields, so each is scaled as a length by
    // itself. With base units of 6 by 13, {4, 8, 40, 16} becomes {6, 13, 60, 26}, and the result
    // is (6, 13) - (66, 39).
    RECT r{units.x, units.y, units.w, units.h};
    MapDialogRect(dialog, &r);
    return RECT{r.left, r.top, r.left + r.right, r.top + r.bottom};
}

void ExpectViewMirrorsKit(const CDialog& dialog) {
    Win32DialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    // Changes still on their way as posted messages must arrive before the two sides are compared.
    PumpMessages();
    const std::vector<Control>& controls = dialog.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE("control " + std::to_string(c.id) + " at " + std::to_string(i));
        // A control has the same index in the kit's list and in the view.
        HWND window = view->ControlWindow(static_cast<int>(i));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(IsWindowEnabled(window) != 0, c.enabled);
        const ShownState shown = view->AdapterAt(static_cast<int>(i)).Shown(c, window);
        // The kit's UTF-8 as a native control holds it.
        const auto asShown = [](const std::string& text) { return Narrow(Widen(text)); };
        ExpectShownMirrorsKit(c, shown, c.id == dialog.DefaultButtonId(), asShown);
    }
}

void ExpectControlsAtTemplateRectangles(const CDialog& dialog) {
    Win32DialogView* view = ViewOf(dialog);
    ASSERT_NE(view, nullptr);
    HWND window = view->Window();
    const std::vector<Control>& controls = dialog.Controls();
    const auto templateRect = [&](const Control& c) {
        const ControlTemplate& t = *c.tmpl;
        return PixelsOf(window, {t.x, t.y, t.w, t.h});
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE("control " + std::to_string(c.id) + " at " + std::to_string(i));
        HWND native = view->ControlWindow(static_cast<int>(i));
        ASSERT_NE(native, nullptr);
        const RECT expected = templateRect(c);
        const RECT actual = RectInDialog(native);
        // A spin names its buddy by index, and the buddy itself does not know. The list is
        // searched for such a spin because a buddy's right edge differs from its template.
        const bool isBuddy = std::any_of(controls.begin(), controls.end(), [&](const Control& s) {
            return s.kind == ControlKind::Spin && s.buddyIndex == static_cast<int>(i);
        });
        switch (c.kind) {
            case ControlKind::DropDownList: {
                // A drop-down list's window is as high as its closed field: the selection's
                // height inside the frame around it. The template's height is that of the
                // field and the list it drops together, which the list needs only when it
                // is dropped.
                EXPECT_EQ(actual.left, expected.left);
                EXPECT_EQ(actual.top, expected.top);
                EXPECT_EQ(actual.right, expected.right);
                COMBOBOXINFO info{};
                info.cbSize = sizeof(COMBOBOXINFO);
                ASSERT_NE(GetComboBoxInfo(native, &info), 0);
                const int field = actual.bottom - actual.top;
                const auto selection =
                    static_cast<int>(SendMessageW(native, CB_GETITEMHEIGHT, WPARAM(-1), 0));
                // The item's top offset is the frame above the selection, and the same is expected
                // below: a selection 15 high with an offset of 3 makes a field of 21.
                EXPECT_EQ(field, selection + 2 * info.rcItem.top);
                EXPECT_LT(actual.bottom, expected.bottom);
                break;
            }
            case ControlKind::ListBox: {
                // A list box without LBS_NOINTEGRALHEIGHT is as high as the whole rows that
                // fit in its template height, with its frame: no row shows cut. They are the
                // rows the kit counts it showing.
                RECT client{};
                GetClientRect(native, &client);
                // What the window has beyond its client height is its frame, top and bottom
                // together.
                const int frame = (actual.bottom - actual.top) - client.bottom;
                const auto rowHeight =
                    static_cast<int>(SendMessageW(native, LB_GETITEMHEIGHT, 0, 0));
                ASSERT_GT(rowHeight, 0);
                // The division drops the partial row: a template height of 100 with a frame of 4
                // and rows of 13 leaves 96, so 7 rows and a client height of 91.
                const int rows = (expected.bottom - expected.top - frame) / rowHeight;
                EXPECT_EQ(actual.left, expected.left);
                EXPECT_EQ(actual.top, expected.top);
                EXPECT_EQ(actual.right, expected.right);
                EXPECT_EQ(client.bottom, rows * rowHeight);
                EXPECT_EQ(rows, c.VisibleRows());
                break;
            }
            case ControlKind::IconStatic:
                // An icon static takes its icon's size, from the template's top left corner.
                EXPECT_EQ(actual.left, expected.left);
                EXPECT_EQ(actual.top, expected.top);
                break;
            case ControlKind::Spin: {
                // A spin aligned right with its buddy (UDS_ALIGNRIGHT) sits against the
                // buddy's right edge, inside the buddy's template rectangle and as high as
                // the buddy; the buddy gives up that width. The spin's own template
                // rectangle only names its width in the dialog editor.
                ASSERT_GE(c.buddyIndex, 0);
                const Control& buddy = controls[static_cast<std::size_t>(c.buddyIndex)];
                const RECT buddyTemplate = templateRect(buddy);
                const RECT buddyNow = RectInDialog(view->ControlWindow(c.buddyIndex));
                EXPECT_EQ(actual.right, buddyTemplate.right);
                EXPECT_EQ(actual.left, buddyNow.right);
                EXPECT_LT(actual.left, actual.right);
                EXPECT_EQ(actual.top, buddyTemplate.top);
                EXPECT_EQ(actual.bottom, buddyTemplate.bottom);
                break;
            }
            default:
                if (isBuddy) {
                    // The spin's buddy: its right edge is the spin's (above).
                    EXPECT_EQ(actual.left, expected.left);
                    EXPECT_EQ(actual.top, expected.top);
                    EXPECT_EQ(actual.bottom, expected.bottom);
                } else {
                    // Compared as text, so a failure shows both whole rectangles at once.
                    EXPECT_EQ(Describe(actual), Describe(expected));
                }
                break;
        }
    }
}

// Notes the id and code of each message except window messages, then passes every message on, so
// recording does not change how the form behaves.
bool RecordingMainForm::OnMessage(Message& message) {
    if (message.id != kWindowMessage) {
        notices.emplace_back(message.id, message.code);
    }
    return CMorvaneDlg::OnMessage(message);
}

void MainFormApp::OnHelp() {
    // Does nothing when the main window is missing or of another type, or while the form does not
    // accept input.
    if (auto* form = dynamic_cast<CMorvaneDlg*>(m_pMainWnd);
        form != nullptr && form->AcceptsInput()) {
        form->OnReadMe();
    }
}

void MainFormWin32::SetUp() {
    app.m_pMainWnd = &form;
    ASSERT_TRUE(form.Create());
    form.ShowWindow(true);
    view = ViewOf(form);
    ASSERT_NE(view, nullptr);
    window = view->Window();
    // Focus can only be checked reliably in the active window, and activation may take some time
    // after the form is shown.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window; }))
        << "the main form did not become the active window";
    // Drop what creation and activation recorded, so a test sees only the notices it causes.
    form.notices.clear();
}

HWND MainFormWin32::Native(int id) const {
    return NativeOf(form, id);
}

void MainFormWin32::Focus(int id) {
    SetFocus(Native(id));
    // Let the form handle what the focus change posted before its own idea of the focus is
    // compared with the system's.
    PumpMessages();
    ASSERT_EQ(GetFocus(), Native(id));
    ASSERT_EQ(form.FocusId(), id);
}

void MainFormWin32::Type(int id, std::wstring_view text) {
    Focus(id);
    // Selects the whole text, so the first character typed replaces it. With an empty text nothing
    // is typed and the old content stays, selected.
    SendMessageW(Native(id), EM_SETSEL, 0, -1);
    PostChars(GetFocus(), text);
    PumpMessages();
}

void MainFormWin32::Click(int id) {
    // The message is sent, so this returns only after the click has been handled. If the handler
    // opens a modal window, that window must already be expected, or the call waits until the
    // watch closes it.
    SendMessageW(Native(id), BM_CLICK, 0, 0);
    PumpMessages();
}

void MainFormWin32::ChooseClass(int entry) {
    HWND list = Native(IDC_CLASS);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    // CB_SETCURSEL does not notify the parent, so the notice a user's choice would cause is sent
    // by hand.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_CLASS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    PumpMessages();
}
