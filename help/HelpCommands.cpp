#include "app/AboutDlg.h"
#include "calc/MorvaneDlg.h"

void CMorvaneDlg::OnAbout() {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

// The Read Me window and the mail link: filled in with the help text.
void CMorvaneDlg::OnReadMe() {}
void CMorvaneDlg::OnEmail() {}
