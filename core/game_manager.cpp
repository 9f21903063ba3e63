/*
 * Loads the saved game and settings, starts and restarts games, and keeps score and gold in step
 * with the store and the labels. PlayGame picks the mode's record, and from then on score changes
 * pass through AddToScore, which copies them to that record and asks for a save. SaveDataMode is
 * the one place here that writes the game record; it adds the tray as it stands, and waits while a
 * GroupedSave is alive. Awake must run before a game starts, since PlayGame needs the mode records
 * it loads or creates.
 */
#include "core/game_manager.h"

#include "core/piece_manager.h"
#include "core/play_events.h"
#include "core/playing_manager.h"
#include "i18n/country_detection.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/local_storage.h"
#include "save/public.h"
#include "save/saved_json.h"

#include <string>

namespace {

// A stored text the game cannot read is kept aside for a later look instead of being overwritten.
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
    // Said after the set, which may refuse a text too long to keep: the line never claims a copy that is not there.
    const bool kept = eng::Prefs::Get().SetString(key + ".corrupt", text) || eng::Prefs::Get().GetString(key + ".corrupt") == text;
    eng::Log::Error("The stored \"" + key + "\" cannot be read (" + why + "); starting from the defaults. " +
                    (kept ? "The text is kept under \"" + key + ".corrupt\"." : "The text (" + std::to_string(text.size()) + " bytes) cannot be kept."));
}

}  // namespace

void GameManager::Awake() {
    LoadSavedGame();
    Public::Instance().Language = StartupCountryKey(eng::Prefs::Get());
    LoadSettings();
}

void GameManager::LoadSavedGame() {
    std::string text = eng::Prefs::Get().GetString("DataInGame", "");
    if (!text.empty()) {
        DataInGame parsed;
        std::string error;
        if (ParseDataInGame(text, parsed, error)) dataInGame = std::move(parsed);
        else KeepUnreadable("DataInGame", text, error);
    }
    std::string error;
    // Runs even when nothing was stored or the text did not parse, so the default container goes
    // through the same load step as a stored one.
    if (!dataInGame.Load(&error)) KeepUnreadable("DataInGame", text, error);
    // A container that lacks some mode records gets them with their defaults, so every mode can be played.
    for (int m = 0; m <= static_cast<int>(DataGameMode::HEXA); ++m) {
        if (!dataInGame.FindDataMode(static_cast<DataGameMode>(m))) {
            DataMode record;
            record.dataGameMode = static_cast<DataGameMode>(m);
            dataInGame.dataGameModes.push_back(record);
            eng::Log::Warning("The saved game had no record for mode " + std::to_string(m) + "; it starts empty.");
        }
    }
    // Adding records may move the vector's storage, so an older pointer into it could dangle.
    // PlayGame looks the record up again.
    currentDataMode = nullptr;
}

void GameManager::LoadSettings() {
    std::string text = eng::Prefs::Get().GetString("GameSetting", "");
    if (!text.empty()) {
        GameSetting parsed;
        std::string error;
        if (ParseGameSetting(text, parsed, error)) {
            gameSetting = parsed;
            return;
        }
        KeepUnreadable("GameSetting", text, error);
    }
    // Reached when nothing was stored or the text was unreadable. KeepUnreadable has had its turn
    // by now, as SaveSetting overwrites the old text.
    gameSetting = GameSetting::FirstLaunch();
    SaveSetting();
}

void GameManager::Start() {
    eng::Log::Info("Gamemanager");
    currentBoard = BOARD_8X8;
    // Raised here and not in Awake, so the saved game and settings are already loaded when
    // listeners receive this manager.
    play_events::GameStarted.Raise(*this);
    // Only the first pointer counts: the engine's input reads the first touch alone.
}

void GameManager::PlayGame(bool isReplay) {
    VisibleButton(true);
    currentDataMode = dataInGame.FindDataMode(CurrentDataGameMode);
    if (!currentDataMode) {
        eng::Log::Error("No saved record for the chosen mode; the game cannot start.");
        return;
    }
    SetupPlayGame.Raise();
    currentScore = isReplay ? 0 : currentDataMode->currentScore;
    bestScore = currentDataMode->bestScore;
    // Copied before play begins because AddToScore raises bestScore as points come in, which would
    // leave nothing to compare the final score with.
    bestScoreBeforeGame = bestScore;
    // Adding zero points puts the loaded scores on the labels and in the record, and gives the
    // game mode its first score update.
    UpdateScore(0);
    tutorialMode_ = gameSetting.tutorialClassic;
    if (tutorialMode_) {
        play_events::TutorialStep.Raise();
    }
    UpdateGold(0);
}

void GameManager::ReplayGame(bool isReplay) {
    eng::Log::Info("ReplayGame  ");
    ClearData(isReplay);
    // Must follow ClearData, whose save copies the piece identifiers still held by the tray into
    // this list.
    if (currentDataMode) currentDataMode->List_ChoosePieces = {-1, -1, -1, -1};
    // The fresh board is the model's move, whether it starts from zero or keeps the score: its deal is
    // drawn here, and the tray shows it when play starts. The tutorial deals its own pieces.
    PlayingManager* playing = PlayingManager::Instance();
    if (currentDataMode && playing && !gameSetting.tutorialClassic) {
        rules::GameState state = playing->ModelState(PlayingManager::WithHistory::No);
        const rules::Move fresh = isReplay ? rules::Move{rules::move::Restart{}} : rules::Move{rules::move::ContinueAfterVideo{}};
        playing->ApplyMove(state, fresh);
        // Fills the three tray entries; the fourth, the hold slot, stays at -1.
        for (std::size_t i = 0; i < state.tray.size(); ++i) currentDataMode->List_ChoosePieces[i] = state.tray[i].id;
    }
    PlayGame(isReplay);
}

void GameManager::ClearData(bool isReplay) {
    if (auto* pm = PieceManager::Instance()) pm->VisiblePiecesInGame(false);
    if (!currentDataMode) return;
    // Zeroed only for a replay from the start; a continued game leaves its score out of this step.
    if (isReplay) currentDataMode->currentScore = 0;
    currentDataMode->ClearData();
    SaveDataMode();
}

void GameManager::GoHome() {
    eng::Log::Info("Go Home");
    ReturnHome.Raise();
}

void GameManager::UpdateScore(int score, int shownNow) {
    AddToScoreShowing(score, shownNow);
    // The mode receives the full score even when the labels show just a part of it.
    if (auto* pm = PlayingManager::Instance())
        if (IGameMode* mode = pm->CurrentGameMode()) mode->UpdateScoreProcess(score);
}

void GameManager::ScoreJudged(const rules::Events& step, const rules::ScoreBar& bar, int shownNow) {
    AddToScoreShowing(step.Points(), shownNow);
    if (auto* pm = PlayingManager::Instance())
        if (IGameMode* mode = pm->CurrentGameMode()) mode->ScoreJudged(step.Points(), step.bar, bar, step.rewards);
}

void GameManager::AddToScoreShowing(int points, int shownNow) {
    // Worked out before AddToScore changes currentScore. With 100 points, a step of 24 and
    // shownNow 4, the labels read 104 while 124 is stored, until ShowScore catches them up.
    const int shownScore = SaturatingAdd(currentScore, shownNow);
    const int shownBest = std::max(bestScore, shownScore);
    AddToScore(points);
    if (auto* t = bestScoreText.get()) t->SetText(std::to_string(shownBest));
    if (auto* t = currentScoreText.get()) t->SetText(std::to_string(shownScore));
}

void GameManager::AddToScore(int points) {
    currentScore = SaturatingAdd(currentScore, points);
    bestScore = std::max(bestScore, currentScore);
    // The save writes the record and not these members, so both scores are copied over before
    // SaveDataMode.
    if (currentDataMode) {
        currentDataMode->currentScore = currentScore;
        currentDataMode->bestScore = bestScore;
    }
    SaveDataMode();
}

void GameManager::CarryScore(int points) {
    if (points <= 0) return;
    AddToScore(points);
    // No animation follows to reveal these points, so the labels jump straight to the stored
    // totals.
    ShowScore();
}

void GameManager::ShowScore() {
    if (auto* t = bestScoreText.get()) t->SetText(std::to_string(bestScore));
    if (auto* t = currentScoreText.get()) t->SetText(std::to_string(currentScore));
}

void GameManager::UpdateGold(int value, Shown shown) {
    LocalStorage& storage = Public::Instance().localStorage;
    // The new total is stored at once whatever shown says; Later merely leaves the label on the
    // old amount until ShowGold.
    storage.SetGold(SaturatingAdd(storage.Gold(), value));
    if (shown == Shown::Now) ShowGold();
}

void GameManager::ShowGold() {
    if (auto* t = lab_Gold.get()) t->SetText(std::to_string(Public::Instance().localStorage.Gold()));
}

GameManager::GroupedSave::GroupedSave(GameManager* game) : game_(game) {
    if (game) ++game->saveGroups_;
}

GameManager::GroupedSave::~GroupedSave() {
    GameManager* game = game_.get();
    // The order of the tests matters: the count goes down whenever the manager still exists, and
    // only then is a wanted save considered. With two nested scopes the inner end takes the count
    // from 2 to 1 and writes nothing; the outer end reaches 0 and saves.
    if (!game || --game->saveGroups_ > 0 || !game->saveWanted_) return;
    game->saveWanted_ = false;
    game->SaveDataMode();
}

void GameManager::SaveDataMode() {
    // Tutorial play is not written, so it cannot replace the stored game.
    if (tutorialMode_ || !currentDataMode) return;
    if (saveGroups_ > 0) {
        saveWanted_ = true;
        return;
    }
    // The tray is read at the moment of saving, so pieces must have left or entered their slots
    // before the call. Entries 0 to 2 are the slots and entry 3 is the hold, with -1 for none.
    // Without a PieceManager the record keeps the identifiers it has.
    if (auto* pm = PieceManager::Instance()) {
        auto tray = pm->GetPiecesInGame();
        for (int i = 0; i < 3; ++i) {
            Piece* p = tray[static_cast<std::size_t>(i)].get();
            currentDataMode->List_ChoosePieces[static_cast<std::size_t>(i)] = p ? p->initPieceID : -1;
        }
        Piece* held = pm->tempPiecesInGame.get();
        currentDataMode->List_ChoosePieces[3] = held ? held->initPieceID : -1;
    }
    eng::Prefs::Get().SetString("DataInGame", savedText_.Save(dataInGame, *currentDataMode));
}

void GameManager::SaveSetting() { eng::Prefs::Get().SetString("GameSetting", ToJson(gameSetting)); }

void GameManager::GameOver() {
    auto* pm = PlayingManager::Instance();
    // IsGameOver must be set before this call, or no game-over event is raised.
    if (!pm || !pm->IsGameOver) return;
    play_events::GameOverShown.Raise(currentScore, bestScore);
}

void GameManager::VisibleButton(bool visible) {
    for (auto& b : buttonsInGame)
        if (auto* button = b.get()) button->interactable = visible;
}

void GameManager::btn_Rotate() {
    // Gold is checked but not taken in this method, which just switches rotation mode on or off.
    if (Public::Instance().localStorage.Gold() < Public::propReduceGold) {
        play_events::GoldShort.Raise();
        return;
    }
    auto* play = PlayingManager::Instance();
    auto* pieces = PieceManager::Instance();
    if (!play || !pieces) return;
    if (play->isRotating) {
        play->isRotating = false;
        pieces->ResumeAllPiece();
    } else {
        play->isRotating = true;
    }
    // Comes after the flag has flipped, because a piece's rotate icon is shown or hidden by
    // isRotating.
    pieces->ShowAllPieceRotate();
}

void GameManager::btn_GetGold() { play_events::GoldShort.Raise(); }

void GameManager::doubleRewardAction() {
    if (auto* view = doubleRewardView.get()) view->SetActive(true);
}
