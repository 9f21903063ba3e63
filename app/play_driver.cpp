#include "app/play_driver.h"

#include "startup/loading.h"

#include "app/control_point.h"
#include "core/block_board.h"
#include "core/block_obj.h"
#include "core/board_container.h"
#include "core/piece.h"
#include "scene/piece_dump.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "core/rules/piece_catalogue.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/prefabs_manager.h"
#include "scene/core_scene.h"
#include "ui/piece_input.h"
#include "ui/popup_manager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Gestures wait this long after input is accepted again: a placement's follow-ups (clearing 0.02 s, the
// fit check 0.1 s and the game-over test 0.2 s after it) are over by then.
constexpr int kSettleFrames = 24;
// A drag takes ten frames in all: one press, eight moves and one release.
constexpr int kDragFrames = 8;

eng::Vec2 ToScreen(eng::Vec2 world) {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

BoardContainer* CurrentBoard() {
    PlayingManager* playing = PlayingManager::Instance();
    return playing ? playing->GetCurrentBoard() : nullptr;
}

// The object names of the controls a script can press.
const std::map<std::string, std::string>& Controls() {
    static const std::map<std::string, std::string> controls = {
        {"rotate", "BtnRotate"}, {"getgold", "BtnGetGold"}, {"undo", "BtnBack"}, {"hammer", "BtnHammer"},
        {"settings", "BtnSetting"}, {"language", "BtnSettingLanguage"}, {"restart", "BtnReplay"}, {"continue", "BtnReceive"}, {"spin", "BtnSpin"},
        {"nothanks", "BtnThanks"}, {"rate", "BtnRate"}, {"submit", "BtnScoreSubmit"}, {"scoreclose", "BtnScoreClose"},
        {"languageclose", "BtnLanguageClose"}, {"sound", "SoundSwitch"}, {"shock", "ShockSwitch"},
        {"privacy", "BtnPrivacy"}, {"terms", "BtnTerms"}, {"close", "BtnSettingClose"},
        // The reward popup, the payout-method view and the free-props popup.
        {"reward_ok", "BtnRewardOK"}, {"reward_first_ok", "BtnRewardFirstOK"}, {"reward_ok_plain", "BtnRewardOKNormal"},
        {"reward_video", "BtnRewardDouble"}, {"payout_a", "BtnPayoutA"}, {"payout_b", "BtnPayoutB"},
        {"payout_change", "BtnPayoutChange"}, {"payout_confirm", "BtnPayoutConfirm"}, {"payout_close", "BtnPayoutClose"}, {"payout_card", "BtnPayoutCard"},
        {"freegold_video", "BtnFreeGold"}, {"freegold_close", "BtnFreeGoldClose"},
        // The wallet and the payout-account form.
        {"wallet", "Balance"}, {"withdraw", "BtnWithdraw"}, {"wallet_close", "BtnWalletClose"},
        {"bind_account", "AccountField"}, {"bind_confirm_account", "ConfirmField"}, {"bind_confirm", "BtnBindConfirm"},
        {"bind_back", "BtnBindBack"},
        // The wait for a video, once it has lasted.
        {"video_cancel", "BtnVideoCancel"},
    };
    return controls;
}

// In rotation mode a press on a piece is a tap until it has been held this long; a drag holds still first
// so that it counts as a drag and lifts the piece.
int LeadFrames(const Piece& piece) {
    const bool rotatable = piece.Spr_Rotate && piece.Spr_Rotate->activeSelf();
    return rotatable ? PlayingManager::kRotationTapFrames + 1 : 0;
}

// The squares as the piece shows them now, as offsets from its pivot in its own (unscaled) units: a piece
// turned in the tray shows its turned copy, whose squares are the ones that will land.
std::vector<eng::Vec2> ShownSquareOffsets(const Piece& piece) {
    std::vector<eng::Vec2> out;
    const eng::GameObject* self = piece.gameObject();
    const float scale = self->lossyScale().x;
    if (scale <= 0) return out;
    const eng::Vec2 pivot = self->position().xy();
    auto add = [&](const eng::GameObject* square) { out.push_back((square->position().xy() - pivot) / scale); };
    if (piece.RotateCenter && piece.RotateCenter->activeSelf()) {
        for (int i = 0; i < piece.RotateCenter->childCount(); ++i)
            if (eng::GameObject* child = piece.RotateCenter->GetChild(i); child && child->GetComponent<BlockObj>()) add(child);
    } else {
        for (const auto& square : piece.blockObjs)
            if (square) add(square->gameObject());
    }
    return out;
}

// The controls of the loading screen, pressed while the game beneath it waits.
const std::map<std::string, std::string>& LoadingControls() {
    static const std::map<std::string, std::string> controls = {
        {"tickbox", "PrivacyTick"}, {"agree", "BtnYes"}, {"refuse", "BtnNo"}};
    return controls;
}

eng::GameObject* ControlObject(const std::string& name) {
    for (const auto* table : {&Controls(), &LoadingControls()})
        if (auto it = table->find(name); it != table->end()) return eng::Scene::Current().Find(it->second);
    return nullptr;
}

}  // namespace

// The returned reference stays valid while other ids are added, because map entries do not move.
// An empty answer is cached too, so the first call for an id must come after the scene with its
// prefabs is built.
const std::vector<std::pair<int, int>>& PieceCells(int pieceId) {
    static std::map<int, std::vector<std::pair<int, int>>> cache;
    auto it = cache.find(pieceId);
    if (it != cache.end()) return it->second;
    std::vector<std::pair<int, int>> cells;
    PrefabsManager* prefabs = eng::Scene::Current().FindFirstIncludingInactive<PrefabsManager>();
    if (prefabs && pieceId >= 0 && pieceId < static_cast<int>(prefabs->piecesClassicPrefab.size()))
        if (Piece* templ = prefabs->piecesClassicPrefab[static_cast<std::size_t>(pieceId)].get()) cells = PieceGridCells(*templ);
    return cache[pieceId] = cells;
}

PlaySnapshot TakeSnapshot() {
    PlaySnapshot s;
    PieceManager* tray = PieceManager::Instance();
    BoardContainer* board = CurrentBoard();
    // Without a tray or a board the snapshot keeps playing == false, and its other fields mean
    // nothing.
    if (!tray || !board) return s;
    s.playing = true;
    s.gameOver = tray->GameOverStarted();
    s.tray = tray->TrayPieceIDs();
    if (Piece* held = tray->tempPiecesInGame.get()) s.hold = held->pieceID;
    for (const auto& cellRef : board->GetAllBlocks()) {
        BlockBoard* cell = cellRef.get();
        // Cells are filed by their own blockIndex, not by their place in the list; the range test
        // keeps a stray index out of the 100-entry array.
        if (cell && cell->blockIndex >= 0 && cell->blockIndex < 100) s.filled[static_cast<std::size_t>(cell->blockIndex)] = !cell->CanPlace();
    }
    return s;
}

Piece* PlayDriver::SlotPiece(int slot) const {
    PieceManager* tray = PieceManager::Instance();
    if (!tray) return nullptr;
    if (slot == PieceManager::kHoldSlot) return tray->tempPiecesInGame.get();
    if (slot < 0 || slot > 2) return nullptr;
    return tray->GetPiecesInGame()[static_cast<std::size_t>(slot)].get();
}

bool PlayDriver::Idle() const {
    PlayingManager* playing = PlayingManager::Instance();
    // The last condition asks for 24 frames in a row, 0.4 s at 60 frames a second, in which clicks
    // were accepted and nothing was dragged; a single frame that breaks this starts the count
    // again.
    return next_ >= steps_.size() && playing && playing->CanClickPiece && !playing->IsDrag && idleFrames_ >= kSettleFrames;
}

bool PlayDriver::DialogWaiting() const {
    // Under the loading screen nothing can be pressed yet.
    if (Loading::Shows()) return false;
    const bool open = (PopupManager::instance && PopupManager::instance->AnyOpen()) || PieceInputBlocker::AnyOpen();
    return open && !Gesturing() && quietFrames_ >= kSettleFrames;
}

void PlayDriver::Feed() {
    released_ = false;
    if (next_ < steps_.size()) {
        const Step& s = steps_[next_++];
        idleFrames_ = 0;
        quietFrames_ = 0;
        released_ = s.kind == Step::Up;
        switch (s.kind) {
            case Step::Down: eng::Input::PointerDown(s.screen); break;
            case Step::Move: eng::Input::SetPointerPosition(s.screen); break;
            case Step::Up: eng::Input::PointerUp(s.screen); break;
            case Step::Back: eng::Input::PressBack(); break;
        }
        if (next_ == steps_.size()) {
            steps_.clear();
            next_ = 0;
        }
        return;
    }
    ++quietFrames_;
    PlayingManager* playing = PlayingManager::Instance();
    if (playing && playing->CanClickPiece && !playing->IsDrag) ++idleFrames_;
    else idleFrames_ = 0;
    // A placed piece leaves the tray; one dropped where it does not fit goes back to its slot.
    if (checkPlacement_ && next_ >= steps_.size() && playing && !playing->IsDrag) {
        Piece* piece = placing_.get();
        PieceManager* tray = PieceManager::Instance();
        bool inTray = false;
        if (piece && tray) {
            for (const auto& p : tray->GetPiecesInGame()) inTray = inTray || p.get() == piece;
            inTray = inTray || tray->tempPiecesInGame.get() == piece;
        }
        if (!inTray) ++placements_;
        checkPlacement_ = false;
    }
}

void PlayDriver::Drag(eng::Vec2 fromWorld, eng::Vec2 toWorld, int frames, int leadFrames, Release release) {
    steps_.push_back({Step::Down, ToScreen(fromWorld)});
    for (int i = 0; i < leadFrames; ++i) steps_.push_back({Step::Move, ToScreen(fromWorld)});
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        steps_.push_back({Step::Move, ToScreen(eng::Lerp(eng::Vec3(fromWorld), eng::Vec3(toWorld), t).xy())});
    }
    // A held finger rests on the target, so the piece catches up with it and shows its landing cells.
    if (release == Release::No)
        steps_.push_back({Step::Move, ToScreen(toWorld)});
    else
        steps_.push_back({Step::Up, ToScreen(toWorld)});
    next_ = 0;
}

namespace {
// The side of the square board in play, in cells; 0 outside a game.
int BoardSide() {
    const PlayingManager* playing = PlayingManager::Instance();
    return playing ? playing->lengthX : 0;
}
}  // namespace

bool PlayDriver::Play(const rules::move::Place& move, std::string& why, Release release) {
    Piece* piece = SlotPiece(move.slot);
    const int side = BoardSide();
    const std::vector<int> cells = piece ? rules::CellsAt(piece->pieceID, move.anchor, side, side) : std::vector<int>{};
    if (piece && cells.empty()) {
        why = "piece " + std::to_string(piece->pieceID) + " does not lie on the board about cell " + std::to_string(move.anchor);
        return false;
    }
    // The pointer aims by the topmost-then-leftmost square, the lowest cell of the placement.
    return Place(move.slot, cells.empty() ? -1 : *std::min_element(cells.begin(), cells.end()), why, release);
}

std::optional<rules::move::Place> PlayDriver::MoveOf(int slot, int cellIndex) {
    Piece* piece = SlotPiece(slot);
    const int side = BoardSide();
    if (!piece || side <= 0) return std::nullopt;
    const int anchor = rules::AnchorOfFirstSquare(piece->pieceID, cellIndex, side, side);
    if (anchor < 0) return std::nullopt;
    const std::vector<int> cells = rules::CellsAt(piece->pieceID, anchor, side, side);
    if (cells.empty() || *std::min_element(cells.begin(), cells.end()) != cellIndex) return std::nullopt;
    return rules::move::Place{slot, anchor};
}

bool PlayDriver::Place(int slot, int cellIndex, std::string& why, Release release) {
    Piece* piece = SlotPiece(slot);
    BoardContainer* board = CurrentBoard();
    if (!piece) {
        why = slot == PieceManager::kHoldSlot ? "the hold slot is empty" : "tray slot " + std::to_string(slot) + " is empty";
        return false;
    }
    if (!board || cellIndex < 0 || cellIndex >= static_cast<int>(board->GetAllBlocks().size())) {
        why = "cell " + std::to_string(cellIndex) + " is not on the board";
        return false;
    }
    BlockBoard* cell = board->GetAllBlocks()[static_cast<std::size_t>(cellIndex)].get();
    if (!cell) {
        why = "cell " + std::to_string(cellIndex) + " is not on the board";
        return false;
    }
    // The shown shape's topmost-then-leftmost square, measured from the piece's pivot at board size.
    eng::Vec2 offset{0, 0};
    float best = 1e9f;
    for (const eng::Vec2 p : ShownSquareOffsets(*piece)) {
        // Top row first, then left; squares of one row differ in y by rounding only.
        const float rank = -std::round(p.y / core_scene::kCellPitch) * 1000.f + p.x;
        if (rank < best) {
            best = rank;
            offset = p;
        }
    }
    // A dragged piece's squares are 98 % of a cell apart, and the piece rides above the pointer.
    eng::Vec2 pivot = cell->gameObject()->position().xy() - offset * Piece::kSelectScale;
    Drag(piece->gameObject()->position().xy(), pivot - eng::Vec2{0, Piece::kLift}, kDragFrames, LeadFrames(*piece), release);
    if (release == Release::No) return true;
    placing_ = piece;
    checkPlacement_ = true;
    return true;
}

bool PlayDriver::Hold(int slot, std::string& why) {
    Piece* piece = slot >= 0 && slot <= 2 ? SlotPiece(slot) : nullptr;
    PlayingManager* playing = PlayingManager::Instance();
    if (!piece) {
        why = "tray slot " + std::to_string(slot) + " is empty";
        return false;
    }
    if (!playing || !playing->tempPieceGO) {
        why = "there is no hold slot";
        return false;
    }
    Drag(piece->gameObject()->position().xy(), playing->tempPieceGO->position().xy() - eng::Vec2{0, Piece::kLift}, kDragFrames,
         LeadFrames(*piece));
    return true;
}

bool PlayDriver::Tap(int slot, std::string& why) {
    Piece* piece = SlotPiece(slot);
    if (!piece) {
        why = "slot " + std::to_string(slot) + " is empty";
        return false;
    }
    // Pressed in one frame and released in the next: well inside the rotation tap window.
    eng::Vec2 at = ToScreen(piece->gameObject()->position().xy());
    // Replaces whatever is queued, unlike Drag, which appends.
    steps_ = {{Step::Down, at}, {Step::Up, at}};
    next_ = 0;
    return true;
}

bool PlayDriver::LoadingControlShown(const std::string& name) {
    auto it = LoadingControls().find(name);
    if (it == LoadingControls().end() || !Loading::Shows()) return false;
    eng::GameObject* object = eng::Scene::Current().Find(it->second);
    return object && object->activeInHierarchy();
}

bool PlayDriver::PressControl(const std::string& name, std::string& why, Release release) {
    // A short name, or the object name of any button (BtnLanguageJapan, ...).
    const bool named = Controls().contains(name) || LoadingControls().contains(name);
    eng::GameObject* object = named ? ControlObject(name) : eng::Scene::Current().Find(name);
    if (!named && (!object || !object->GetComponent<eng::Button>())) {
        why = "no control named '" + name + "'";
        return false;
    }
    if (!object || !object->activeInHierarchy()) {
        why = "the control '" + name + "' is not on screen";
        return false;
    }
    const std::optional<eng::Vec2> at = ReachablePoint(object);
    if (!at) {
        why = "the control '" + name + "' is covered by another";
        return false;
    }
    steps_ = {{Step::Down, *at}};
    if (release == Release::Yes) steps_.push_back({Step::Up, *at});
    next_ = 0;
    return true;
}

void PlayDriver::PressBack() {
    steps_ = {{Step::Back, {}}};
    next_ = 0;
}

bool PlayDriver::PressCell(int cellIndex, std::string& why) {
    BoardContainer* board = CurrentBoard();
    // The same range rule as in Place: an index outside the block list, or an empty entry in it,
    // is refused before anything is queued.
    if (!board || cellIndex < 0 || cellIndex >= static_cast<int>(board->GetAllBlocks().size()) ||
        !board->GetAllBlocks()[static_cast<std::size_t>(cellIndex)]) {
        why = "cell " + std::to_string(cellIndex) + " is not on the board";
        return false;
    }
    eng::Vec2 at = ToScreen(board->GetAllBlocks()[static_cast<std::size_t>(cellIndex)]->gameObject()->position().xy());
    steps_ = {{Step::Down, at}, {Step::Up, at}};
    next_ = 0;
    return true;
}
