#pragma once

// A control's rectangle in a dialog template, in dialog units: the one shape tests use when
// they compare where a control is with where its template puts it.
struct DialogRect {
    int x;
    int y;
    int w;
    int h;
};
