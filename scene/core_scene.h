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
// The pitch is twice the preview's snap distance (0.48), so the snap discs of neighbouring cells meet along
// rows and columns and a release between two cells always snaps to one of them; any smaller and the discs
// overlap, and the first cell in list order could win over the nearest one.
inline constexpr float kCellPitch = 0.96f;
// Everything else in the world keeps its proportion to the pitch: the tray, its slots and the bars around
// the board were laid out for a pitch of 1.1 and are scaled by kWorldScale.
inline constexpr float kWorldScale = kCellPitch / 1.1f;
inline constexpr eng::Vec2 kBoardCentre{0.f, 2.f * kWorldScale};
inline constexpr float kTrayScale = 0.019f * kWorldScale;
inline constexpr eng::Vec2 kTrayOrigin{-0.1f * kWorldScale, -6.8f * kWorldScale};
inline constexpr float kSlotX[3] = {-240.f, -120.f, 0.f};
inline constexpr float kHoldX = 230.f;
inline constexpr float kPieceScale = 22.f;
// The hold slot's drop zone, in tray units.
inline constexpr eng::Vec2 kHoldZoneSize{180.f, 160.f};
// The tray's slot frames and the hold slot's frame are this wide in tray units.
inline constexpr float kSlotFrameSize = 110.f, kHoldFrameSize = 150.f;
// A piece in a slot keeps this many tray units clear of its frame's edge on every side.
inline constexpr float kSlotMargin = 8.f;
// The palette colour of the blocks on the board and in the tray (block_3d_<colour>).
inline constexpr const char* kBlockColour = "blue";
// The camera's framing: world half-height per unit of the screen's aspect (height / width).
inline constexpr float kSizeCamera = 5.3f;
// The canvas units the HUD takes along the top and the bottom edge of the screen; the camera keeps the
// board and the tray out of them.
inline constexpr float kHudTopBand = 285.f, kHudBottomBand = 240.f;
// The width of the board panel around a square board of this many cells a side: its well, where the cells
// sit, ends where the outer cells' edges are, so the panel's rim frames them exactly.
float BoardFrameSize(int cellsPerSide);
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
