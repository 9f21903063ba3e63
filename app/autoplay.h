#pragma once
// A bot that plays through the pointer: it picks the placement that clears the most lines and packs the
// board tightly, and now and then sets a piece aside in the hold slot. It plays game after game: at each
// game over it presses restart, and when the steps run out it spins the lucky wheel while it has chances.
#include "app/play_driver.h"

#include <cstdint>

class Autoplay {
public:
    explicit Autoplay(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
    // When the driver is idle, starts the next gesture: a popup's button when one waits for an answer,
    // otherwise the next move (nothing while the game is over, not running or out of steps and spins).
    void Step(PlayDriver& driver);
    // Game overs answered with restart.
    int restarts() const { return restarts_; }
    // Videos asked for from the reward and free-props popups.
    int rewardVideos() const { return rewardVideos_; }

    struct Move {
        int slot = -1;  // 0..2 a tray slot, 3 the held piece
        int cell = -1;  // where the piece's topmost-then-leftmost square goes
        int anchor = -1;  // the cell under the piece's pivot
        int score = 0;
        // The move as the model names it, which the driver plays with the pointer.
        rules::move::Place Value() const { return {slot, anchor}; }
    };
    // The best placement of every piece in the snapshot; slot -1 when nothing fits.
    static Move BestMove(const PlaySnapshot& s);
    static Move BestMoveFor(const PlaySnapshot& s, int slot);
    // One of all the placements that fit, picked by `pick`; slot -1 when nothing fits.
    static Move AnyMove(const PlaySnapshot& s, std::uint32_t pick);

private:
    std::uint32_t Next();
    // Presses the button of an open game-over popup or lucky wheel; true while one of them is up.
    bool AnswerDialogs(PlayDriver& driver);
    // The reward popup, the payout-method view and the free-props popup: the bot sometimes watches the
    // video (once an opening; a failed one leaves the popup for its close button) and otherwise closes.
    bool AnswerRewardDialogs(PlayDriver& driver);
    bool rewardVideoTried_ = false;
    bool freeGoldVideoTried_ = false;
    int rewardVideos_ = 0;
    std::uint64_t state_;
    int decisions_ = 0;
    int restarts_ = 0;
};
