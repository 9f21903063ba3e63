#pragma once
// A player's drag of a tray piece onto the board, through the pointer: pressed on the piece, carried there
// over eight frames and released (the release is handled in the caller's next frame). The piece rides
// Piece::kLift above the finger, so the finger stops that far under the spot the piece should land on.
#include "core/piece.h"
#include "platform/input.h"
#include "platform/render.h"
#include "tests/support/fixed_step.h"

inline void DragPieceOnto(const Piece& piece, eng::Vec2 landing) {
    eng::Camera* camera = eng::Camera::Main();
    const eng::Vec2 from = piece.gameObject()->position().xy(), to = landing - eng::Vec2{0, Piece::kLift};
    eng::Input::PointerDown(camera->WorldToScreen(from));
    fixed_step::GameFrames(1);
    for (int i = 1; i <= 8; ++i) {
        eng::Input::SetPointerPosition(camera->WorldToScreen(eng::Lerp(eng::Vec3(from), eng::Vec3(to), i / 8.f).xy()));
        fixed_step::GameFrames(1);
    }
    eng::Input::PointerUp(camera->WorldToScreen(to));
}
