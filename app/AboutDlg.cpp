/*
 * Hands CDialog the template from AboutTemplate() and a null second argument.
 */
#include "app/AboutDlg.h"

#include "res/Templates.h"

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate(), nullptr) {}
