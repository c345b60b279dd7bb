#pragma once

#include <cstdint>

// Small vocabulary shared by the window kit and the program. The names follow the roles the
// program's dialogs are written against, so their code reads like their description.

using BOOL = int;
using UINT = unsigned int;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HICON = int;  // an icon is named by its resource id; the view turns it into pixels

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Command ids of the standard dialog buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
// Statics without an id of their own.
constexpr int IDC_STATIC = -1;

// System-menu commands (the low four bits are reserved for the window manager).
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_CLOSE = 0xF060;

// What a control tells its dialog.
enum class Notification {
    Clicked,        // push button, check box
    DoubleClicked,  // list box row
    SelChange,      // drop-down list, list box
    Update,         // edit text changed, by the user or the program, before it is drawn
    KillFocus,      // edit lost the keyboard focus
    SetFocus,       // edit gained the keyboard focus
    DeltaPos,       // spin asks before it moves
    SysCommand,     // window: a system-menu command
    Paint,          // window: paint request
    QueryDragIcon,  // window: icon to show while the minimised window is dragged
    Help,           // window: the Help key
    Timer,          // window: a timer fired; Message::command holds the timer id
    // A control: the user asked for its context menu (right-click, Shift+F10 or the Menu
    // key); Message::id is the control's id.
    ContextMenu,
    Copy,  // window: Ctrl+C
};

enum class MessageIcon { Stop, Exclamation, Information };

// The change request a spin sends before it moves.
struct NMUPDOWN {
    int iPos = 0;
    int iDelta = 0;
};

// A dialog's window messages are addressed to this pseudo control id in message maps.
constexpr int kWindowMessage = 0;
