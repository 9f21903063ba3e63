// The scene follows the game's model: seeded games played through the pointer, each move mirrored on the
// plain model (core/rules) and checked against it (the board, the points, the stored undo step, the tray
// and the hold slot, the score bar, the game-over verdict), over many seeds and long games. The model is
// handed the game's stream at the point the move will find it, so the deal, the boxes' gold and the
// rewards must come out the same too: a scene that drew for any of them again would deal or pay otherwise.
// Gold and stamina after a move are the model's, each stored in one write.
#include "app/autoplay.h"
#include "core/engine_random.h"
#include "core/model_records.h"
#include "core/piece_manager.h"
#include "core/rules/game_model.h"
#include "economy/wangzhuan_popup.h"
#include "in_process_fixture.h"
#include "modes/time_mode.h"
#include "platform/random.h"
#include "save/public.h"

#include <algorithm>

namespace {

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The model's state as the scene shows it now.
rules::GameState StateOf(const PlaySnapshot& s, int score, int barPoints, int boxesClosed) {
    rules::GameState state;
    for (int c = 0; c < 100; ++c)
        if (s.filled[static_cast<std::size_t>(c)]) state.filled.push_back(c);
    for (std::size_t i = 0; i < 3; ++i) state.tray[i] = {s.tray[i], s.tray[i]};
    state.hold = {s.hold, s.hold};
    state.score = score;
    state.bar = {barPoints, boxesClosed};
    return state;
}

class SceneFollowsModelTest : public InProcessGame {
protected:
    int BarPoints() const { return rules::ScoreBar::PointsOfFill(game->gameSetting.fillTimer); }
    int BoxesClosed() { return eng::Prefs::Get().GetInt(TimeMode::kRewardsCountKey, 2); }

    // A full score bar opens the reward popup (gold only) once the bar has run up; it is closed before the
    // next move, as a player would, once it has shown for a moment.
    bool CloseReward() {
        for (int i = 0; i < 75 && !(WangzhuanPopup::Instance && WangzhuanPopup::Instance->isShowing); ++i) Frame();
        for (int i = 0; i < 1200; ++i) {
            WangzhuanPopup* reward = WangzhuanPopup::Instance;
            if (!reward || !reward->isShowing) return true;
            std::string why;
            if (!driver.Gesturing() && driver.quietFrames() >= 30)
                for (const char* control : {"reward_first_ok", "reward_ok", "reward_ok_plain"})
                    if (driver.PressControl(control, why)) break;
            Frame();
        }
        return false;
    }

    struct Counts {
        int moves = 0, holds = 0, clearings = 0, deals = 0, bars = 0;
    };

    // Plays one seeded game to its end (or `maxMoves`), checking each move against the model.
    Counts PlayChecked(int maxMoves) {
        Counts n;
        for (; n.moves < maxMoves; ++n.moves) {
            if (!CloseReward()) {
                ADD_FAILURE() << "the reward popup did not close";
                return n;
            }
            UntilIdle();
            const PlaySnapshot before = TakeSnapshot();
            if (before.gameOver) break;
            SCOPED_TRACE("move " + std::to_string(n.moves));
            rules::GameState model = StateOf(before, game->currentScore, BarPoints(), BoxesClosed());
            EXPECT_EQ(rules::Judge(model), rules::Verdict::Playing) << "the game goes on only while a move is left";
            const Public& global = Public::Instance();
            model.gold = global.localStorage.Gold();
            model.stamina = global.localStorage.PhysicalNumber();
            model.wallet = model_records::WalletOf(global);
            model.cash = model_records::CashOf(global);
            const rules::MoneyTables tables = model_records::TablesOf(global);
            // The model draws from the stream where the move will find it, then the stream is put back.
            const std::uint64_t streamAt = eng::Random::Next();
            eng::Random::Seed(streamAt);
            EngineRandom random;
            rules::Rules rules{random, PieceManager::Instance()->Deal(), &tables};
            auto rewind = [&] { eng::Random::Seed(streamAt); };
            std::string why;

            // Every fifth move, and whenever nothing fits, the first piece goes to an empty hold slot.
            const Autoplay::Move move = Autoplay::BestMove(before);
            const auto first = std::find_if(before.tray.begin(), before.tray.end(), [](int id) { return id >= 0; });
            if (before.hold < 0 && (n.moves % 5 == 4 || move.slot < 0) && first != before.tray.end()) {
                const int slot = static_cast<int>(first - before.tray.begin());
                const rules::Events e = rules::Apply(model, rules::move::Hold{slot}, rules);
                EXPECT_EQ(e.refused, rules::Refusal::None);
                rewind();
                if (!driver.Hold(slot, why)) {
                    ADD_FAILURE() << why;
                    return n;
                }
                UntilIdle();
                const PlaySnapshot after = TakeSnapshot();
                EXPECT_EQ(after.hold, model.hold.id);
                EXPECT_EQ(after.filled, before.filled);
                EXPECT_EQ(after.tray, model.TrayIDs()) << "a deal the hold brings is the model's";
                n.deals += e.dealt ? 1 : 0;
                ++n.holds;
                continue;
            }
            if (move.slot < 0) {  // nothing fits and nothing can be set aside: the game-over test has its say
                for (int i = 0; i < 120 && !TakeSnapshot().gameOver; ++i) Frame();
                break;
            }

            const int pieceId = move.slot < 3 ? before.tray[static_cast<std::size_t>(move.slot)] : before.hold;
            // The bot's move is the model's value, and the square it aims by names the same move.
            EXPECT_EQ(rules::AnchorOfFirstSquare(pieceId, move.cell, 10, 10), move.anchor);
            const rules::Events e = rules::Apply(model, move.Value(), rules);
            EXPECT_EQ(e.refused, rules::Refusal::None) << "the bot only picks placements that fit";
            rewind();
            const int scoreBefore = game->currentScore;
            const int goldWrites = store->WritesOf("Gold"), staminaWrites = store->WritesOf("physicalNumber");
            const int goldBefore = global.localStorage.Gold(), staminaBefore = global.localStorage.PhysicalNumber();
            if (!driver.Play(move.Value(), why)) {
                ADD_FAILURE() << why;
                return n;
            }
            UntilIdle();
            const PlaySnapshot after = TakeSnapshot();
            std::array<bool, 100> board{};
            for (int c : model.filled) board[static_cast<std::size_t>(c)] = true;
            EXPECT_EQ(after.filled, board);
            EXPECT_EQ(game->currentScore - scoreBefore, e.Points());
            EXPECT_EQ(BarPoints(), model.bar.points);
            EXPECT_EQ(BoxesClosed(), model.bar.boxesClosed);
            if (game->currentDataMode->dataPlacePieces.empty()) {
                ADD_FAILURE() << "no undo step was stored";
                return n;
            }
            const DataPlacePiece& stored = game->currentDataMode->dataPlacePieces.back();
            const rules::UndoStep& expected = model.history.back();
            EXPECT_EQ(stored.blocksHideIndex, expected.hide) << "the placed cells, in the piece's order";
            EXPECT_EQ(Sorted(stored.blocksShowIndex), Sorted(expected.show));
            EXPECT_EQ(stored.DestroyLine, expected.destroyLine);
            EXPECT_EQ(stored.pieces, expected.pieces);
            EXPECT_EQ(after.hold, model.hold.id);
            EXPECT_EQ(after.tray, model.TrayIDs()) << "a fresh deal is the model's, drawn once";
            EXPECT_EQ(global.localStorage.Gold(), model.gold) << "the boxes' and the rewards' gold are the model's";
            EXPECT_EQ(global.localStorage.PhysicalNumber(), model.stamina) << "the step of stamina is the model's";
            // Each counter the move changed is written once, as the model has it, however many parts of the
            // move (boxes, rewards, the step) changed it.
            EXPECT_EQ(store->WritesOf("Gold") - goldWrites, model.gold != goldBefore ? 1 : 0);
            EXPECT_EQ(store->WritesOf("physicalNumber") - staminaWrites, model.stamina != staminaBefore ? 1 : 0);
            EXPECT_EQ(model_records::WalletOf(global), model.wallet);
            n.deals += e.dealt ? 1 : 0;
            n.clearings += e.cleared.empty() ? 0 : 1;
            n.bars += e.bar.completions;
            if (::testing::Test::HasFailure()) return n;  // one wrong move makes every later one wrong too
        }
        const PlaySnapshot end = TakeSnapshot();
        EXPECT_EQ(end.gameOver, rules::Judge(StateOf(end, 0, 0, 2)) == rules::Verdict::GameOver);
        return n;
    }
};

TEST_F(SceneFollowsModelTest, SeededGamesMatchTheModelAfterEveryMoveUntilTheyAreOver) {
    Counts total;
    for (std::uint64_t seed : {42u, 1u, 7u, 19u, 23u, 64u, 99u, 123u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TearDown();
        SetUp();
        eng::Random::Seed(seed);
        SkipTutorial();
        Launch();
        UntilIdle();
        ASSERT_TRUE(driver.Idle());
        const Counts n = PlayChecked(400);
        total.moves += n.moves;
        total.holds += n.holds;
        total.clearings += n.clearings;
        total.deals += n.deals;
        total.bars += n.bars;
        if (HasFailure()) break;
    }
    // The games were long enough to go through every path the model describes.
    EXPECT_GE(total.moves, 200);
    EXPECT_GE(total.holds, 16);
    EXPECT_GE(total.clearings, 24);
    EXPECT_GE(total.deals, 24);
    EXPECT_GE(total.bars, 2);
}

// A fresh board is the model's move, from zero or keeping the score after a video: the tray is what the
// model deals from the stream where the move finds it, dealt once.
TEST_F(SceneFollowsModelTest, AFreshBoardShowsTheModelsDealAndKeepsTheScoreOnlyOnAContinue) {
    struct Case {
        const char* name;
        bool isReplay;
    };
    for (const Case c : {Case{"restart", true}, Case{"continue after a video", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::Random::Seed(5);
        SkipTutorial();
        Launch();
        UntilIdle();
        std::string why;
        for (int i = 0; i < 3; ++i) {  // some play first, so the board and the score are not a new game's
            const Autoplay::Move m = Autoplay::BestMove(TakeSnapshot());
            ASSERT_GE(m.slot, 0);
            ASSERT_TRUE(driver.Play(m.Value(), why)) << why;
            UntilIdle();
        }
        ASSERT_GT(game->currentScore, 0);
        rules::GameState model = StateOf(TakeSnapshot(), game->currentScore, BarPoints(), BoxesClosed());
        const std::uint64_t streamAt = eng::Random::Next();
        eng::Random::Seed(streamAt);
        EngineRandom random;
        rules::Rules rules{random, PieceManager::Instance()->Deal()};
        const rules::Move fresh = c.isReplay ? rules::Move{rules::move::Restart{}} : rules::Move{rules::move::ContinueAfterVideo{}};
        rules::Apply(model, fresh, rules);
        eng::Random::Seed(streamAt);
        game->ReplayGame(c.isReplay);
        UntilIdle();
        const PlaySnapshot after = TakeSnapshot();
        EXPECT_EQ(after.tray, model.TrayIDs());
        EXPECT_EQ(after.hold, -1);
        EXPECT_EQ(after.filled, (std::array<bool, 100>{}));
        EXPECT_EQ(game->currentScore, model.score);
        EXPECT_TRUE(game->currentDataMode->dataPlacePieces.empty()) << "nothing to undo on a fresh board";
    }
}

}  // namespace
