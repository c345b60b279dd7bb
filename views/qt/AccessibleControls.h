#pragma once

namespace qt {

// How the kit's controls read to screen readers where Qt's own interfaces read them wrong: a
// drop-down list is named like any control and gives its entry as its value, a spin is a spin
// button with its position and range, a list box's children are its rows and nothing else
// (AccessibleListBox.h), and a histogram is a chart described by its summary. Every other
// widget keeps Qt's own. Installs them once; the application must exist, since Qt's own
// would come first otherwise.
void InstallAccessibleControls();

}  // namespace qt
