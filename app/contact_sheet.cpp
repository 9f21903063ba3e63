/*
 * Opens an offscreen front end for each phone shape in turn, and has the text dump call back at
 * its stops, where the scene is drawn, read back and shrunk into that shape's row. The rows are
 * then measured to size one sheet, and the pictures are pasted onto it and written as a PNG. All
 * of this needs the SDL front end; a build without it only says so and returns 2.
 */
#include "app/contact_sheet.h"

#include "app/text_dump.h"
#include "platform/draw.h"
#include "platform/image.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kShrink = 4;   // each screen at a quarter of its pixels
constexpr int kGap = 16;     // between the pictures and around them
constexpr eng::Rgba8 kBackground{40, 40, 46, 255};

// Clips at the sheet's right and bottom edges only, so `left` and `top` must not be negative.
void Paste(eng::Image& sheet, const eng::Image& picture, int left, int top) {
    for (int y = 0; y < picture.height && top + y < sheet.height; ++y)
        for (int x = 0; x < picture.width && left + x < sheet.width; ++x) {
            eng::Rgba8 p = picture.At(x, y);
            p.a = 255;
            sheet.At(left + x, top + y) = p;
        }
}
}  // namespace

int WriteContactSheet(std::string_view countryKey, const std::string& path) {
#ifdef CORAL_HAVE_SDL
    std::vector<std::vector<eng::Image>> rows;
    for (const SheetShape& shape : kSheetShapes) {
        const eng::FrontendOptions options = eng::FrontendOptions::Offscreen(shape.width, shape.height);
        std::unique_ptr<eng::Frontend> frontend = eng::MakeSdlFrontend(options);
        if (!frontend) {
            std::fprintf(stderr, "coral: there is no offscreen surface to draw the contact sheet on (see the log above)\n");
            return 1;
        }
        // The reference holds through the walk below, as `rows` grows again only with the next
        // shape.
        std::vector<eng::Image>& row = rows.emplace_back();
        CollectTexts(countryKey, shape.width, shape.height, nullptr, [&row](const std::string&) {
            eng::Draw::DrawScene();
            eng::Image frame;
            // A frame that cannot be read leaves no empty cell: the pictures after it move one
            // column left.
            if (eng::Draw::Renderer() && eng::Draw::Renderer()->ReadFrame(frame) && !frame.Empty())
                row.push_back(eng::Downsample(frame, kShrink));
        });
    }
    std::size_t columns = 0;
    // Columns share the widest picture's width, while each row keeps its own height: quarter-size
    // rows of 585, 480 and 512 with four gaps of 16 make 1641.
    int cellWidth = 0, height = kGap;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
        int rowHeight = 0;
        for (const eng::Image& picture : row) {
            cellWidth = std::max(cellWidth, picture.width);
            rowHeight = std::max(rowHeight, picture.height);
        }
        height += rowHeight + kGap;
    }
    if (columns == 0) {
        std::fprintf(stderr, "coral: no screen could be drawn for the contact sheet\n");
        return 1;
    }
    eng::Image sheet(kGap + static_cast<int>(columns) * (cellWidth + kGap), height, kBackground);
    int top = kGap;
    for (const auto& row : rows) {
        int left = kGap, rowHeight = 0;
        for (const eng::Image& picture : row) {
            // Centres a narrower picture in its cell: 270 wide in 384 starts 57 further right.
            Paste(sheet, picture, left + (cellWidth - picture.width) / 2, top);
            left += cellWidth + kGap;
            rowHeight = std::max(rowHeight, picture.height);
        }
        top += rowHeight + kGap;
    }
    if (!eng::WritePng(sheet, path)) {
        std::fprintf(stderr, "coral: the contact sheet cannot be written to '%s'\n", path.c_str());
        return 1;
    }
    return 0;
#else
    (void)countryKey;
    (void)path;
    std::fprintf(stderr, "coral: --contact-sheet needs the desktop front end, which this build lacks\n");
    return 2;
#endif
}
