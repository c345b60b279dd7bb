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

// The scale a drawn control is laid out and drawn at: the pixels per inch of its window. The
// kit's lengths are given for 96 dpi, where the scale is 1; they grow with the dpi as the text
// does, and lines grow by whole pixels, so a line stays as even as the letters' strokes beside
// it.
struct PixelScale {
    int dpi = 96;

    // A length of `pixels` at 96 dpi at this scale: the nearest whole pixel, halves up.
    int Length(int pixels) const {
        const long long scaled = static_cast<long long>(pixels) * Dpi() * 2 + 96;
        return static_cast<int>(scaled / 192);
    }
    // The width of a line: one pixel at 96 dpi, one more for every further 96 dpi.
    int Line() const { return Dpi() / 96; }

    bool operator==(const PixelScale&) const = default;

  private:
    // Below 96 dpi (or none given) the kit's lengths stand as they are.
    int Dpi() const { return dpi > 96 ? dpi : 96; }
};
