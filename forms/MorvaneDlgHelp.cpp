#include "forms/AboutDlg.h"
#include "forms/MorvaneDlg.h"
#include "forms/ReadMeDlg.h"
#include "forms/templates/Resource.h"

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
