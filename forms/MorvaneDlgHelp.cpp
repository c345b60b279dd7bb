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

// When no mail program takes the link, the user learns so, with the address to write to from
// wherever they mail.
void CMorvaneDlg::OnEmail() {
    if (!GetPlatform().OpenUrl("mailto:" + ContactAddress())) {
        MessageBox("No mail program could be started. Write to " + ContactAddress() + ".",
                   MessageIcon::Information);
    }
}
