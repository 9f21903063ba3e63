#pragma once
// A bot that plays through the pointer: it picks the placement that clears the most lines and packs the
// board tightly, and now and then sets a piece aside in the hold slot.
#include "app/play_driver.h"

#include <cstdint>

class Autoplay {
public:
    explicit Autoplay(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
    // When the driver is idle, starts the next gesture (nothing while the game is over or not running).
    void Step(PlayDriver& driver);

    struct Move {
        int slot = -1;  // 0..2 a tray slot, 3 the held piece
        int cell = -1;  // where the piece's topmost-then-leftmost square goes
        int score = 0;
    };
    // The best placement of every piece in the snapshot; slot -1 when nothing fits.
    static Move BestMove(const PlaySnapshot& s);
    static Move BestMoveFor(const PlaySnapshot& s, int slot);

private:
    std::uint32_t Next();
    std::uint64_t state_;
    int decisions_ = 0;
};
