/*
 * Declares the accessors of the dialog templates; each returns a const reference, so callers read
 * the shared description without changing it.
 */
#pragma once

#include "ui/Template.h"

// The dialog templates of the program's windows.
const DialogTemplate& AboutTemplate();         // 100
const DialogTemplate& MainFormTemplate();      // 102
const DialogTemplate& SimulationTemplate();    // 130
const DialogTemplate& ReadMeTemplate();        // 131
const DialogTemplate& WeaponPickerTemplate();  // 132
const DialogTemplate& StatisticsTemplate();    // 133
const DialogTemplate& WhatIfTemplate();        // 134
