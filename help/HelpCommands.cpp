#include "app/AboutDlg.h"
#include "calc/MorvaneDlg.h"
#include "help/ReadMeDlg.h"
#include "res/Resource.h"

void CMorvaneDlg::OnAbout() {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
}

void CMorvaneDlg::OnReadMe() {
    CReadMeDlg dlgReadMe;
    dlgReadMe.DoModal();
}

// Without a mail program nothing happens, and nothing needs saying.
void CMorvaneDlg::OnEmail() {
    GetPlatform().OpenUrl("mailto:" + ContactAddress());
}
