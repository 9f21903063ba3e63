#include "app/autoplay.h"
#include "ui/popup_ids.h"

#include <algorithm>

#include "core/rules/board_bits.h"
#include "core/rules/piece_catalogue.h"
#include "core/playing_manager.h"
#include "economy/add_prop_popup.h"
#include "economy/double_reward.h"
#include "economy/turntable_script.h"
#include "economy/wangzhuan_popup.h"
#include "platform/time.h"
#include "presentation/ui_wait.h"
#include "save/public.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kSide = 10;
// A person reads a dialog for a moment before pressing one of its buttons.
constexpr int kReadFrames = 30;
constexpr std::uint32_t kCarelessOneIn = 4;

// The dialog can be pressed as a person would: fully shown, the game running (no advert over it) and no
// wait overlay above it.
bool Pressable(eng::GameObject* dialog) {
    if (!dialog || !dialog->activeInHierarchy() || eng::Time::timeScale() <= 0 || UIWait::AnyOpen()) return false;
    const auto* group = dialog->GetComponent<eng::CanvasGroup>();
    return !group || group->alpha >= 1.f;
}

// Lines cleared weigh most; then squares that touch filled cells or the edge, so the board stays packed.
int Evaluate(std::array<bool, 100> filled, const std::vector<int>& cells) {
    int contact = 0;
    for (int c : cells) filled[static_cast<std::size_t>(c)] = true;
    for (int c : cells) {
        int x = c % kSide, y = c / kSide;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int i = 0; i < 4; ++i) {
            bool wall = nx[i] < 0 || ny[i] < 0 || nx[i] >= kSide || ny[i] >= kSide;
            if (wall || filled[static_cast<std::size_t>(ny[i] * kSide + nx[i])]) ++contact;
        }
    }
    BoardBits board;
    board.Reset(kSide, kSide);
    for (int c = 0; c < kSide * kSide; ++c)
        if (filled[static_cast<std::size_t>(c)]) board.Set(c % kSide, c / kSide, true);
    return board.FindFullLines().Count() * 100 + contact;
}

// The cells the piece covers with its pivot on `anchor`, when they are all empty; none otherwise.
std::vector<int> Landing(const std::array<bool, 100>& filled, int id, int anchor) {
    std::vector<int> cells = rules::CellsAt(id, anchor, kSide, kSide);
    for (int c : cells)
        if (filled[static_cast<std::size_t>(c)]) return {};
    return cells;
}

// The pointer aims by the piece's topmost-then-leftmost square, the first in its drawing order.
int FirstSquare(const std::vector<int>& cells) { return *std::min_element(cells.begin(), cells.end()); }

}  // namespace

Autoplay::Move Autoplay::BestMoveFor(const PlaySnapshot& s, int slot) {
    Move best;
    int id = slot < 3 ? s.tray[static_cast<std::size_t>(slot)] : s.hold;
    if (id < 0) return best;
    for (int anchor = 0; anchor < kSide * kSide; ++anchor) {
        const std::vector<int> cells = Landing(s.filled, id, anchor);
        if (cells.empty()) continue;
        int score = Evaluate(s.filled, cells);
        if (best.slot < 0 || score > best.score) best = {slot, FirstSquare(cells), anchor, score};
    }
    return best;
}

Autoplay::Move Autoplay::BestMove(const PlaySnapshot& s) {
    Move best;
    for (int slot = 0; slot <= 3; ++slot) {
        Move m = BestMoveFor(s, slot);
        if (m.slot >= 0 && (best.slot < 0 || m.score > best.score)) best = m;
    }
    return best;
}

Autoplay::Move Autoplay::AnyMove(const PlaySnapshot& s, std::uint32_t pick) {
    std::vector<Move> fits;
    for (int slot = 0; slot <= 3; ++slot) {
        int id = slot < 3 ? s.tray[static_cast<std::size_t>(slot)] : s.hold;
        if (id < 0) continue;
        for (int anchor = 0; anchor < kSide * kSide; ++anchor)
            if (const std::vector<int> cells = Landing(s.filled, id, anchor); !cells.empty())
                fits.push_back({slot, FirstSquare(cells), anchor, 0});
    }
    return fits.empty() ? Move{} : fits[pick % fits.size()];
}

std::uint32_t Autoplay::Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33);
}

bool Autoplay::AnswerRewardDialogs(PlayDriver& driver) {
    std::string why;
    const bool read = driver.quietFrames() >= kReadFrames;
    WangzhuanPopup* reward = WangzhuanPopup::Instance;
    if (reward && reward->isShowing) {
        if (!Pressable(reward->gameObject()) || !read) return true;
        if (!rewardVideoTried_ && Next() % 3 == 0) {
            rewardVideoTried_ = true;
            if (driver.PressControl("reward_video", why)) ++rewardVideos_;
            return true;
        }
        rewardVideoTried_ = true;
        for (const char* control : {"reward_first_ok", "reward_ok", "reward_ok_plain"})
            if (driver.PressControl(control, why)) break;
        return true;
    }
    rewardVideoTried_ = false;
    AddPropPopup* freeGold = AddPropPopup::Instance;
    if (freeGold && freeGold->isShowing) {
        if (!Pressable(freeGold->gameObject()) || !read) return true;
        if (!freeGoldVideoTried_ && Next() % 2 == 0) {
            freeGoldVideoTried_ = true;
            if (driver.PressControl("freegold_video", why)) ++rewardVideos_;
            return true;
        }
        freeGoldVideoTried_ = true;
        driver.PressControl("freegold_close", why);
        return true;
    }
    freeGoldVideoTried_ = false;
    DoubleReward* payout = eng::Scene::Current().FindFirstIncludingInactive<DoubleReward>();
    if (payout && payout->gameObject()->activeInHierarchy()) {
        if (!Pressable(payout->gameObject()) || !read) return true;
        // A pick where the view offers one, then the close button.
        const bool choosing = payout->chooseView && payout->chooseView->activeInHierarchy();
        if (choosing && Next() % 2 == 0 && driver.PressControl(Next() % 2 ? "payout_a" : "payout_b", why)) return true;
        driver.PressControl("payout_close", why);
        return true;
    }
    return false;
}

bool Autoplay::AnswerDialogs(PlayDriver& driver) {
    std::string why;
    if (AnswerRewardDialogs(driver)) return true;
    Popup* gameOver = PopupManager::instance ? PopupManager::instance->GetPopupById(popup_id::kGameOver) : nullptr;
    if (gameOver && gameOver->isShowing) {
        if (Pressable(gameOver->gameObject()) && driver.quietFrames() >= kReadFrames && driver.PressControl("restart", why))
            ++restarts_;
        return true;
    }
    PlayingManager* playing = PlayingManager::Instance();
    eng::GameObject* view = playing ? playing->turntableView.get() : nullptr;
    auto* wheel = view ? view->GetComponent<TurntableScript>() : nullptr;
    if (!wheel || !view->activeInHierarchy()) return false;
    if (wheel->isSpinning || !Pressable(view) || driver.quietFrames() < kReadFrames) return true;
    const LocalStorage& storage = Public::Instance().localStorage;
    const bool spin = storage.PhysicalNumber() <= 0 && storage.TurntableNumber() > 0;
    driver.PressControl(spin ? "spin" : "nothanks", why);
    return true;
}

void Autoplay::Step(PlayDriver& driver) {
    if (driver.Gesturing() || AnswerDialogs(driver)) return;
    if (!driver.Idle()) return;
    PlaySnapshot s = TakeSnapshot();
    if (!s.playing || s.gameOver) return;
    // Out of steps with no spin left: only time gives steps back.
    const LocalStorage& storage = Public::Instance().localStorage;
    if (storage.PhysicalNumber() <= 0 && TurntableScript::ChancesAtNextShowing() <= 0) return;
    std::string why;
    ++decisions_;
    // Now and then the weakest piece of a full tray goes to an empty hold slot, so the hold path is played too.
    if (s.hold < 0 && s.tray[0] >= 0 && s.tray[1] >= 0 && s.tray[2] >= 0 && Next() % 6 == 0) {
        int weakest = 0, weakestScore = 1 << 30;
        for (int slot = 0; slot < 3; ++slot) {
            Move m = BestMoveFor(s, slot);
            int score = m.slot < 0 ? -1 : m.score;
            if (score < weakestScore) {
                weakest = slot;
                weakestScore = score;
            }
        }
        if (driver.Hold(weakest, why)) return;
    }
    // Now and then a careless move, as people make: any placement that fits. The best move alone almost
    // never loses, and a long run is meant to play game after game.
    if (Next() % kCarelessOneIn == 0) {
        Move any = AnyMove(s, Next());
        if (any.slot >= 0 && driver.Play(any.Value(), why)) return;
    }
    Move m = BestMove(s);
    if (m.slot >= 0) {
        driver.Play(m.Value(), why);
        return;
    }
    // Nothing fits: park a piece if the hold slot is free, and let the game-over test decide the rest.
    if (s.hold < 0)
        for (int slot = 0; slot < 3; ++slot)
            if (s.tray[static_cast<std::size_t>(slot)] >= 0 && driver.Hold(slot, why)) return;
}
