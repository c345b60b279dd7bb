/*
 * Walks a spin to a position through the dialog's StepSpin, reading the control afresh after each
 * step.
 */
#include "support/SpinSteps.h"

#include <gtest/gtest.h>

void StepSpinTo(CDialog& dialog, int spinId, int position) {
    const Control* spin = dialog.FindControl(spinId);
    ASSERT_NE(spin, nullptr) << "no spin " << spinId;
    // A spin already at the position gets no step.
    while (spin->pos != position) {
        const int before = spin->pos;
        dialog.StepSpin(spinId, position > before ? +1 : -1);
        if (spin->pos == before) {
            ADD_FAILURE() << "spin " << spinId << " stopped at " << before << " on its way to "
                          << position;
            return;
        }
    }
}
