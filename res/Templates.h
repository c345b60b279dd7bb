#pragma once

#include "ui/Template.h"

// The dialog templates of the program's windows.
const DialogTemplate& AboutTemplate();     // 100
const DialogTemplate& MainFormTemplate();  // 102
