// The yardstick of Morvane's start-up (StartupProbe.cpp): the least a Win32 program does to
// show a dialog with as many controls of the same kinds as Morvane's main window, in the same
// font and with the same manifest, and then wait for the user. It links only what that needs.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// windows.h first: the header below builds on it.
#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Morvane's main window by kind of control: 74 in all.
struct Kind {
    const wchar_t* className;
    DWORD style;
    int count;
    short w, h;
};
const Kind kKinds[] = {
    {L"Edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 16, 45, 14},
    {L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 1, 105, 152},
    {UPDOWN_CLASSW, UDS_ARROWKEYS | WS_TABSTOP, 1, 10, 14},
    {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 11, 50, 14},
    {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 3, 60, 10},
    {L"Button", BS_GROUPBOX, 4, 60, 30},
    {L"Static", SS_LEFT, 38, 40, 8},
};

// A DLGTEMPLATE and its items, as CreateDialogIndirectParamW reads them: WORDs, each item
// starting on a DWORD.
class TemplateBytes {
  public:
    void Word(WORD w) { m_words.push_back(w); }
    void DoubleWord(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const wchar_t* text) {
        for (; *text != L'\0'; ++text) {
            Word(static_cast<WORD>(*text));
        }
        Word(0);
    }
    void AlignToDoubleWord() {
        if (m_words.size() % 2 != 0) {
            Word(0);
        }
    }
    const WORD* Data() const { return m_words.data(); }

  private:
    std::vector<WORD> m_words;
};

TemplateBytes MainWindowTemplate() {
    int count = 0;
    for (const Kind& kind : kKinds) {
        count += kind.count;
    }
    TemplateBytes t;
    t.DoubleWord(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT);
    t.DoubleWord(WS_EX_APPWINDOW);
    t.Word(static_cast<WORD>(count));
    t.Word(0);  // x, y, w, h
    t.Word(0);
    t.Word(332);
    t.Word(246);
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text(L"Minimal dialog");
    t.Word(8);
    t.Text(L"MS Sans Serif");
    // The controls in rows across the window.
    short x = 5;
    short y = 5;
    WORD id = 1000;
    for (const Kind& kind : kKinds) {
        for (int i = 0; i < kind.count; ++i) {
            if (x + kind.w > 327) {
                x = 5;
                y = static_cast<short>(y + 16);
            }
            t.AlignToDoubleWord();
            t.DoubleWord(WS_CHILD | WS_VISIBLE | kind.style);
            t.DoubleWord(0);
            t.Word(static_cast<WORD>(x));
            t.Word(static_cast<WORD>(y));
            t.Word(static_cast<WORD>(kind.w));
            t.Word(static_cast<WORD>(kind.h));
            t.Word(id++);
            t.Text(kind.className);
            t.Text(L"0");
            t.Word(0);  // no creation data
            x = static_cast<short>(x + kind.w + 3);
        }
    }
    return t;
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(window);
            return TRUE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    const TemplateBytes bytes = MainWindowTemplate();
    HWND window = CreateDialogIndirectParamW(
        instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.Data()), nullptr, DialogProc, 0);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message) == 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
