#pragma once
// One picture of the whole game in one country's words: every screen, popup and view (in the order the text
// dump opens them) across, and the phone shapes the game is laid out for down, each screen a quarter of
// its size. For a person to look the words over where they stand.
#include <string>
#include <string_view>

struct SheetShape {
    int width, height;
};
inline constexpr SheetShape kSheetShapes[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}};

// Draws offscreen; writes the sheet to `path` (a .png). The exit status: 0, or 1 with a line on standard
// error when nothing can be drawn or written.
int WriteContactSheet(std::string_view countryKey, const std::string& path);
