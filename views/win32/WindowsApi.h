#pragma once

// The Windows headers, made to sit beside the kit's headers in one file.
//
// The kit names its small vocabulary after the dialog roles the program is written against
// (BOOL, HICON, IDOK, TRUE, NMUPDOWN, MessageBox...). The Windows headers define several of
// the same names as macros or as types of their own. Here they are included with the
// clashing type names moved aside (the API's icon handle is WinHICON, its up-down notice
// WinNMUPDOWN) and the clashing macros removed, so that a file of the Windows view sees the
// kit's names and calls the API's wide functions by their full names (MessageBoxW,
// SetWindowTextW...). Every file of the view includes this first.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif

#define HICON WinHICON
#define NMUPDOWN WinNMUPDOWN
#include <windows.h>
// windows.h first: the headers below build on it.
#include <commctrl.h>
#include <shellapi.h>
#undef HICON
#undef NMUPDOWN

// The kit defines these with the same values.
#undef TRUE
#undef FALSE
#undef IDOK
#undef IDCANCEL
#undef SC_MOVE
#undef SC_CLOSE
#undef MF_STRING
#undef MF_SEPARATOR
#undef MF_GRAYED

// Member functions of the kit that the API's narrow/wide switches would rename.
#undef MessageBox
#undef GetWindowText
#undef SetWindowText
#undef GetDlgItemText
#undef SetDlgItemText
#undef AppendMenu
#undef LoadIcon
#undef GetMessage
#undef SendMessage
#undef PostMessage
#undef CreateDialog
#undef DrawText
#undef Yield

#include "ui/Types.h"

static_assert(IDOK == 1 && IDCANCEL == 2 && SC_MOVE == 0xF010 && SC_CLOSE == 0xF060,
              "the kit's command ids are the system's");
