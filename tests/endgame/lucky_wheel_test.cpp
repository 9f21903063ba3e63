// The lucky wheel: its sectors and the nudge off their borders, the spin and the light show in the running
// game, what the buttons do meanwhile, the daily chances and videos that do not complete.
#include "core/piece_manager.h"
#include "economy/physical_script.h"
#include "economy/turntable_rules.h"
#include "tests/endgame/endgame_fixture.h"

#include <map>

namespace {

using TurntableRules::NudgedAngle;
using TurntableRules::SectorAt;

// NudgedAngle moves a draw off a border before SectorAt names the sector, so each row gives the
// draw, the angle it stops at and what that angle pays.
TEST(TurntableRules, DrawnAnglesNearABorderMoveOnAndLandInTheSectorTheyReach) {
    struct Case {
        int drawn, angle, highlight, steps;
    };
    // Sectors are 60 degrees wide with borders at 30, 90, 150 and so on. Around 30 the draws 29,
    // 30 and 31 move on by 10, so 29 stops at 39 and pays sector 1, while 28 and 32 stay put.
    // Sector 0 spans the zero mark, which is why 359 and 0 both land in it.
    const Case cases[] = {
        {0, 0, 0, 70},    {28, 28, 0, 70},   {29, 39, 1, 50},   {30, 40, 1, 50},   {31, 41, 1, 50},
        {32, 32, 1, 50},  {90, 100, 2, 40},  {150, 160, 3, 80}, {210, 220, 4, 60}, {270, 280, 5, 30},
        {328, 328, 5, 30}, {329, 339, 0, 70}, {331, 341, 0, 70}, {332, 332, 0, 70}, {359, 359, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("drawn " + std::to_string(c.drawn));
        EXPECT_EQ(NudgedAngle(c.drawn), c.angle);
        EXPECT_EQ(SectorAt(c.angle).highlight, c.highlight);
        EXPECT_EQ(SectorAt(c.angle).steps, c.steps);
    }
}

// The nudge must not make the odds uneven: what a sector loses before its far border it gains
// before its near one. Sector 0, for instance, takes the draws 329 to 359 and 0 to 28, which is 31
// + 29 = 60.
TEST(TurntableRules, EverySectorTakesSixtyOfTheThreeHundredAndSixtyDrawnAngles) {
    std::map<int, int> angles;
    for (int drawn = 0; drawn < 360; ++drawn) ++angles[SectorAt(NudgedAngle(drawn)).highlight];
    ASSERT_EQ(angles.size(), 6u);
    for (const auto& [highlight, count] : angles) {
        SCOPED_TRACE("sector " + std::to_string(highlight));
        EXPECT_EQ(count, 60);
    }
}

TEST(TurntableRules, TheDayStampHasNoLeadingZeros) {
    eng::LocalDateTime day;
    day.year = 2024;
    day.month = 3;
    day.day = 7;
    // The stamp is compared with stored text in the tests below, so its exact form matters: a
    // padded "2024-03-07" would be a different string for the same day.
    EXPECT_EQ(TurntableRules::DayStamp(day), "2024-3-7");
    day.month = 12;
    day.day = 31;
    EXPECT_EQ(TurntableRules::DayStamp(day), "2024-12-31");
}

// A local time in March 2024, with its seconds since the epoch as the clock gives them.
eng::LocalDateTime At(int day, int hour, int minute) {
    eng::LocalDateTime t;
    t.year = 2024;
    t.month = 3;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    // Format has finished reading t before Parse writes to it, so one variable can be both source
    // and target.
    EXPECT_TRUE(eng::Clock::Parse(eng::Clock::Format(t), t));
    return t;
}

// Every test starts at noon on 7 March 2024, so "2024-3-7" is today's stamp unless the test moves
// the clock. Call LaunchOutOfSteps before any helper that reads the wheel, and again after
// ResetWorld.
class LuckyWheelTest : public EndgameTest {
protected:
    void SetUp() override {
        EndgameTest::SetUp();
        eng::Clock::SetFixed(At(7, 12, 0));
    }
    // A game on, with no steps left.
    void LaunchOutOfSteps() {
        // The steps are emptied before the launch, so the game starts with none and any steps
        // counted later come from the wheel.
        Public::Instance().localStorage.SetPhysicalNumber(0);
        Launch();
        Seconds(0.5f);
        wheel = Wheel();
        // ASSERT macros return without a value, so this helper has to be void and hands the wheel
        // over through the member.
        ASSERT_NE(wheel, nullptr);
    }
    // Switches the wheel on directly, without the touch on a piece. A showing is also what brings
    // the day's chances up to date, so tests set the clock, stamp and chances before calling this.
    void ShowWheel() {
        wheel->gameObject()->SetActive(true);
        Frames(1);
    }
    int Chances() const { return Public::Instance().localStorage.TurntableNumber(); }
    int Steps() const { return Public::Instance().localStorage.PhysicalNumber(); }
    bool Open() const { return wheel->gameObject()->activeSelf(); }
    // Clockwise is negative and whole turns are kept, so a pointer that made four turns and
    // stopped at 40 reads -1480.
    float PointerDegrees() const { return wheel->turntablePoint->localRotationZ(); }
    // The spin leaves the won sector's light in rewardBg; its index in rewardLight is the same
    // number SectorAt gives as highlight. The result is -1 when rewardBg is none of the lights.
    int LitSector() const {
        for (std::size_t i = 0; i < wheel->rewardLight.size(); ++i)
            if (wheel->rewardLight[i] == wheel->rewardBg.get()) return static_cast<int>(i);
        return -1;
    }

    // Null until LaunchOutOfSteps finds the wheel in the running scene.
    TurntableScript* wheel = nullptr;
};

TEST_F(LuckyWheelTest, TouchingAPieceWithNoStepsOpensTheWheelInsteadOfPickingItUp) {
    LaunchOutOfSteps();
    Piece* piece = PieceManager::Instance()->GetPiecesInGame()[0].get();
    ASSERT_NE(piece, nullptr);
    // Pointer input takes screen coordinates, while the piece's position is in the world.
    const eng::Vec2 at = eng::Camera::Main()->WorldToScreen(piece->gameObject()->position().xy());
    eng::Input::PointerDown(at);
    // A frame passes between press and release so that the game handles the press on its own.
    Frames(1);
    eng::Input::PointerUp(at);
    Frames(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(playing->selectedPiece.get(), nullptr);
    EXPECT_FALSE(playing->CanClickPiece) << "the wheel holds piece input off while it shows";
    EXPECT_EQ(wheel->turntableChanceText->text(), "Spins left today: <b>20</b>");
}

TEST_F(LuckyWheelTest, ASpinTakesAChanceAtOnceAndPaysTheSectorThePointerStopsOver) {
    LaunchOutOfSteps();
    ShowWheel();
    Press("BtnSpin");  // without a host the video counts as watched at once
    EXPECT_EQ(Chances(), 19);
    EXPECT_EQ(wheel->turntableChanceText->text(), "Spins left today: <b>19</b>") << "shown before the spin ends";
    EXPECT_EQ(Steps(), 0) << "paid when the pointer stops";
    Seconds(TurntableScript::kSpinSeconds + 0.1f);
    // Four whole turns clockwise, then the drawn angle.
    const int angle = static_cast<int>(std::lround(-PointerDegrees())) - 1440;
    // With four turns taken off, the rest must be less than one turn, which also proves the number
    // of turns. A pointer at -1540 gives 100, so sector 2 and 40 steps. The angle is already
    // nudged and goes straight to SectorAt.
    ASSERT_GE(angle, 0);
    ASSERT_LT(angle, 360);
    EXPECT_EQ(Steps(), SectorAt(angle).steps);
    EXPECT_EQ(LitSector(), SectorAt(angle).highlight);
    EXPECT_EQ(playing->physical->physicalNumberText->text(), std::to_string(Steps()));
}

TEST_F(LuckyWheelTest, TheNudgedAnglesStopOffTheBordersAndPayTheirSector) {
    struct Case {
        int drawn, stopsAt, steps, highlight;
    };
    for (const Case& c : {Case{30, 40, 50, 1}, Case{329, 339, 70, 0}}) {
        SCOPED_TRACE("drawn " + std::to_string(c.drawn));
        ResetWorld();
        LaunchOutOfSteps();
        ShowWheel();
        // The draw is given instead of random, so the stop is known: 30 is nudged to 40, the
        // pointer ends at -1480 and 50 steps are paid.
        wheel->SpinFrom(c.drawn);
        Seconds(TurntableScript::kSpinSeconds + 0.1f);
        EXPECT_FLOAT_EQ(PointerDegrees(), -(1440.f + static_cast<float>(c.stopsAt)));
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(LitSector(), c.highlight);
        // Each pass closes its own world before the next ResetWorld. The framework calls TearDown
        // once more after the last pass, so it has to stand being run twice in a row.
        TearDown();
    }
}

TEST_F(LuckyWheelTest, ButtonsDoNothingWhileThePointerTurnsAndTheLightsPlay) {
    LaunchOutOfSteps();
    ShowWheel();
    Press("BtnSpin");
    struct Phase {
        const char* name;
        float wait;
    };
    // One second into the spin, then one second into the light show.
    for (const Phase& phase : {Phase{"spinning", 1.f}, Phase{"light show", TurntableScript::kSpinSeconds}}) {
        SCOPED_TRACE(phase.name);
        Seconds(phase.wait);
        Press("BtnSpin");
        Press("BtnThanks");
        eng::Input::PressBack();
        Frames(1);
        EXPECT_TRUE(Open());
        EXPECT_EQ(Chances(), 19);
        // The flag covers the light show as well as the turning, which is what holds the buttons
        // off after the steps are paid.
        EXPECT_TRUE(wheel->isSpinning);
    }
    Seconds(TurntableScript::kLightShowSeconds + 1.f);
    EXPECT_FALSE(wheel->isSpinning);
    // A second payment from the extra presses would show here as double the sector's steps, 100
    // instead of 50 for sector 1.
    EXPECT_EQ(Steps(), SectorAt(static_cast<int>(std::lround(-PointerDegrees())) - 1440).steps) << "paid once";
    for (const auto& light : wheel->starList1) EXPECT_FALSE(light->activeSelf());
    for (const auto& light : wheel->starList2) EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(wheel->rewardBg->activeSelf());
    Press("BtnThanks");
    EXPECT_FALSE(Open());
    EXPECT_TRUE(playing->CanClickPiece);
}

TEST_F(LuckyWheelTest, EachSectorComesUpAboutOneTimeInSix) {
    LaunchOutOfSteps();
    ShowWheel();
    constexpr int kSpins = 6000;
    std::map<int, int> won;
    for (int i = 0; i < kSpins; ++i) {
        wheel->rotaAction();
        // The winning light is set as soon as the spin starts, so the result can be counted
        // without waiting for the pointer.
        ++won[LitSector()];
        // Ends the animation just started, so that thousands of spins don't pile up on the same
        // object.
        eng::Tweens::Cancel(wheel->gameObject());
    }
    struct Case {
        int highlight, steps;
    };
    // The steps only label the trace here; what each sector pays is checked by the tests above.
    for (const Case& c : {Case{0, 70}, Case{1, 50}, Case{2, 40}, Case{3, 80}, Case{4, 60}, Case{5, 30}}) {
        SCOPED_TRACE("sector " + std::to_string(c.highlight) + " paying " + std::to_string(c.steps));
        // One in six, within four standard deviations (about 29 spins).
        EXPECT_NEAR(won[c.highlight], kSpins / 6, 120);
    }
    // Any spin that left no sector lit would have been counted under -1.
    EXPECT_EQ(won.count(-1), 0u);
}

TEST_F(LuckyWheelTest, TheChancesComeBackOnANewDay) {
    struct Case {
        const char* name;
        const char* stamp;  // none: never stored
        int chancesBefore, chancesShown;
    };
    // Only today's stamp keeps the stored chances. An older day, a missing stamp, or one that
    // can't be right gives the full 20, so a damaged entry can't lock the player out.
    const Case cases[] = {
        {"never used", nullptr, 3, 20},
        {"stamp of a fresh install", "0000", 3, 20},
        {"used yesterday", "2024-3-6", 0, 20},
        {"used today", "2024-3-7", 5, 5},
        {"a stamp that is no day", "2024-13-40", 3, 20},
        {"a stamp years ahead, damaged", "2031-3-7", 3, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        if (c.stamp) eng::Prefs::Get().SetString("turntableUseString", c.stamp);
        Public::Instance().localStorage.SetTurntableNumber(c.chancesBefore);
        LaunchOutOfSteps();
        // Asked before the wheel is shown, the forecast must match the number the showing then
        // stores.
        EXPECT_EQ(TurntableScript::ChancesAtNextShowing(), c.chancesShown);
        ShowWheel();
        EXPECT_EQ(Chances(), c.chancesShown);
        // Showing the wheel replaces whatever stamp was there with today's, the damaged ones
        // included.
        EXPECT_EQ(eng::Prefs::Get().GetString("turntableUseString", ""), "2024-3-7");
        // Searching for the number with its bold tags leaves the wording around it free and keeps
        // 5 from matching inside a longer number.
        EXPECT_NE(wheel->turntableChanceText->text().find("<b>" + std::to_string(c.chancesShown) + "</b>"), std::string::npos);
        TearDown();
    }
}

TEST_F(LuckyWheelTest, AGameLeftOpenPastMidnightGetsTheNewDaysChancesAtTheNextShowing) {
    eng::Clock::SetFixed(At(7, 23, 59));
    Public::Instance().localStorage.SetTurntableNumber(2);
    eng::Prefs::Get().SetString("turntableUseString", "2024-3-7");
    LaunchOutOfSteps();
    ShowWheel();
    EXPECT_EQ(Chances(), 2);
    Press("BtnThanks");
    // Two minutes pass on the clock but the date changes. The game isn't launched again, so the
    // refill has to come from the showing itself.
    eng::Clock::SetFixed(At(8, 0, 1));
    ShowWheel();
    EXPECT_EQ(Chances(), 20);
}

// The chances follow time that only moves forward: a date set back gives none, and forward again to the
// day they were given gives none either; only a day after the latest one seen does.
TEST_F(LuckyWheelTest, ADateSetBackAndForwardAgainGivesNoSecondChances) {
    eng::Prefs::Get().SetString("turntableUseString", "2024-3-7");
    Public::Instance().localStorage.SetTurntableNumber(5);
    LaunchOutOfSteps();
    // The steps run in order in one game and build on each other's stored stamp; reordering them
    // changes what they prove.
    struct Step {
        const char* name;
        eng::LocalDateTime at;
        int chances;
    } steps[] = {
        {"today", At(7, 12, 0), 5},
        {"set back a day", At(6, 12, 0), 5},
        {"forward again", At(7, 12, 5), 5},
        {"set back a week", At(1, 9, 0), 5},
        {"the next day", At(8, 0, 1), 20},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        eng::Clock::SetFixed(step.at);
        EXPECT_EQ(TurntableScript::ChancesAtNextShowing(), step.chances);
        ShowWheel();
        EXPECT_EQ(Chances(), step.chances);
        // Keeping the count at 5 or below makes a refill visible, since a wrongly given 20 could
        // not pass for chances left over.
        Public::Instance().localStorage.SetTurntableNumber(std::min(Chances(), 5));  // as if spun down again
        // The wheel has to close here, or the next ShowWheel would not be a new showing.
        Press("BtnThanks");
    }
}

TEST_F(LuckyWheelTest, NoChancesLeftTheSpinDoesNothingAndTheWheelStillCloses) {
    // Without today's stamp the showing would refill the chances to 20 and the empty case would
    // never be reached.
    eng::Prefs::Get().SetString("turntableUseString", "2024-3-7");
    Public::Instance().localStorage.SetTurntableNumber(0);
    LaunchOutOfSteps();
    ShowWheel();
    Press("BtnSpin");
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(Chances(), 0);
    Press("BtnThanks");
    EXPECT_FALSE(Open());
    // The device's back action closes it as the refuse button does.
    ShowWheel();
    eng::Input::PressBack();
    Frames(1);
    EXPECT_FALSE(Open());
}

TEST_F(LuckyWheelTest, AVideoThatFailsCostsNothing) {
    UseSimulator("videos = fail\n");
    LaunchOutOfSteps();
    ShowWheel();
    Press("BtnSpin");
    // Leaves time for the host's failure to arrive before checking that no chance, step or turn
    // came of it.
    Seconds(3);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(Chances(), 20);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FLOAT_EQ(PointerDegrees(), 0.f);
}

TEST_F(LuckyWheelTest, AHostThatNeverAnswersDoesNotKeepThePlayerOnTheWheel) {
    // The host says nothing about the video for a long while, then reports it watched.
    UseSimulator("videos = no_answer\nmessage = 30 WatchRewardVideoComplete\n");
    LaunchOutOfSteps();
    ShowWheel();
    Press("BtnSpin");
    // The host's message is due 30 seconds after launch, so at this point the request is still
    // unanswered. The wait of up to 15 seconds further down reaches past it.
    Seconds(20);
    EXPECT_EQ(Chances(), 20) << "nothing is taken before the video is watched";
    Press("BtnThanks");
    EXPECT_FALSE(Open());
    // The video the player did watch still gets its spin.
    ASSERT_TRUE(RunUntil([&] { return Open(); }, 15));
    // The chance is taken when the video is reported watched, not when the button is pressed, and
    // the wheel opens itself again for the spin.
    EXPECT_EQ(Chances(), 19);
    EXPECT_TRUE(wheel->isSpinning);
    Seconds(TurntableScript::kSpinSeconds + 0.1f);
    EXPECT_GT(Steps(), 0);
}

}  // namespace

// The number written on the sector the pointer stops over is the number of steps paid, and the win's
// announcement says it too.
TEST_F(LuckyWheelTest, TheSectorUnderThePointerShowsTheStepsPaidAndTheWinIsAnnounced) {
    // One draw for each of the six sectors, in order from 0 to 5, all far enough from a border to
    // stay unnudged.
    for (int drawn : {0, 65, 130, 185, 250, 300}) {
        SCOPED_TRACE("drawn " + std::to_string(drawn));
        SetUp();
        LaunchOutOfSteps();
        ShowWheel();
        ASSERT_NE(wheel->winBanner.get(), nullptr);
        EXPECT_FALSE(wheel->winBanner->activeSelf());
        wheel->SpinFrom(drawn);
        Seconds(TurntableScript::kSpinSeconds + 0.1f);
        const int angle = TurntableRules::NudgedAngle(drawn);
        const float a = static_cast<float>(angle) * 3.14159265f / 180.f;
        // Sine for x and cosine for y make 0 point straight up and angles grow clockwise, as the
        // pointer turns. A draw of 65 points right and a little up, about (0.91, 0.42).
        const eng::Vec2 pointing{std::sin(a), std::cos(a)};
        eng::GameObject* disc = wheel->turntablePoint->parent();
        const eng::Text* under = nullptr;
        // Lower than any cosine, so the first label looked at is always taken.
        float best = -2;
        for (int i = 0; i < disc->childCount(); ++i) {
            eng::GameObject* child = disc->GetChild(i);
            // With a start position of 0, rfind can only match at the beginning, so this skips
            // children whose names don't start with "Amount".
            if (child->name().rfind("Amount", 0) != 0) continue;
            const eng::Vec2 at = child->localPosition().xy();
            // The cosine of the angle between the label and the pointer's direction: 1 when they
            // line up, less the further apart they are. Dividing by the length takes the label's
            // distance from the centre out of it, so a label must not sit at the centre itself.
            const float along = (at.x * pointing.x + at.y * pointing.y) / at.Length();
            if (along > best) {
                best = along;
                // The number is read from the label's second child, so the order of its children
                // matters to this test.
                under = child->GetChild(1)->GetComponent<eng::Text>();
            }
        }
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->text(), std::to_string(Steps()));
        EXPECT_TRUE(wheel->winBanner->activeSelf());
        EXPECT_EQ(wheel->winText->text(), "+" + std::to_string(Steps()));
        Seconds(TurntableScript::kWinShowSeconds + 0.1f);
        EXPECT_FALSE(wheel->winBanner->activeSelf());
        TearDown();
    }
}

namespace {

// Once a spin has paid, the refuse button no longer refuses: it says the player goes on playing, in the
// player's language, until the wheel is shown again. A spin whose video fails leaves it as it was.
TEST_F(LuckyWheelTest, AfterAWinTheWheelOffersToContinue) {
    struct Case {
        const char* key;
        const char* refuse;
        const char* carryOn;
    };
    const Case cases[] = {
        {"America", "No, thanks", "Continue"},
        {"Germany", "Nein, danke", "Weiterspielen"},
        {"Japan", "結構です", "続ける"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetUp();
        // The language is stored before the launch so that the game comes up with its texts in it.
        eng::Prefs::Get().SetString("Language", c.key);
        LaunchOutOfSteps();
        ShowWheel();
        EXPECT_EQ(wheel->turntableThanksButText->text(), c.refuse);
        Press("BtnSpin");
        Seconds(1.f);
        EXPECT_EQ(wheel->turntableThanksButText->text(), c.refuse) << "nothing won yet";
        // Together with the second already waited, this ends one second after the pointer stops:
        // the steps are paid and the light show is still playing.
        Seconds(TurntableScript::kSpinSeconds);
        EXPECT_GT(Steps(), 0);
        EXPECT_EQ(wheel->turntableThanksButText->text(), c.carryOn);
        Seconds(TurntableScript::kLightShowSeconds + 0.5f);
        EXPECT_EQ(wheel->turntableThanksButText->text(), c.carryOn);
        Press("BtnThanks");
        EXPECT_FALSE(Open());
        ShowWheel();
        EXPECT_EQ(wheel->turntableThanksButText->text(), c.refuse) << "a new showing has won nothing yet";
        TearDown();
    }
}

}  // namespace
