// The tray under the board: three slot holders, each the parent of its slot anchor (with the anchor's
// entry clip) and of its hidden rotation holder; the hold slot, which is also its own drop zone; the hand
// hint; the point under which a board block is measured; the entry point of a sliding tray.
#include "core/board_container.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "presentation/camera_size.h"
#include "presentation/prefabs_manager.h"
#include "platform/render.h"
#include "platform/ui.h"

#include <cmath>
#include <string>

namespace {
constexpr int kSlotFrameOrder = -5;
constexpr float kHandSize = 70.f, kHandY = -70.f;
// How much larger than laid out the framing may show the tray: at that size its pieces' squares are
// nearly two thirds of a board cell, and the tray still clears the board and the buttons under it.
constexpr float kLargestTrayGrowth = 1.6f;

// A short pop-in of the anchor's scale; later slots start a little later so a deal lands left to right.
eng::AnimationClip EntryClip(int slot) {
    eng::AnimationClip clip;
    clip.name = "BlockPlace" + std::to_string(slot + 1) + "Animation";
    const float delay = 0.05f * slot;
    clip.length = delay + 0.25f;
    clip.animateScale = true;
    auto key = [](float t, float s) {
        eng::AnimationKey k;
        k.time = t;
        k.localScale = {s, s, s};
        return k;
    };
    clip.keys = {key(0, 0), key(delay, 0), key(delay + 0.15f, 1.12f), key(delay + 0.25f, 1.f)};
    return clip;
}

void AddFrame(eng::GameObject* parent, const char* art, eng::Vec2 size) {
    eng::GameObject* frame = eng::CreateObject("Frame", parent);
    auto* renderer = frame->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = CoreSprite(art, size.x);
    renderer->sortingOrder = kSlotFrameOrder;
    renderer->useSize = true;
    renderer->size = size;
}

eng::GameObject* AddHiddenHolder(eng::GameObject* parent, int slot) {
    eng::GameObject* holder = eng::CreateObject("DelayPiece" + std::to_string(slot), parent);
    holder->SetActive(false);  // a turned replacement waits here unseen and untouchable
    return holder;
}

// The smallest distance between two squares of a piece as the tray shows it (the lines of five, which sit
// smaller in a slot), in world units at the laid-out scale.
float SmallestTraySquare(const PieceManager& pieces) {
    float smallest = 0;
    const PrefabsManager* prefabs = PrefabsManager::Instance();
    if (!prefabs) return smallest;
    for (const auto& ref : prefabs->piecesClassicPrefab) {
        const Piece* templ = ref.get();
        if (!templ) continue;
        const float inSlot = pieces.SlotScale(*templ) * core_scene::kTrayScale;
        for (const auto& a : templ->blockObjs)
            for (const auto& b : templ->blockObjs) {
                if (!a || !b || a.get() == b.get()) continue;
                const eng::Vec3 apart = a->gameObject()->localPosition() - b->gameObject()->localPosition();
                const float distance = std::hypot(apart.x, apart.y) * inSlot;
                if (distance > 0 && (smallest == 0 || distance < smallest)) smallest = distance;
            }
    }
    return smallest;
}

GrowingTray TrayForFraming(eng::GameObject* tray, const PieceManager& pieces) {
    using namespace core_scene;
    GrowingTray grown;
    grown.object = tray;
    grown.laidOutScale = kTrayScale;
    grown.smallestSquare = SmallestTraySquare(pieces);
    grown.left = (kSlotFrameSize / 2 - kSlotX[0]) * kTrayScale;
    grown.right = (kHoldX + kHoldFrameSize / 2) * kTrayScale;
    grown.below = kHoldFrameSize / 2 * kTrayScale;
    grown.largestGrowth = kLargestTrayGrowth;
    return grown;
}
}  // namespace

eng::GameObject* BuildTrayContent(eng::GameObject* parent) {
    using namespace core_scene;
    eng::GameObject* tray = eng::CreateObject("Tray", parent);
    tray->SetLocalPosition({kTrayOrigin.x, kTrayOrigin.y, 0});
    tray->SetLocalScale(kTrayScale);

    std::vector<eng::Ref<eng::GameObject>> anchors, holders;
    for (int slot = 0; slot < 3; ++slot) {
        eng::GameObject* slotHolder = eng::CreateObject("Slot" + std::to_string(slot), tray);
        slotHolder->SetLocalPosition({kSlotX[slot], 0, 0});
        AddFrame(slotHolder, "tray_slot", {kSlotFrameSize, kSlotFrameSize});
        eng::GameObject* anchor = eng::CreateObject("Anchor" + std::to_string(slot), slotHolder);
        anchor->AddComponent<eng::ClipAnimator>()->AddClip(EntryClip(slot));
        anchors.push_back(anchor);
        holders.push_back(AddHiddenHolder(slotHolder, slot));
    }

    eng::GameObject* hold = eng::CreateObject("HoldSlot", tray);
    hold->SetLocalPosition({kHoldX, 0, 0});
    hold->AddComponent<eng::RectTransform>()->sizeDelta = kHoldZoneSize;
    AddFrame(hold, "hold_slot", {kHoldFrameSize, kHoldFrameSize});  // drops count a little beyond it
    holders.push_back(AddHiddenHolder(hold, PieceManager::kHoldSlot));

    eng::GameObject* hand = eng::CreateObject("TipsHand", tray);
    hand->SetLocalPosition({0, kHandY, 0});
    auto* handSprite = hand->AddComponent<eng::SpriteRenderer>();
    handSprite->sprite = CoreSprite("hand_pointer", kHandSize);
    handSprite->sortingOrder = 60;
    hand->SetActive(false);

    eng::GameObject* measure = eng::CreateObject("PlaceBlockPoint", tray);
    eng::GameObject* next = eng::CreateObject("NextBlockPoint", tray);
    next->SetLocalPosition({kSlotX[2] + 2 * (kSlotX[2] - kSlotX[1]), 0, 0});

    if (PieceManager* pieces = ContentManager<PieceManager>("PieceManager")) {
        pieces->pointsPlaceBlock = anchors;
        pieces->tempPointsPlaceBlock = hold;
        pieces->pointsPlaceNextBlock = next;
        pieces->ListDelayPiece = holders;
        pieces->scaleDefault = kPieceScale;
        pieces->slotSpan = kSlotFrameSize - 2 * kSlotMargin;
    }
    if (PlayingManager* playing = ContentManager<PlayingManager>("PlayingManager")) {
        playing->tempPieceGO = hold;
        playing->TipsHand = hand;
        for (auto* board : {playing->boardClassic10x10.get(), playing->boardClassic8x8.get(), playing->boardHexa.get()})
            if (board) board->placeBlockPoint = measure;
    }
    // A window with few pixels shows the tray larger than laid out; the camera frames it with the board.
    eng::Camera* camera = eng::Camera::Main();
    auto* framing = camera ? camera->GetComponent<CameraSize>() : nullptr;
    if (PieceManager* pieces = PieceManager::Instance(); framing && pieces) {
            framing->tray = TrayForFraming(tray, *pieces);
        framing->Frame();
    }
    return tray;
}
