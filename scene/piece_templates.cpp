// The 31 piece templates, built from the game's piece catalogue. A template's squares sit kCellPitch apart
// around a pivot at the centre of the shape's bounding box, so the turned copy under RotateCenter, a quarter
// turn clockwise about that pivot, covers exactly the squares of the next shape of the rotation group.
#include "core/piece.h"
#include "core/piece_manager.h"
#include "core/rules/piece_catalogue.h"
#include "presentation/art/palette.h"
#include "presentation/prefabs_manager.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
using core_scene::kCellPitch;
using Cells = std::vector<std::pair<int, int>>;  // (dx, dy), dy down

constexpr int kSquareOrder = 10, kIconOrder = 40;
constexpr float kMinTouchSize = 4.8f, kMaxTouchWidth = 5.4f;  // in template units (slots are 5.45 apart)

// Each shape family has its colour, so a piece keeps its colour when it turns; neighbouring families in the
// deal's weights differ.
const char* FamilyColour(int firstId) {
    switch (firstId) {
        case 0: return "yellow";
        case 1: return "teal";
        case 3: return "orange";
        case 5: return "green";
        case 9: return "coral";
        case 11: return "purple";
        case 13: return "pink";
        case 17: return "blue";
        case 18: return "coral";
        case 19: return "teal";
        case 23: return "yellow";
        default: return "blue";
    }
}

// The colour of a template: its rotation group's.
int ColourOf(int id) {
    const std::string name = FamilyColour(rules::Template(id).family);
    const auto& colours = art::BlockColors();
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (colours[i].name == name) return static_cast<int>(i);
    return -1;
}

BlockObj* AddSquare(eng::GameObject* parent, int n, eng::Vec2 at) {
    eng::GameObject* object = eng::CreateObject("Square_" + std::to_string(n), parent);
    object->SetLocalPosition({at.x, at.y, 0});
    auto* square = object->AddComponent<BlockObj>();
    eng::GameObject* look = eng::CreateObject("Block", object);
    auto* block = look->AddComponent<eng::SpriteRenderer>();
    block->sprite = CoreSprite(std::string("block_3d_") + core_scene::kBlockColour, kCellPitch);  // until set up
    block->sortingOrder = kSquareOrder;
    square->block = block;
    eng::GameObject* lineLook = eng::CreateObject("DestroyLine", object);
    auto* destroyLine = lineLook->AddComponent<eng::SpriteRenderer>();
    destroyLine->sprite = CoreSprite("block_3d_yellow", kCellPitch);
    destroyLine->sortingOrder = kSquareOrder;
    square->blockDestroyLine = destroyLine;
    lineLook->SetActive(false);
    return square;
}

Piece* BuildTemplate(eng::GameObject* container, int id) {
    const rules::PieceTemplate& shape = rules::Template(id);
    const Cells& cells = shape.squares;
    const int w = shape.width, h = shape.height;
    const float cx = (w - 1) / 2.f, cy = (h - 1) / 2.f;
    eng::GameObject* object = eng::CreateObject("Piece_" + std::to_string(id), container);
    object->SetTag("Piece");
    auto* piece = object->AddComponent<Piece>();
    piece->pieceID = id;
    piece->poidsNumber = shape.weight;
    piece->colour = ColourOf(id);
    piece->isActiver = true;
    // From the pivot on a cell to the cell centres the squares cover: half a pitch right for an even width,
    // half a pitch down for an even height.
    piece->offsetXY = {w % 2 == 0 ? kCellPitch / 2 / Piece::kFitScaleX : 0.f,
                       h % 2 == 0 ? kCellPitch / 2 / -Piece::kFitScaleY : 0.f};
    for (auto [x, y] : cells) piece->pieceShapes[static_cast<std::size_t>(y)].shapes[static_cast<std::size_t>(x)] = 1;

    auto at = [&](std::pair<int, int> c) { return eng::Vec2{(c.first - cx) * kCellPitch, (cy - c.second) * kCellPitch}; };
    for (std::size_t i = 0; i < cells.size(); ++i) piece->blockObjs.push_back(AddSquare(object, static_cast<int>(i), at(cells[i])));

    auto* touch = object->AddComponent<eng::BoxCollider2D>();
    touch->size = {std::clamp(w * kCellPitch, kMinTouchSize, kMaxTouchWidth), std::max(h * kCellPitch, kMinTouchSize)};
    piece->collider2D = touch;

    if (rules::Turns(id)) {
        eng::GameObject* pivot = eng::CreateObject("RotateCenter", object);
        for (std::size_t i = 0; i < cells.size(); ++i) AddSquare(pivot, static_cast<int>(i), at(cells[i]));
        pivot->SetActive(false);
        piece->RotateCenter = pivot;

        // The icon sits in the slot's top right corner, clear of every shape (none reaches past 1.5 pitches
        // from its pivot on a diagonal), so it never hides the piece it turns.
        eng::GameObject* icon = eng::CreateObject("RotateIcon", object);
        constexpr float kSlotHalf = core_scene::kSlotFrameSize / 2 / core_scene::kPieceScale;
        constexpr float kIconSize = kSlotHalf - 1.5f * kCellPitch;
        icon->SetLocalPosition({kSlotHalf - kIconSize / 2, kSlotHalf - kIconSize / 2, 0});
        auto* renderer = icon->AddComponent<eng::SpriteRenderer>();
        renderer->sprite = CoreSprite("icon_rotate", kIconSize);
        renderer->sortingOrder = kIconOrder;
        icon->SetActive(false);
        piece->Spr_Rotate = icon;
    }
    return piece;
}
}  // namespace

eng::GameObject* MakePieceTemplates(eng::GameObject* parent) {
    // Templates are only copied, never played: their container stays inactive.
    eng::GameObject* container = eng::CreateObject("PieceTemplates", parent);
    container->SetActive(false);
    for (int id = 0; id < rules::kPieceCount; ++id) BuildTemplate(container, id);
    return container;
}

eng::GameObject* BuildPieceTemplates(eng::GameObject* parent) {
    eng::GameObject* container = MakePieceTemplates(parent);
    if (PrefabsManager* prefabs = ContentManager<PrefabsManager>("PrefabsManager")) {
        prefabs->piecesClassicPrefab.clear();
        for (int i = 0; i < container->childCount(); ++i)
            prefabs->piecesClassicPrefab.push_back(container->GetChild(i)->GetComponent<Piece>());
    }
    return container;
}
