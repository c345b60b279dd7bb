#pragma once

// Whole pixels in a control's client area: x to the right, y downwards, from its top left
// corner. A drawn control's layout is worked out in these, once for every view, and each view
// only fills and writes what it is given.

// A rectangle of pixels: left and top inside it, right and bottom just outside, so a width
// or height of 0 holds no pixel.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const PixelRect&) const = default;
};

// A pixel: the one at column x and row y.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};
