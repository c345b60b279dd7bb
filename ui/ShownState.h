#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/ChartLayout.h"
#include "ui/PixelGeometry.h"

// What a view shows for one control, read back from its native control in the kit's terms
// (UTF-8 texts, check 0/1/2, row indices), so the GUI tests of every view can set it beside
// the kit's state of that control with one check. Each kind fills in only what it shows.

// A drawn control's pixels as the view painted them: 0xRRGGBB, rows top first.
struct ShownPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Where the picture's layout was made, and the colours and the labels' line height the
    // view drew it with (its own and its font's), so a test can lay out the same picture and
    // compare pixel by pixel.
    PixelRect client;
    PixelScale scale;  // the scale of the window the view drew it in
    std::uint32_t background = 0;
    std::uint32_t barColour = 0;
    int labelHeight = 0;
    // A chart's: the curve's line, its band, the axes with their ticks, labels and marker,
    // and the cursor; and the view's own measure of a text in the labels' font.
    std::uint32_t lineColour = 0;
    std::uint32_t bandColour = 0;
    std::uint32_t textColour = 0;
    std::uint32_t cursorColour = 0;
    TextWidth textWidth;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

struct ShownState {
    std::optional<std::string> text = std::nullopt;
    std::optional<int> check = std::nullopt;
    // Every row, as the control holds it.
    std::optional<std::vector<std::string>> rows = std::nullopt;
    // The rows only counted: the control reads their texts from the kit as it draws them.
    std::optional<int> rowCount = std::nullopt;
    std::optional<int> curSel = std::nullopt;
    std::optional<bool> isDefaultButton = std::nullopt;
    // A progress bar's range and position.
    std::optional<int> lower = std::nullopt;
    std::optional<int> upper = std::nullopt;
    std::optional<int> pos = std::nullopt;
    // A histogram or a chart: its client area as drawn; `text` is the summary or the
    // description it gives screen readers.
    std::optional<ShownPicture> picture = std::nullopt;
};
