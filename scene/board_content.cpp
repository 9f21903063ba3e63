// The boards: square grids of cells numbered blockIndex = y × size + x (y = 0 the top row, x = 0 the left
// column), each cell knowing the cells of its row and of its column; and the hexagonal board, which no
// game selects.
#include "core/board_container.h"
#include "core/playing_manager.h"
#include "presentation/art/art.h"
#include "presentation/art/palette.h"
#include "presentation/sprite_manager.h"
#include "scene/core_scene.h"
#include "scene/board_underlay.h"
#include "scene/core_sprites.h"

#include <cmath>
#include <string>

namespace {
using core_scene::kCellPitch;

// The panel's picture is drawn at this many pixels per world unit, so that its rim stays narrow on a board
// of any size (the picture is nine-sliced).
constexpr float kFramePixelsPerUnit = 57.f / core_scene::kWorldScale;
constexpr const char* kFrameArt = "board_frame";

constexpr int kCellOrder = 0, kBlockOrder = 5, kHighlightOrder = 6, kFrameOrder = -10;

eng::SpriteRenderer* AddSprite(eng::GameObject* object, const eng::SpritePtr& sprite, int order) {
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

BlockBoard* AddCell(BoardContainer& board, int index, int x, int y, eng::Vec2 at) {
    SpriteManager* sprites = SpriteManager::Instance();
    eng::GameObject* object = eng::CreateObject("Cell_" + std::to_string(index), board.gameObject());
    object->SetLocalPosition({at.x, at.y, 0});
    auto* cell = object->AddComponent<BlockBoard>();
    cell->blockIndex = index;
    cell->x = x;
    cell->y = y;
    cell->background = AddSprite(object, sprites ? sprites->block_3d_empty : nullptr, kCellOrder);

    eng::GameObject* block = eng::CreateObject("Block", object);
    cell->block = AddSprite(block, SpriteManager::Show2D(0), kBlockOrder);
    block->SetActive(false);
    eng::GameObject* highlight = eng::CreateObject("HighLight", object);
    cell->blockHightLight = AddSprite(highlight, CoreSprite("cell_highlight", kCellPitch), kHighlightOrder);
    highlight->SetActive(false);

    board.blocks.push_back(cell);
    board.allBlocksInBoard.push_back(cell);
    return cell;
}


BoardContainer* CreateBoard(eng::GameObject* parent, const std::string& name, float frameSize) {
    eng::GameObject* object = eng::CreateObject(name, parent);
    object->SetLocalPosition({core_scene::kBoardCentre.x, core_scene::kBoardCentre.y, 0});
    auto* board = object->AddComponent<BoardContainer>();

    eng::GameObject* frame = eng::CreateObject("Frame", object);
    auto* renderer = AddSprite(frame, CoreSlicedSprite(kFrameArt, kFramePixelsPerUnit), kFrameOrder);
    renderer->useSize = true;
    renderer->size = {frameSize, frameSize};

    // One block of board size, used only to measure the board block's scale in the tray's frame.
    eng::GameObject* measure = eng::CreateObject("BlockPrefab", object);
    measure->SetActive(false);
    board->blockPrefab = measure;
    return board;
}

// Each cell's first line holds the cells of its y, its second line those of its x.
void LinkLines(BoardContainer& board) {
    for (auto& cell : board.blocks)
        for (auto& other : board.blocks) {
            if (other->y == cell->y) cell->blocksBoardCross1.push_back(other);
            if (other->x == cell->x) cell->blocksBoardCross2.push_back(other);
        }
}

BoardContainer* BuildSquareBoard(eng::GameObject* parent, const std::string& name, int size) {
    BoardContainer* board = CreateBoard(parent, name, core_scene::BoardFrameSize(size));
    const float half = (size - 1) / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            AddCell(*board, y * size + x, x, y, {(x - half) * kCellPitch, (half - y) * kCellPitch});
    LinkLines(*board);
    return board;
}

// 61 cells in a hexagon of side 5, in offset rows of 5..9..5 cells; its two lines are the row and the
// diagonal running down to the right.
BoardContainer* BuildHexaBoard(eng::GameObject* parent) {
    constexpr int kSide = 5, kRows = 2 * kSide - 1;
    BoardContainer* board = CreateBoard(parent, "BoardHexa", core_scene::BoardFrameSize(kRows));
    const float rowStep = kCellPitch * std::sqrt(3.f) / 2.f;
    int index = 0;
    for (int r = 0; r < kRows; ++r) {
        const int cells = kRows - std::abs(r - (kSide - 1));
        const int firstQ = r < kSide ? kSide - 1 - r : 0;
        for (int i = 0; i < cells; ++i) {
            const int q = firstQ + i;
            const float x = (i - (cells - 1) / 2.f) * kCellPitch;
            AddCell(*board, index++, q, r, {x, ((kRows - 1) / 2.f - r) * rowStep});
        }
    }
    LinkLines(*board);
    return board;
}

// Draws the empty cells into the board's panel picture, and lets the cells stop drawing their own while
// they show the empty look. The picture is made at the screen's density, so it is drawn unscaled.
void DrawCellsIntoPanel(BoardContainer& board, int size) {
    SpriteManager* sprites = SpriteManager::Instance();
    eng::GameObject* frameObject = board.gameObject()->FindChild("Frame");
    auto* frame = frameObject ? frameObject->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprites || !sprites->block_3d_empty || !frame) return;
    BoardUnderlayLayout layout;
    layout.cellsPerSide = size;
    layout.pitch = kCellPitch;
    layout.frameSize = frame->size.x;
    layout.framePixelsPerUnit = kFramePixelsPerUnit;
    if (!ShowBoardUnderlay(*frame, sprites->block_3d_empty, layout)) return;
    for (auto& cell : board.blocks) {
        if (!cell) continue;
        cell->underlayLook = sprites->block_3d_empty;
        cell->SetBackgroundLook(sprites->block_3d_empty);
    }
}

void FillSpriteManager() {
    SpriteManager* sprites = ContentManager<SpriteManager>("SpriteManager");
    if (!sprites) return;
    // Placed blocks keep the look of the pieces they came from.
    const eng::SpritePtr block = CoreSprite(std::string("block_3d_") + core_scene::kBlockColour, kCellPitch);
    const eng::SpritePtr grey = CoreSprite("block_grey", kCellPitch);
    sprites->blocksContainer2D = {block, grey};
    sprites->blocksContainer3D = {block, grey};
    sprites->blockColours.clear();
    for (const art::NamedColor& named : art::BlockColors()) sprites->blockColours.push_back(CoreSprite("block_3d_" + named.name, kCellPitch));
    sprites->block_3d_empty = CoreSprite("cell_empty", kCellPitch);
    sprites->block_3d_selectBg = CoreSprite("cell_highlight", kCellPitch);
    sprites->SetupImage();
}
}  // namespace

float core_scene::BoardFrameSize(int cellsPerSide) {
    return cellsPerSide * kCellPitch + 2 * static_cast<float>(art::ArtPadding(kFrameArt)) / kFramePixelsPerUnit;
}

eng::GameObject* BuildBoardContent(eng::GameObject* parent) {
    FillSpriteManager();
    eng::GameObject* root = eng::CreateObject("Boards", parent);
    BoardContainer* board10 = BuildSquareBoard(root, "Board10x10", 10);
    DrawCellsIntoPanel(*board10, 10);  // the board every game is played on
    BoardContainer* board8 = BuildSquareBoard(root, "Board8x8", 8);
    BoardContainer* hexa = BuildHexaBoard(root);
    board8->gameObject()->SetActive(false);
    hexa->gameObject()->SetActive(false);
    if (PlayingManager* playing = ContentManager<PlayingManager>("PlayingManager")) {
        playing->boardClassic10x10 = board10;
        playing->boardClassic8x8 = board8;
        playing->boardHexa = hexa;
        playing->currentBoard = board10;
    }
    return root;
}
