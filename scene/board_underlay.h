#pragma once
// The board's panel with its empty cells drawn in, as one picture of the board's own size.
//
// A hundred see-through empty cells over the panel were a good part of a frame for the software renderer;
// drawn into the panel once, they cost nothing more than the panel, whose opaque middle is copied. The
// picture is nine-sliced like the panel, so its rounded rim is blended and its middle copied; drawn at the
// frame's size its slices keep their own proportions on any screen.
#include "platform/image.h"
#include "platform/render.h"

struct BoardUnderlayLayout {
    int cellsPerSide = 10;
    float pitch = 1.1f;             // world units between cell centres
    float frameSize = 11.6f;        // world units of the panel's side
    float pixelsPerUnit = 100.f;    // the picture's density: the screen's, so that it is drawn unscaled
    float framePixelsPerUnit = 57;  // the density the panel's rim is designed for
};

// The panel picture `frame` (nine-sliced) with `emptyCell` at every cell centre, for a square board.
eng::SpritePtr MakeBoardUnderlay(const eng::Sprite& frame, const eng::Sprite& emptyCell, const BoardUnderlayLayout& layout);

// Shows on `frame` (the board's panel, drawn at layout.frameSize) the panel with `emptyCell` drawn in, made at
// the main camera's density, and keeps it at that density: when the framing changes it (a resized window)
// the picture is made again, so that it is always drawn unscaled. False, and nothing changed, when it cannot
// be made. layout.pixelsPerUnit is not used.
bool ShowBoardUnderlay(eng::SpriteRenderer& frame, const eng::SpritePtr& emptyCell, const BoardUnderlayLayout& layout);
