#pragma once
// The lucky wheel, shown by the play controller when the player touches a piece with no steps left. Each
// spin costs one completed rewarded video and one of the day's chances; the pointer turns four times round
// and stops over one of six sectors, which pays its steps and lights up while the lamps around the wheel
// flicker.
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>
#include <vector>

class TurntableScript : public eng::ComponentOf<TurntableScript> {
public:
    static constexpr float kSpinSeconds = 3.f;
    static constexpr float kStarFlickerSeconds = 0.5f;
    static constexpr float kRewardFlickerSeconds = 0.1f;
    static constexpr float kLightShowSeconds = 3.f;

    // Scene settings.
    eng::Ref<eng::Text> turntableTitle, turntableChanceText, turntableAdButText, turntableThanksButText;
    eng::Ref<eng::Text> turntableNumberText;  // a label of the layout; the code leaves it as it is
    eng::Ref<eng::GameObject> turntablePoint;  // the pointer, turned about the wheel's centre
    eng::Ref<eng::GameObject> thanksBut;       // the refuse button
    std::vector<eng::Ref<eng::GameObject>> starList1, starList2;  // the lamps, lit in turns
    std::vector<eng::Ref<eng::GameObject>> rewardLight;          // one light per sector, clockwise from the top

    eng::Ref<eng::GameObject> rewardBg;  // the light of the sector last won
    // The win's announcement (optional): "+N" with a bolt over the wheel, which then flies off towards the
    // stamina counter at the screen's top left.
    eng::Ref<eng::GameObject> winBanner;
    eng::Ref<eng::Text> winText, winShadow;
    static constexpr float kWinShowSeconds = 1.6f;
    bool starIsLight = false;
    // From the spin button until the light show ends (or the video does not complete).
    bool isSpinning = false;

    // The chances the wheel offers when it is next shown: all of them again on a new day.
    static int ChancesAtNextShowing();

    // Each showing gives the day's chances back on a new day, sets the pointer to its start and fills the texts.
    void OnEnable() override;

    void reduceTurntableAction();  // the spin button
    void dismissViewAction();      // the refuse button, and the device's back action
    void Update() override;
    void countryLanguage();
    void rotaAction();
    // The spin itself from a drawn angle (0 to 359); rotaAction draws one.
    void SpinFrom(int drawnAngle);
    void starFlickerAction();
    void rewardFlickerAction();
    void cancleFlickerAction();

    void OnCloned(const eng::CloneMap& map) override;

private:
    void DailyReset();
    void OnVideoResult(const std::string& result);
    void PaySteps(int steps);
    void AnnounceWin(int steps);
    bool waitingForVideo_ = false;
    int wonSteps_ = 0;
    // This showing's spin has paid: the refuse button now says the player goes on playing.
    bool won_ = false;
};
