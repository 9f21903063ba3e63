/*
 * Keeps the booster stocks, arms the hammer and runs the step back. A button press enters
 * OnEventUseBooster, which grants a free booster on an empty stock, toggles the hammer or undoes
 * at once. An armed hammer waits in Update for a tap, which goes through CellUnder and StrikeCell
 * to ActiveEffectBooster. Both boosters are paid for in CompleteUsedBooster, which writes the new
 * stock to the preferences. These steps share boosterType_, which goes back to NONE once a booster
 * is spent or cancelled. SetupPlayGame loads the stocks, so it has to run before a press counts.
 */
#include "modes/booster_manager.h"

#include "save/local_storage.h"

#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "i18n/texts.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "save/public.h"

namespace {

constexpr float kArmedPulseScale = 1.12f, kArmedPulseSeconds = 0.45f;

// The board cell whose picture lies under a world point, or none.
BlockBoard* CellUnder(const BoardContainer& board, eng::Vec2 world) {
    for (const auto& ref : board.GetAllBlocks()) {
        BlockBoard* cell = ref.get();
        const eng::SpriteRenderer* picture = cell ? cell->background.get() : nullptr;
        // A cell without a picture cannot be hit, and a scale of zero would divide by zero below.
        if (!picture || !picture->sprite || picture->sprite->pixelsPerUnit <= 0) continue;
        const eng::Vec2 local = cell->gameObject()->InverseTransformPoint(world);
        const eng::Sprite& sprite = *picture->sprite;
        const float w = sprite.width() / sprite.pixelsPerUnit, h = sprite.height() / sprite.pixelsPerUnit;
        // The rectangle is in the cell's own units, with the pivot at the origin. A sprite 100
        // pixels wide at 50 pixels per unit with pivot 0.5 is 2 units wide and spans -1 to 1.
        if (eng::Rect{-sprite.pivot.x * w, -sprite.pivot.y * h, w, h}.Contains(local)) return cell;
    }
    return nullptr;
}

}  // namespace

// These strings are save keys: with one changed, the stock stored under the old key is no longer
// found and the player gets the start stock again.
std::string BoosterKey(BoosterType type) {
    switch (type) {
        case BoosterType::ONE_BLOCK_DESTROY: return "ONE_BLOCK_DESTROY";
        case BoosterType::BACK: return "BACK";
        case BoosterType::NONE: break;
    }
    return "NONE";
}

void BoosterManager::Start() {
    // Only the start stock changes, so a stock already stored still wins in SetupPlayGame.
    if (testMode)
        for (HintInfor& record : hintInfors) record.start = kTestModeStock;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->SetupPlayGame.Add([self = eng::Ref<BoosterManager>(this)] {
        if (BoosterManager* boosters = self.get()) boosters->SetupPlayGame();
    });
    game->ReturnHome.Add([self = eng::Ref<BoosterManager>(this)] {
        if (BoosterManager* boosters = self.get()) boosters->OnEventBoosterCancel();
    });
}

HintInfor* BoosterManager::Record(BoosterType type) {
    // BACK (2) gives index 1; NONE gives -1 and so no record.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(hintInfors.size())) return nullptr;
    return &hintInfors[static_cast<std::size_t>(index)];
}

void BoosterManager::Store(const HintInfor& record) { eng::Prefs::Get().SetInt(BoosterKey(record.boosterType), record.current); }

void BoosterManager::SetupPlayGame() {
    eng::PrefStore& prefs = eng::Prefs::Get();
    for (HintInfor& record : hintInfors) {
        const std::string key = BoosterKey(record.boosterType);
        // The start stock is not written back here. It is first stored when a booster is granted
        // or spent, so until then a changed start value still reaches the player.
        record.current = prefs.HasKey(key) ? prefs.GetInt(key, record.start) : record.start;
        if (record.current < 0) {
            eng::Log::Warning("The stored booster stock \"" + key + "\" is negative (" + std::to_string(record.current) +
                              "); it counts as 0.");
            record.current = 0;
        }
    }
    for (HintInfor& record : hintInfors) record.adsCanGet = maxAdsGetBoosterOneGame;
    ShowCounts();
}

void BoosterManager::SetBoosterType(BoosterType type) {
    boosterType_ = type;
    ShowArmed();
}

void BoosterManager::OnEventBoosterCancel() { SetBoosterType(BoosterType::NONE); }

void BoosterManager::OnEventUseBooster(int booster) {
    if (booster != kHammer && booster != kStepBack) return;
    if (booster >= static_cast<int>(hintInfors.size())) return;
    // A step back is being completed: until it is paid for, no booster starts (a second one would be free).
    if (boosterType_ == BoosterType::BACK) return;
    HintInfor& record = hintInfors[static_cast<std::size_t>(booster)];
    // A press on an empty stock only grants, and the next one uses. With stock 0 and 3 free
    // boosters left, the first press makes that 1 and 2, and the second press arms the hammer or
    // steps back.
    if (record.adsCanGet <= 0 && record.current < 1) return;
    if (record.current < 1) {
        AddHint(booster);
        return;
    }
    if (booster == kHammer) {
        // A second press puts the hammer down again.
        SetBoosterType(boosterType_ == BoosterType::ONE_BLOCK_DESTROY ? BoosterType::NONE : BoosterType::ONE_BLOCK_DESTROY);
        return;
    }
    PlayingManager* playing = PlayingManager::Instance();
    // Asked before anything is set, so a step back with nothing to undo costs nothing.
    if (!playing || !playing->CanUndo()) return;
    // Set before the undo and held until the delayed call has paid: the check at the top turns
    // presses away on this value.
    SetBoosterType(BoosterType::BACK);
    playing->Undo();
    Timer::Schedule(this, kStepBackCompleteDelay, [this] {
        CompleteUsedBooster(boosterType_);
        SetBoosterType(BoosterType::NONE);
    });
}

void BoosterManager::AddHint(int booster) {
    if (booster < 0 || booster >= static_cast<int>(hintInfors.size())) return;
    HintInfor& record = hintInfors[static_cast<std::size_t>(booster)];
    // The free boosters left are not checked here; OnEventUseBooster does that before it calls.
    --record.adsCanGet;
    record.current = SaturatingAdd(record.current, 1);
    Store(record);
    ShowCounts();
}

void BoosterManager::CompleteUsedBooster(BoosterType type) {
    if (type == BoosterType::NONE) return;
    // The stock is checked again so that it cannot fall below zero; the booster is put down
    // whether or not one was taken.
    if (HintInfor* record = Record(type); record && record->current > 0) {
        --record->current;
        Store(*record);
        ShowCounts();
    }
    SetBoosterType(BoosterType::NONE);
}

// Returns true as soon as the swing starts, while the block goes only after kHammerStrikeDelay.
// The caller therefore pays before the block is gone.
bool BoosterManager::ActiveEffectBooster(BlockBoard* cell) {
    if (boosterType_ != BoosterType::ONE_BLOCK_DESTROY || !cell || cell->CanPlace()) return false;
    if (eng::GameObject* hammer = hammerObj.get()) {
        const eng::Vec3 at = cell->gameObject()->position();
        hammer->SetPosition({at.x + kHammerOffsetX, at.y, at.z});
        hammer->SetActive(true);
        if (eng::ClipAnimator* clip = hammerAnimation.get()) clip->PlayDefault();
    }
    // The cell is held by reference and looked up again when the delay ends, since it may no
    // longer exist by then.
    Timer::Schedule(this, kHammerStrikeDelay, [this, target = eng::Ref<BlockBoard>(cell)] {
        BlockBoard* struck = target.get();
        // A line cleared under the swing has already taken the block: nothing is left to knock out.
        if (!struck || struck->CanPlace()) return;
        PlayingManager* playing = PlayingManager::Instance();
        if (!playing) return;
        playing->DestroyOneBlock(struck);
        // The emptied cell can make room for a piece that did not fit before, so the pieces are
        // checked again, after the block has gone.
        if (PieceManager* pieces = PieceManager::Instance()) StartRoutine(pieces->CheckPieceCanPlaceBoard());
    });
    return true;
}

void BoosterManager::StrikeCell(BlockBoard* cell) {
    if (boosterType_ != BoosterType::ONE_BLOCK_DESTROY) return;
    // The swing has begun once the hammer is shown, so that is when it is paid for.
    if (ActiveEffectBooster(cell)) CompleteUsedBooster(BoosterType::ONE_BLOCK_DESTROY);
    else SetBoosterType(BoosterType::NONE);
}

void BoosterManager::Update() {
    if (boosterType_ != BoosterType::ONE_BLOCK_DESTROY || !eng::Input::PointerPressedThisFrame()) return;
    PlayingManager* playing = PlayingManager::Instance();
    // A popup or the wait overlay has the pointer; the HUD's buttons answer their own presses.
    if (!playing || !playing->CanClickPiece || eng::UI::IsPointerOverUI()) return;
    eng::Camera* camera = eng::Camera::Main();
    BoardContainer* board = playing->GetCurrentBoard();
    if (!camera || !board) return;
    // The tap comes in screen coordinates and is turned into a world point first. A tap beside the
    // board yields no cell, which StrikeCell takes as putting the hammer down.
    StrikeCell(CellUnder(*board, camera->ScreenToWorld(eng::Input::PointerPosition())));
}

// Refills the free boosters for the new game but leaves the stocks as they are, unlike
// SetupPlayGame, which loads them again.
void BoosterManager::Restart() {
    SetBoosterType(BoosterType::NONE);
    for (HintInfor& record : hintInfors) record.adsCanGet = maxAdsGetBoosterOneGame;
}

void BoosterManager::ShowCounts() {
    // Labels and records are paired by index, and the shorter list sets the end.
    for (std::size_t i = 0; i < countLabels.size() && i < hintInfors.size(); ++i) {
        eng::Text* label = countLabels[i].get();
        if (!label) continue;
        const HintInfor& record = hintInfors[i];
        // An empty stock shows "+" while a press still grants a free one.
        label->SetText(record.current > 0 ? std::to_string(record.current) : record.adsCanGet > 0 ? "+" : "0");
    }
}

// Runs on every SetBoosterType, also when nothing changes. Comparing with what is shown keeps a
// repeated call from wording the hint again or restarting the pulse.
void BoosterManager::ShowArmed() {
    const bool armed = boosterType_ == BoosterType::ONE_BLOCK_DESTROY;
    if (eng::GameObject* hint = hammerArmedHint.get(); hint && armed != hint->activeSelf()) {
        // Worded when it shows: the player may have changed the language since the last strike.
        if (armed)
            if (auto texts = CurrentTexts(PlayHintTexts(), Public::Instance().Language))
                for (const auto& text : hammerArmedHintTexts)
                    if (text) text->SetText((*texts)[PlayHintSlot::HammerArmed]);
        hint->SetActive(armed);
    }
    eng::GameObject* mark = hammerArmedMark.get();
    if (!mark) return;
    if (armed == mark->activeSelf()) return;
    // The pulse loops without end, so it is cancelled here. It may stop anywhere between 1 and
    // 1.12, hence the scale is put back to 1 before the mark is shown or hidden.
    eng::Tweens::Cancel(mark);
    mark->SetLocalScale(1.f);
    mark->SetActive(armed);
    if (armed)
        eng::Tweens::Scale(mark, eng::Vec3{kArmedPulseScale, kArmedPulseScale, 1.f}, kArmedPulseSeconds)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::TweenLoop::PingPong);
}
