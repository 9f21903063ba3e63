#pragma once
// The puzzle's scene content: boards, piece templates, the tray and the game screen's HUD.
//
// Call order: create the manager objects first (GameManager, PlayingManager, PieceManager, SpriteManager,
// PrefabsManager, ...), then BuildBoardContent, BuildPieceTemplates, BuildTrayContent and BuildHudContent.
// Each builder fills the fields of the managers it finds in the scene (a missing one is logged).
//
// Geometry (world units, y up): board cells are kCellPitch apart around kBoardCentre; the tray is one
// container at kTrayOrigin scaled by kTrayScale, so its local units are those of the drop rectangle and the
// hand hint: slot holders at x = -240, -120, 0, the hold slot at 230, all at y = 0.
#include "platform/math.h"
#include "platform/scene.h"

namespace core_scene {
inline constexpr float kCellPitch = 1.1f;
inline constexpr eng::Vec2 kBoardCentre{0.f, 1.5f};
inline constexpr float kTrayScale = 0.019f;
inline constexpr eng::Vec2 kTrayOrigin{-0.1f, -6.45f};
inline constexpr float kSlotX[3] = {-240.f, -120.f, 0.f};
inline constexpr float kHoldX = 230.f;
inline constexpr float kPieceScale = 22.f;
// The hold slot's drop zone, in tray units.
inline constexpr eng::Vec2 kHoldZoneSize{180.f, 160.f};
}  // namespace core_scene

// The 10×10 board (active; the tutorial lays its steps out on it too), the 8×8 and the hexagonal board
// (inactive), and the block sprites of the sprite manager. Fills PlayingManager's boards.
eng::GameObject* BuildBoardContent(eng::GameObject* parent);
// The 31 piece templates (child i has identifier i) under one inactive container.
eng::GameObject* MakePieceTemplates(eng::GameObject* parent);
// The same, put in PrefabsManager::piecesClassicPrefab.
eng::GameObject* BuildPieceTemplates(eng::GameObject* parent);
// The tray: slot anchors with their entry clips, rotation holders, the hold slot and its drop zone, the
// hand hint and the block-measuring point. Fills PieceManager and PlayingManager; call after the boards.
eng::GameObject* BuildTrayContent(eng::GameObject* parent);
// The game screen's HUD on a canvas object: scores, gold, the rotate, get-gold and booster buttons and the
// stamina panel. Fills GameManager's labels and buttons and PlayingManager::physical.
eng::GameObject* BuildHudContent(eng::GameObject* canvasParent);
