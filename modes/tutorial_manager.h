#pragma once
// The first-game tutorial: a fixed series of prepared boards, each with given pieces and a pointing hand
// gliding from the piece to where it should go. Every placement moves on to the next step one second later
// (the play controller schedules it); after the last step the tutorial is switched off for good and a normal
// game starts.
#include "core/board_container.h"
#include "core/piece.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "core/singleton_component.h"

#include <array>
#include <vector>

// One step, configured in the scene.
class TutorialBoardData : public eng::ComponentOf<TutorialBoardData> {
public:
    eng::Ref<BoardContainer> boardTutorial;  // the board whose cells the step lays out
    std::vector<bool> tutorialData;          // per cell in allBlocksInBoard order: true = filled
    eng::Ref<eng::GameObject> beginHand;     // where the hand's glide starts
    eng::Ref<eng::GameObject> targetHand;    // where the hand's glide ends
    std::array<int, 3> piecesID{-1, -1, -1};  // the tray of the step

    void Setup();
    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(boardTutorial);
        map.Remap(beginHand);
        map.Remap(targetHand);
    }
};

class TutorialManager : public SingletonComponent<TutorialManager> {
public:
    eng::Ref<eng::GameObject> handObject;
    eng::Vec3 from, to;
    bool isUpdate = false;
    float smoothSpeed = 1.f;  // smoothing time of the hand's glide, seconds
    eng::Vec3 velocity;
    std::vector<eng::Ref<TutorialBoardData>> tutorialBoardDatasClassic;
    int classicIndex = 0;
    // The step's line telling the player what to do (optional), and its shadow.
    eng::Ref<eng::Text> hintText, hintShadow;

    void ActiveTutorialClassic();
    // Shows the line of the step (0 the first), or hides it for any other number.
    void ShowHint(int stepIndex);
    void MoveHand(eng::Vec3 fromPosition, eng::Vec3 toPosition);
    void ReturnHome();
    void Update() override;
    // Keeps the tray to the step's own pieces: the deal that follows a step's placement is not shown in the
    // second before the next step lays out its tray.
    void LateUpdate() override;
    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(handObject);
        map.Remap(tutorialBoardDatasClassic);
        map.Remap(stepPieces_);
    }

private:
    std::vector<eng::Ref<Piece>> stepPieces_;  // the tray as the current step laid it out
};

// Critically damped smoothing towards a target (the hand's glide): moves current by one frame of dt, keeping
// velocity between calls.
eng::Vec3 SmoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime, float dt);
