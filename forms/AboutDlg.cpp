/*
 * Builds the About box from its template, with no parent window.
 */
#include "forms/AboutDlg.h"

#include "forms/templates/Templates.h"

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate(), nullptr) {}
