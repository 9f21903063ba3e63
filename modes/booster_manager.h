#pragma once
// The two boosters of a game: the hammer, which knocks the block out of one filled board cell, and the
// step back, which undoes the last placement. Each has a stock kept in the preference store under its
// type's name; a press with an empty stock grants one free booster instead (three per booster and game).
//
// The hammer is armed by its button and strikes the next filled cell the player taps: the strike spends
// one hammer and puts it down again. A tap on an empty cell or beside the board puts it down for free, and
// so does a second press on its button.
#include "core/block_board.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "core/singleton_component.h"

#include <string>
#include <vector>

enum class BoosterType { NONE = 0, ONE_BLOCK_DESTROY = 1, BACK = 2 };

// The preference key of a booster's stock: its type's name.
std::string BoosterKey(BoosterType type);

// One booster's stock, configured in the scene.
struct HintInfor {
    BoosterType boosterType = BoosterType::NONE;
    int start = 0;      // the stock of a player who has none stored yet
    int current = 0;    // boosters owned
    int adsCanGet = 0;  // free boosters still to be had in this game
};

class BoosterManager : public SingletonComponent<BoosterManager> {
public:
    static constexpr int maxAdsGetBoosterOneGame = 3;
    static constexpr int kTestModeStock = 10000;
    static constexpr float kStepBackCompleteDelay = 0.06f;
    // The hammer's clip reaches the cell at this moment; the block goes then.
    static constexpr float kHammerStrikeDelay = 0.25f;
    static constexpr float kHammerOffsetX = 0.5f;
    // Button indices: a booster's record sits at its type's value minus one.
    static constexpr int kHammer = 0, kStepBack = 1;

    // Scene settings.
    std::vector<HintInfor> hintInfors;  // [0] the hammer, [1] the step back
    eng::Ref<eng::GameObject> hammerObj;
    eng::Ref<eng::ClipAnimator> hammerAnimation;
    bool testMode = false;  // every start stock becomes 10000
    // Display, also scene set-up: a count label per record, and what shows while the hammer is armed.
    std::vector<eng::Ref<eng::Text>> countLabels;
    eng::Ref<eng::GameObject> hammerArmedMark;
    // The line telling the player what an armed hammer waits for, shown with the mark.
    eng::Ref<eng::GameObject> hammerArmedHint;
    std::vector<eng::Ref<eng::Text>> hammerArmedHintTexts;  // the line and its shadow

    BoosterType GetBoosterType() const { return boosterType_; }
    void SetBoosterType(BoosterType type);

    void Start() override;
    // Reads this frame's tap for an armed hammer.
    void Update() override;

    void SetupPlayGame();
    void OnEventBoosterCancel();
    void OnEventUseBooster(int booster);
    // Swings the armed hammer at a filled cell; false (and nothing shown) when it is not armed or the cell
    // is empty. Spends nothing: StrikeCell does.
    bool ActiveEffectBooster(BlockBoard* cell);
    // A tap on the board while the hammer is armed: the cell tapped, or none beside the board.
    void StrikeCell(BlockBoard* cell);
    void AddHint(int booster);
    void CompleteUsedBooster(BoosterType type);
    void Restart();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(hammerObj);
        map.Remap(hammerAnimation);
        map.Remap(countLabels);
        map.Remap(hammerArmedMark);
        map.Remap(hammerArmedHint);
        map.Remap(hammerArmedHintTexts);
    }

private:
    HintInfor* Record(BoosterType type);
    void Store(const HintInfor& record);
    void ShowCounts();
    void ShowArmed();
    BoosterType boosterType_ = BoosterType::NONE;
};
