// The first-game tutorial's three steps, laid out on the board the player uses: drag a piece into a gap,
// clear a column, then clear a row and a column with one square.
#include "core/playing_manager.h"
#include "core/piece_manager.h"
#include "modes/tutorial_manager.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/tutorial_content.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (x, y), y = 0 the top row

struct StepPlan {
    const char* name;
    Cells filled;
    Cells target;  // the cells the piece should cover; the hand glides to their centre
    int slot;      // the tray slot that holds the piece
    int pieceId;
};

Cells Row(int y, std::initializer_list<int> except) {
    Cells out;
    for (int x = 0; x < 10; ++x)
        if (std::find(except.begin(), except.end(), x) == except.end()) out.push_back({x, y});
    return out;
}

Cells Column(int x, std::initializer_list<int> except) {
    Cells out;
    for (int y = 0; y < 10; ++y)
        if (std::find(except.begin(), except.end(), y) == except.end()) out.push_back({x, y});
    return out;
}

Cells Join(Cells a, const Cells& b) {
    for (auto c : b)
        if (std::find(a.begin(), a.end(), c) == a.end()) a.push_back(c);
    return a;
}

std::vector<StepPlan> Plans() {
    return {
        {"TutorialStep1", Row(8, {4, 5}), {{4, 8}, {5, 8}}, 1, 1},           // a domino closes a row
        {"TutorialStep2", Column(6, {3, 4, 5}), {{6, 3}, {6, 4}, {6, 5}}, 1, 4},  // a line of three closes a column
        {"TutorialStep3", Join(Row(4, {2}), Column(2, {4})), {{2, 4}}, 1, 0},     // one square, two lines
    };
}

}  // namespace

eng::GameObject* BuildTutorialContent(eng::GameObject* parent) {
    auto* tutorial = ContentManager<TutorialManager>("TutorialManager");
    auto* playing = ContentManager<PlayingManager>("PlayingManager");
    auto* pieces = ContentManager<PieceManager>("PieceManager");
    eng::GameObject* root = eng::CreateObject("Tutorial", parent);
    if (!tutorial || !playing || !pieces) return root;
    BoardContainer* board = playing->boardClassic10x10.get();
    if (!board) {
        eng::Log::Error("Scene content: the tutorial needs the 10x10 board");
        return root;
    }

    eng::GameObject* hand = eng::CreateObject("TutorialHand", root);
    auto* handSprite = hand->AddComponent<eng::SpriteRenderer>();
    handSprite->sprite = CoreSprite("hand_pointer", 1.3f);
    // The picture may already be registered at another size (the tray's hand hint): scale to 1.3 units.
    if (handSprite->sprite && handSprite->sprite->width() > 0)
        hand->SetLocalScale(1.3f * handSprite->sprite->pixelsPerUnit / static_cast<float>(handSprite->sprite->width()));
    handSprite->sortingOrder = 80;
    hand->SetActive(false);
    tutorial->handObject = hand;

    const auto& cells = board->GetAllBlocks();
    const int side = 10;
    for (const StepPlan& plan : Plans()) {
        eng::GameObject* stepObject = eng::CreateObject(plan.name, root);
        auto* step = stepObject->AddComponent<TutorialBoardData>();
        step->boardTutorial = board;
        step->tutorialData.assign(cells.size(), false);
        for (auto [x, y] : plan.filled) step->tutorialData[static_cast<std::size_t>(y * side + x)] = true;
        step->piecesID = {-1, -1, -1};
        step->piecesID[static_cast<std::size_t>(plan.slot)] = plan.pieceId;

        // The hand starts a little above the piece's tray slot and ends over the centre of the target cells.
        eng::Vec2 centre{0, 0};
        for (auto [x, y] : plan.target) {
            if (BlockBoard* cell = cells[static_cast<std::size_t>(y * side + x)].get())
                centre = centre + cell->gameObject()->position().xy();
        }
        centre = centre / static_cast<float>(plan.target.size());
        eng::GameObject* target = eng::CreateObject(std::string(plan.name) + "Target", stepObject);
        target->SetPosition({centre.x + 0.35f, centre.y - 0.45f, 0});
        eng::GameObject* begin = eng::CreateObject(std::string(plan.name) + "Begin", stepObject);
        eng::GameObject* anchor = pieces->pointsPlaceBlock[static_cast<std::size_t>(plan.slot)].get();
        eng::Vec3 slotPos = anchor ? anchor->position() : eng::Vec3{0, -6.5f, 0};
        begin->SetPosition({slotPos.x + 0.35f, slotPos.y - 0.45f, 0});
        step->beginHand = begin;
        step->targetHand = target;
        tutorial->tutorialBoardDatasClassic.push_back(step);
    }
    return root;
}
