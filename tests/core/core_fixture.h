#pragma once
// A headless game: the managers, the boards, templates, tray and HUD built as the game builds them, ticked on
// a fixed 1/60 s step and driven through the first pointer.
#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/game_mode.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "presentation/effect_manager.h"
#include "presentation/prefabs_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_manager.h"
#include "save/public.h"
#include "scene/core_scene.h"
#include "tests/support/fixed_step.h"
#include "tests/support/returning_player.h"
#include "ui/popup_manager.h"
#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "scene/play_event_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A mode that only records what the core tells it.
class RecordingMode : public eng::ComponentOf<RecordingMode>, public IGameMode {
public:
    int setups = 0, placements = 0, clearings = 0, returns = 0;
    bool slides = false;  // answers NextPiece: the tray slides
    std::vector<int> scores;
    void Start() override { PlayingManager::Instance()->AddGameMode(this); }
    GameMode GetGameMode() override { return GameMode::TIME; }
    bool NextPiece() override { return slides; }
    void Setup() override { ++setups; }
    void ActionPlacePiece() override { ++placements; }
    void ActionDestroyBlock() override { ++clearings; }
    void Reset() override {}
    void ReturnHome() override { ++returns; }
    void UpdateScoreProcess(int value) override { scores.push_back(value); }
    void ShowIcon2() override {}
};

using Cells = std::vector<std::pair<int, int>>;  // (dx, dy) grid offsets, dy down

class CoreFixture : public ::testing::Test {
protected:
    static constexpr float kStep = fixed_step::kStep;

    void SetUp() override {
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Reset();
        // A returning player: no tutorial.
        eng::Prefs::Get().SetString("GameSetting", ReturningPlayerSetting());
        eng::Input::Reset();
        eng::Audio::Reset();
        eng::Random::Seed(20261222);
        eng::Screen::Set(1080, 1920, {0, 0, 1080, 1920});

        eng::GameObject* root = eng::CreateObject("Game");
        eng::CreateObject("Camera", root)->AddComponent<eng::Camera>()->orthographicSize = 11.4f;
        LinkPlayEvents();
        game = eng::CreateObject("GameManager", root)->AddComponent<GameManager>();
        playing = eng::CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
        tray = eng::CreateObject("PieceManager", root)->AddComponent<PieceManager>();
        eng::CreateObject("SpriteManager", root)->AddComponent<SpriteManager>();
        eng::CreateObject("PrefabsManager", root)->AddComponent<PrefabsManager>();
        eng::CreateObject("EffectManager", root)->AddComponent<EffectManager>();
        eng::CreateObject("PopupManager", root)->AddComponent<PopupManager>();
        AddSounds(root);
        mode = eng::CreateObject("Mode", root)->AddComponent<RecordingMode>();
        eng::GameObject* canvas = eng::CreateObject("Canvas", root);
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>();

        BuildBoardContent(root);
        BuildPieceTemplates(root);
        BuildTrayContent(root);
        BuildHudContent(canvas);
        board = playing->boardClassic10x10.get();
        Frame();  // creation and start steps
    }

    void TearDown() override { eng::Scene::Current().Clear(); }

    // Every sound id the core plays, as a clip of that name, so the audio log tells what played.
    static void AddSounds(eng::GameObject* root) {
        auto* sounds = eng::CreateObject("SoundManager", root)->AddComponent<SoundManager>();
        sounds->soundSource = sounds->gameObject()->AddComponent<eng::AudioSource>();
        for (const char* id : {"block_selected", "block_place", "block_miss", "destroy_square", "gameOver"}) {
            auto clip = std::make_shared<eng::AudioClip>();
            clip->name = id;
            clip->samples.assign(441, 0);
            sounds->soundClipInfors.push_back({id, clip});
        }
    }

    void Frame() { fixed_step::GameFrames(1); }
    void Frames(int n) { fixed_step::GameFrames(n); }
    void Seconds(float s) { Frames(fixed_step::FramesIn(s)); }

    // Starts a game and lets the fit check and the game-over test of the deal run.
    void StartGame() {
        game->PlayGame(false);
        Seconds(0.5f);
    }

    eng::Vec2 ToScreen(eng::Vec2 world) const { return eng::Camera::Main()->WorldToScreen(world); }
    void Press(eng::Vec2 world) { eng::Input::PointerDown(ToScreen(world)); }
    void MoveTo(eng::Vec2 world) { eng::Input::SetPointerPosition(ToScreen(world)); }
    void Lift(eng::Vec2 world) { eng::Input::PointerUp(ToScreen(world)); }

    // Presses on a piece, drags it over a few frames so that its pivot ends at pivotWorld, and releases.
    void Drag(Piece* piece, eng::Vec2 pivotWorld, int frames = 6) {
        const eng::Vec2 from = piece->gameObject()->position().xy();
        const eng::Vec2 to = pivotWorld - eng::Vec2{0, Piece::kLift};
        Press(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
            Frame();
        }
        Lift(to);
        Frame();
    }

    // A template's squares as grid offsets from its bounding box's top-left corner, read from the squares.
    static Cells CellsOf(const Piece& templ) {
        float minX = 1e9f, maxY = -1e9f;
        for (auto& s : templ.blockObjs) {
            minX = std::min(minX, s->gameObject()->localPosition().x);
            maxY = std::max(maxY, s->gameObject()->localPosition().y);
        }
        Cells cells;
        for (auto& s : templ.blockObjs) {
            const eng::Vec3 p = s->gameObject()->localPosition();
            cells.push_back({static_cast<int>(std::lround((p.x - minX) / core_scene::kCellPitch)),
                             static_cast<int>(std::lround((maxY - p.y) / core_scene::kCellPitch))});
        }
        return cells;
    }
    static std::pair<int, int> Extent(const Cells& cells) {
        int w = 0, h = 0;
        for (auto [x, y] : cells) w = std::max(w, x + 1), h = std::max(h, y + 1);
        return {w, h};
    }

    // Where a piece's pivot sits when its squares cover the placement with top-left corner (gx, gy).
    eng::Vec2 PivotFor(const Piece& piece, int gx, int gy) const {
        const auto [w, h] = Extent(CellsOf(piece));
        const eng::Vec2 c = Cell(gx, gy)->gameObject()->position().xy();
        const float p = core_scene::kCellPitch;
        return {c.x + (w - 1) * p / 2, c.y - (h - 1) * p / 2};
    }

    BlockBoard* Cell(int x, int y) const { return board->allBlocksInBoard[static_cast<std::size_t>(y * 10 + x)].get(); }
    Piece* Template(int id) const { return PrefabsManager::Instance()->piecesClassicPrefab[static_cast<std::size_t>(id)].get(); }

    // Fills cells as a resumed game does: shown, in the play grid and in the saved filled-cells list.
    void Fill(const std::vector<std::pair<int, int>>& cells) {
        for (auto [x, y] : cells) {
            BlockBoard* cell = board->VisibleBlock(y * 10 + x, true);
            playing->gridInGame.Put(cell);
            game->currentDataMode->blocksModeIndex.push_back(cell->blockIndex);
        }
    }
    void FillRow(int y, int skipFrom = 10, int skipTo = 10) {
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < 10; ++x)
            if (x < skipFrom || x >= skipTo) cells.push_back({x, y});
        Fill(cells);
    }
    void FillColumn(int x, int skipFrom = 10, int skipTo = 10) {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < 10; ++y)
            if (y < skipFrom || y >= skipTo) cells.push_back({x, y});
        Fill(cells);
    }

    std::set<int> FilledCells() const {
        std::set<int> out;
        for (auto& cell : board->blocks)
            if (!cell->CanPlace()) out.insert(cell->blockIndex);
        return out;
    }

    // Deals exactly these pieces (three slots; a fourth entry for the hold slot) and waits for the checks.
    void Deal(std::vector<int> ids) {
        tray->VisiblePiecesInGame(false);
        tray->CreateNewPieces(false, ids);
        Seconds(0.5f);
    }

    int Played(const std::string& id) const {
        return static_cast<int>(std::count(eng::Audio::PlayedLog().begin(), eng::Audio::PlayedLog().end(), id));
    }

    GameManager* game = nullptr;
    PlayingManager* playing = nullptr;
    PieceManager* tray = nullptr;
    RecordingMode* mode = nullptr;
    BoardContainer* board = nullptr;
};
