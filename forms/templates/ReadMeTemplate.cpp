/*
 * Describes the Read Me window as data: a scrolling list box without selection, which starts
 * empty, above an OK button. ReadMeTemplate builds the template on its first call and shares it
 * from then on.
 */
#include "forms/templates/Resource.h"
#include "forms/templates/Templates.h"

namespace {

using K = ControlKind;

DialogTemplate MakeReadMe() {
    std::vector<ControlTemplate> c = {
        {IDOK, K::PushButton, "OK", kTabStop | kDefaultButton, 132, 170, 50, 14, "OK"},
        {IDC_README_LIST, K::ListBox, "",
         kBorder | kTabStop | kVerticalScroll | kNoSelection | kNotify, 7, 7, 299, 150,
         "Read Me text"},
    };
    return DialogTemplate{IDD_README,      "Read Me", kDialogCentered, 0, 0, 313, 191,
                          "MS Sans Serif", 8,         std::move(c),    {}};
}

}  // namespace

const DialogTemplate& ReadMeTemplate() {
    static const DialogTemplate readMe = MakeReadMe();
    return readMe;
}
