#pragma once

#include "ui/Dialog.h"

// Steps a spin one click at a time, as a user does, until it shows `position`. Each click
// goes through the spin's owner, so every handler a step runs on the way runs here too. A
// spin that stops moving short of the position fails the test instead of looping for ever.
void StepSpinTo(CDialog& dialog, int spinId, int position);
