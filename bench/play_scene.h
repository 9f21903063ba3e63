#pragma once
// The whole game as it is built for play, on a memory store (the store's own cost is timed in save_game),
// run headless at 1/60 s: a returning player's game on the 10x10 board, with helpers to lay out the board
// and the tray the way a benchmark needs them.
#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "save/public.h"
#include "scene/scene.h"
#include "tests/support/loading_screen.h"
#include "tests/support/returning_player.h"
#include "ui/menu_screen.h"

#include <span>
#include <vector>

class PlayScene {
public:
    static constexpr float kStep = 1.f / 60.f;
    static constexpr int kSide = 10;

    PlayScene() {
        eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
        eng::Scene::Current().Clear();
        eng::Input::Reset();
        eng::Audio::Reset();
        eng::Random::Seed(7);
        eng::Screen::Set(1080, 2340, {0, 0, 1080, 2340});
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        eng::Prefs::Get().SetString("GameSetting", ReturningPlayerSetting());
        BuildScene();
        RemoveLoadingScreen();
        Frames(1);
        Seconds(MenuScreen::kStartPlayDelay + 0.5f);
        game = GameManager::Instance();
        playing = PlayingManager::Instance();
        tray = PieceManager::Instance();
        board = playing ? playing->GetCurrentBoard() : nullptr;
    }
    ~PlayScene() {
        eng::Scene::Current().Clear();
        eng::Input::Reset();
    }
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;

    // Everything the benchmark needs was built; a benchmark skips itself otherwise.
    bool Ready() const { return game && playing && tray && board && board->allBlocksInBoard.size() == kSide * kSide; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::RunFrame(kStep);
            eng::Input::BeginFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    BlockBoard* Cell(int x, int y) const { return board->allBlocksInBoard[static_cast<std::size_t>(y * kSide + x)].get(); }

    // Fills a cell as a resumed game does: shown, in the play grid and in the saved filled-cells list.
    void Fill(int x, int y) {
        BlockBoard* cell = Cell(x, y);
        if (!cell->CanPlace()) return;
        board->VisibleBlock(cell->blockIndex, true);
        playing->gridInGame.Put(cell);
        game->currentDataMode->blocksModeIndex.push_back(cell->blockIndex);
    }
    // Empties every cell, as an undo to an empty board would.
    void EmptyBoard() {
        for (auto& ref : board->allBlocksInBoard) {
            BlockBoard* cell = ref.get();
            if (!cell || cell->CanPlace()) continue;
            board->VisibleBlock(cell->blockIndex, false);
            playing->gridInGame.Remove(cell);
        }
        game->currentDataMode->blocksModeIndex.clear();
    }

    // Deals exactly these pieces (three slots, and a fourth entry for the hold slot) and lets the deal settle.
    void Deal(std::span<const int> ids) {
        tray->VisiblePiecesInGame(false);
        tray->CreateNewPieces(false, ids);
        Seconds(0.5f);
    }

    GameManager* game = nullptr;
    PlayingManager* playing = nullptr;
    PieceManager* tray = nullptr;
    BoardContainer* board = nullptr;
};
