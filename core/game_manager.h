#pragma once
// The running game: which mode and board are played, the current mode record, score and best score,
// gold, and the start, replay, return-home and game-over flow. Sole owner and writer of the saved-game
// container and the settings record.
#include "platform/event.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "save/game_enums.h"
#include "save/saved_game_text.h"
#include "save/saved_records.h"
#include "core/singleton_component.h"
#include "core/rules/game_model.h"

#include <vector>

inline constexpr int BOARD_8X8 = 8;
inline constexpr int BOARD_10X10 = 10;
inline constexpr int BOARD_HEXA = 9;
inline constexpr int MAX_STEP_SHOW_BOMB = 5;
inline constexpr int MAX_STEPS_BOMB_ITEM = 9;
inline constexpr int MAX_FILL_TIME = 10;

class GameManager : public SingletonComponent<GameManager> {
public:
    // Scene settings.
    int SCORE_ONE_BLOCK = 1;
    int SCORE_DESTROY_ONE_BLOCK = 1;
    eng::Ref<eng::Text> bestScoreText;
    eng::Ref<eng::Text> currentScoreText;
    eng::Ref<eng::Text> lab_Gold;
    std::vector<eng::Ref<eng::Button>> buttonsInGame;
    eng::Ref<eng::GameObject> doubleRewardView;

    BoardType boardType = BoardType::Classic_10x10;
    GameMode gameMode = GameMode::TIME;
    DataGameMode CurrentDataGameMode = DataGameMode::TIME_10X10;

    DataInGame dataInGame;
    GameSetting gameSetting;
    // The record of the running game; it lives in dataInGame, whose records are only rebuilt at creation.
    DataMode* currentDataMode = nullptr;
    int currentScore = 0;
    int bestScore = 0;
    // The best score as the game started, which its score must pass to be a new best. A resumed game's is the
    // stored best, which may already hold this game's own points: then no new best is claimed.
    int bestScoreBeforeGame = 0;
    int currentBoard = BOARD_8X8;

    eng::Event<> SetupPlayGame;
    eng::Event<> ReturnHome;

    bool TutorialMode() const { return tutorialMode_; }
    void SetTutorialMode(bool on) { tutorialMode_ = on; }

    DataInGame& GetDataInGame() { return dataInGame; }
    GameSetting& GetGameSetting() { return gameSetting; }
    DataMode* GetCurrentDataMode() { return currentDataMode; }
    GameMode GetGameMode() const { return gameMode; }
    BoardType GetBoardType() const { return boardType; }
    void SetGameMode(GameMode mode) { gameMode = mode; }
    void SetBoardType(BoardType type) { boardType = type; }

    // Creation and start steps. This manager registers on the first read of Instance(), not here.
    void Awake() override;
    void Start() override;

    void PlayGame(bool isReplay);
    void ReplayGame(bool isReplay);
    void GoHome();
    void GameOver();
    void GameOverProccess() { GameOver(); }
    // A step is stored whole the moment it is made, and shown as its animations reach each part: the labels
    // may show only part of it (the score as if `shownNow` points had been added, the gold not yet) until
    // ShowScore / ShowGold catch them up with what is stored.
    enum class Shown { Now, Later };
    void UpdateScore(int score) { UpdateScore(score, score); }
    void UpdateScore(int score, int shownNow);
    // The score of a move the model has judged, stored and shown as UpdateScore does; the mode is handed
    // what the move did to its bar (`bar` as it is after the move) instead of judging the points again.
    void ScoreJudged(const rules::Events& step, const rules::ScoreBar& bar, int shownNow);
    void UpdateGold(int value, Shown shown = Shown::Now);
    void ShowScore();
    // Points an ended game hands on to the game being played (its continue paid after the player had already
    // started anew): added to the score and the best, saved and shown. The game mode is not told, as its bar
    // counted them when they were scored.
    void CarryScore(int points);
    void ShowGold();
    void SaveDataMode();
    void SaveSetting();

    // While one of these lives, SaveDataMode only notes that a save is wanted; the last one to end makes it.
    // A step that saves on its way several times (a placement saves its record and then its score) is then
    // written once, as it stands when the step is over, and never half done: the tray in the store no longer
    // holds the piece just placed.
    class GroupedSave {
    public:
        explicit GroupedSave(GameManager* game);
        ~GroupedSave();
        GroupedSave(const GroupedSave&) = delete;
        GroupedSave& operator=(const GroupedSave&) = delete;

    private:
        eng::Ref<GameManager> game_;
    };
    void VisibleButton(bool visible);
    void btn_Rotate();
    void btn_GetGold();
    void doubleRewardAction();

    std::shared_ptr<eng::Component> Clone() const override { return std::make_shared<GameManager>(*this); }

private:
    // Adds to the score, raises the best to it and stores both.
    void AddToScore(int points);
    // AddToScore, with the labels showing `shownNow` of the points for now.
    void AddToScoreShowing(int points, int shownNow);
    void LoadSavedGame();
    void LoadSettings();
    void ClearData(bool isReplay);
    bool tutorialMode_ = false;
    int saveGroups_ = 0;        // GroupedSave scopes alive
    bool saveWanted_ = false;   // SaveDataMode was called inside them
    SavedGameText savedText_;  // the stored text of dataInGame, rewritten only where a record changed
};
