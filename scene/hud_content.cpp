// The game screen's HUD: best score (top left) with the stamina panel under it, the score (top centre) and
// gold with its get-gold button (top right); the rotate button and the two booster buttons along the
// bottom. Positions are canvas units from the edge or corner an element is anchored to; the side groups
// keep a margin from the screen's sides on every shape of screen.
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "economy/money_manager.h"
#include "economy/physical_script.h"
#include "economy/suspended_script.h"
#include "i18n/direction_icon.h"
#include "modes/tutorial_manager.h"
#include "presentation/clear_celebration.h"
#include "presentation/effect_manager.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"
#include "scene/reward_content.h"
#include "scene/safe_area.h"
#include "save/public.h"
#include "scene/ui_elements.h"
#include "platform/screen.h"
#include "platform/ui.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kSideMargin = 36.f;  // from the screen's sides to the side groups
constexpr float kTopRowY = -100.f;   // the best score and gold row
// The score sits high enough that its digits clear the balance and the step count under its sides, and a
// score too long for its box (five digits and more) shrinks rather than reach the gold counter.
constexpr float kScoreY = -140.f, kScoreSize = 112.f, kScoreWidth = 260.f;
constexpr float kStaminaY = -220.f, kStaminaHeight = 110.f;
constexpr float kBalanceY = -245.f;  // under the score's digits, beside the settings button at the right
constexpr float kPraiseY = 190.f;  // from the screen's middle: over the board's upper half
constexpr float kHintY = -330.f;   // under the balance row, above the board on every shape
constexpr float kButtonY = 150.f, kButtonSize = 150.f, kButtonGap = 250.f;
static_assert(-kScoreY + kScoreSize / 2 < core_scene::kHudTopBand &&
                  -kStaminaY + kStaminaHeight / 2 < core_scene::kHudTopBand,
              "the camera keeps the board out of the HUD's top band");
static_assert(kButtonY + kButtonSize / 2 < core_scene::kHudBottomBand, "the camera keeps the tray out of the bottom band");

// A counter's amount on one line in the room between the picture at its start and the button at its end
// (`between`, x from the counter's middle), kept kAmountGap clear of both. A number too long for the room
// shrinks into it rather than run under its neighbours: a sum is shown whole, never cut.
struct Span {
    float from, to;
};
constexpr float kAmountGap = 8.f;
// The sums a player can hold fit well above this; a stored balance far beyond them shrinks further still
// rather than reach the button.
constexpr float kAmountMinSize = 16.f;
eng::Text* AddAmount(eng::GameObject* counter, Span between, float height, float size, eng::TextAnchor alignment) {
    const float from = between.from + kAmountGap, to = between.to - kAmountGap;
    eng::Text* value = AddText(Child("Value", counter, {(from + to) / 2, 0}, {to - from, height}), size, alignment, "");
    value->bestFit = true;
    value->bestFitMinSize = kAmountMinSize;
    value->wrap = false;
    return value;
}

// The step count beside its bolt; while steps regenerate the count moves up and the countdown shows under
// it on a dark track. The panel spans its parts from the bolt's edge to the count's, so that a right-to-left
// key, which reads it from the right (the bolt, the title, then the count at its left), mirrors every part
// about the panel's middle and keeps them all on the screen and clear of the score.
PhysicalScript* BuildStaminaPanel(eng::GameObject* hud) {
    constexpr float w = 313;
    eng::GameObject* panel = Element("Physical", hud, kAnchorTopLeft, {kSideMargin + w / 2, kStaminaY}, {w, kStaminaHeight});
    AddImage(Child("Icon", panel, {-121.5f, 0}, {72, 72}), "icon_energy");
    auto* script = panel->AddComponent<PhysicalScript>();
    // The title and the count side by side after the bolt, the title hugging the count; up to two lines of
    // title, never below a legible 22 units. The count's room ends short of a five-digit score on the
    // narrowest canvas (the tallest phones): three digits fill it, a longer count (steps won on the wheel)
    // shrinks into it.
    eng::Text* number = AddText(Child("Number", panel, {115.5f, 0}, {84, 80}), 48, eng::TextAnchor::MiddleLeft, "");
    number->bestFit = true;
    number->bestFitMinSize = 24;
    number->wrap = false;
    script->physicalNumberText = number;
    eng::Text* title = AddText(Child("Title", panel, {-6.5f, 0}, {150, 76}), 26, eng::TextAnchor::MiddleRight, "");
    title->bestFit = true;
    title->bestFitMinSize = 22;
    script->physicalTitleText = title;
    eng::GameObject* bg = Child("ClockBg", panel, {-1.5f, -30}, {170, 40});
    AddImage(bg, "progress_track");
    script->physicalBg = bg;
    // A clock, not a second bolt: the line under the count is the time until the next step comes back.
    eng::GameObject* clock = Child("Clock", panel, {-71.5f, -30}, {34, 34});
    AddImage(clock, "icon_clock");
    script->physicalClock = clock;
    script->physicalClockText = AddText(Child("ClockText", panel, {13.5f, -30}, {130, 40}), 28, eng::TextAnchor::MiddleCenter, "00:00");
    MirrorForRightToLeft(panel);
    return script;
}

// The balance in the local currency on the second row, between the score and the settings button, with the
// payout-card button at its end. Hidden while the cash layer is off. The pill is wide enough for the
// longest sum a player can hold (the withdrawal target and a little past it: rupiah and dong run to six
// and seven digits, with the grouping and the cents of their locale) at a legible size; it grows leftwards
// from the end beside the settings button.
MoneyManager* BuildBalanceIcon(eng::GameObject* hud) {
    constexpr float w = 333, h = 76, rightEnd = 356;
    constexpr float noteW = 84, noteOverhang = 7;  // the banknote stands a little out over the pill's end
    constexpr float cardSize = 64, cardInset = 4;
    eng::GameObject* balance = Element("Balance", hud, kAnchorTop, {rightEnd - w / 2, kBalanceY}, {w, h});
    AddImage(balance, "progress_track", PointerTarget::Catches);
    balance->AddComponent<eng::Button>();  // the wallet opens from here
    auto* manager = balance->AddComponent<MoneyManager>();
    const float noteX = -w / 2 - noteOverhang + noteW / 2;
    manager->money = AddImage(Child("Money", balance, {noteX, 0}, {noteW, 55}), "banknote");
    manager->SprRes_Money = CurrencyNoteSprites();
    // The sum starts beside the banknote, as it is read: "[note] $3.12", not a number adrift in the room.
    const float cardX = w / 2 - cardInset - cardSize / 2;
    manager->lab_Balance = AddAmount(balance, {noteX + noteW / 2, cardX - cardSize / 2}, 64, 38, eng::TextAnchor::MiddleLeft);
    eng::Button* card = AddButton(balance, "BtnPayoutCard", kAnchorCentre, {cardX, 0}, cardSize, "button_round_orange", "icon_card",
                                  [] { GameManager::Instance()->doubleRewardAction(); });
    manager->doubleRewardIcon = card->gameObject();
    MirrorForRightToLeft(balance);
    return manager;
}

// A label with a soft dark copy under it, so that it reads over blocks of any colour.
std::pair<eng::Text*, eng::Text*> ShadowedLabel(eng::GameObject* holder, eng::Vec2 size, float fontSize, eng::Color colour) {
    eng::Text* shadow = AddText(Child("Shadow", holder, {4, -6}, size), fontSize, eng::TextAnchor::MiddleCenter, "");
    shadow->color = eng::Color(0.05f, 0.08f, 0.2f, 0.45f);
    eng::Text* label = AddText(Child("Label", holder, {0, 0}, size), fontSize, eng::TextAnchor::MiddleCenter, "");
    label->color = colour;
    return {label, shadow};
}

// The praise word over the board's upper half, shown by the clear celebration.
void BuildPraise(eng::GameObject* hud, PlayingManager* playing) {
    eng::GameObject* holder = Element("Praise", hud, kAnchorCentre, {0, kPraiseY}, {900, 160});
    auto [label, shadow] = ShadowedLabel(holder, {900, 160}, 112, eng::Color(1.f, 0.86f, 0.3f));
    holder->SetActive(false);
    auto* celebration = eng::CreateObject("ClearCelebration", hud)->AddComponent<ClearCelebration>();
    celebration->praiseText = label;
    celebration->praiseShadow = shadow;
    celebration->scoreSeconds = SuspendedScript::kFadeSeconds;
    // The floating scores are made beside the clearing effects, under the world's root.
    celebration->floatingScores = [] {
        std::vector<eng::Vec3> out;
        EffectManager* effects = EffectManager::Instance();
        eng::GameObject* world = effects ? effects->gameObject()->parent() : nullptr;
        if (!world) return out;
        for (const SuspendedScript* score : world->GetComponentsInChildren<SuspendedScript>())
            out.push_back(score->gameObject()->position());
        return out;
    };
    if (!playing) return;
    if (BoardContainer* board = playing->boardClassic10x10.get()) celebration->board = board->gameObject();
    eng::Ref<ClearCelebration> shown = celebration;
    playing->GameSetUp.Add([shown] {
        if (ClearCelebration* c = shown.get()) c->ResetStreak();
    });
    playing->LinesShown.Add([shown](const std::vector<eng::Ref<BlockBoard>>& cells, int cellsPerSide) {
        if (ClearCelebration* c = shown.get()) c->Placed(cells, cellsPerSide);
    });
}

// On a squat screen (a tablet) the board reaches up to the HUD's rows and leaves no room above it, so the
// tutorial's line moves down between the tray and the booster buttons, where the hand never goes either.
class TutorialHintPlace : public eng::ComponentOf<TutorialHintPlace> {
public:
    static constexpr float kSquatAspect = 1.6f;  // height over width below which the board meets the HUD
    static constexpr float kLowY = 270.f;         // from the bottom: over the buttons, under the tray
    void LateUpdate() override {
        const eng::Rect area = eng::Screen::gameArea();
        const bool squat = area.width > 0 && area.height / area.width < kSquatAspect;
        if (squat == placedLow_ && placed_) return;
        placed_ = true;
        placedLow_ = squat;
        auto* rect = gameObject()->GetComponent<eng::RectTransform>();
        if (!rect) return;
        rect->anchorMin = rect->anchorMax = squat ? kAnchorBottom : kAnchorTop;
        rect->SetAnchoredPosition(squat ? eng::Vec2{0, kLowY} : eng::Vec2{0, kHintY});
    }

private:
    bool placed_ = false, placedLow_ = false;
};

// The price of a rotation on the rotate button: a coin and the gold a placed turned piece costs. While
// rotation mode is on the chip grows and brightens, since every piece placed then is charged.
class RotatePriceChip : public eng::ComponentOf<RotatePriceChip> {
public:
    static constexpr float kRotatingScale = 1.2f;
    eng::Ref<eng::UIImage> plate;
    void LateUpdate() override {
        const PlayingManager* playing = PlayingManager::Instance();
        const bool rotating = playing && playing->isRotating;
        if (rotating == shownRotating_) return;
        shownRotating_ = rotating;
        gameObject()->SetLocalScale(rotating ? kRotatingScale : 1.f);
        if (eng::UIImage* image = plate.get()) image->color = rotating ? kRotatingPlate : eng::Color::White();
    }
    void OnCloned(const eng::CloneMap& map) override { map.Remap(plate); }

private:
    static constexpr eng::Color kRotatingPlate{1.f, 0.78f, 0.25f, 1.f};
    bool shownRotating_ = false;
};

void AddRotatePrice(eng::Button* rotate) {
    eng::GameObject* chip = Element("PriceChip", rotate->gameObject(), {0.5f, 0.f}, {0, 4}, {132, 54});
    auto* price = chip->AddComponent<RotatePriceChip>();
    price->plate = AddImage(chip, "progress_track");
    AddImage(Child("Coin", chip, {-36, 0}, {46, 46}), "coin");
    eng::Text* value = AddText(Child("Value", chip, {20, 0}, {76, 50}), 34, eng::TextAnchor::MiddleCenter,
                               std::to_string(Public::propReduceGold));
    value->color = eng::Color(1.f, 0.9f, 0.45f);
    value->wrap = false;
    MirrorForRightToLeft(chip);
}

// The tutorial's line telling the player what to do, between the score and the board, where the hand that
// glides from the tray to the board never reaches.
void BuildTutorialHint(eng::GameObject* hud, TutorialManager* tutorial) {
    if (!tutorial) return;
    eng::GameObject* holder = Element("TutorialHint", hud, kAnchorTop, {0, kHintY}, {700, 70});
    holder->AddComponent<TutorialHintPlace>();
    auto [label, shadow] = ShadowedLabel(holder, {700, 70}, 42, eng::Color::White());
    label->bestFit = shadow->bestFit = true;
    label->bestFitMinSize = shadow->bestFitMinSize = 28;
    holder->SetActive(false);
    tutorial->hintText = label;
    tutorial->hintShadow = shadow;
}
}  // namespace

eng::GameObject* BuildHudContent(eng::GameObject* canvasParent) {
    eng::GameObject* hud = eng::CreateObject("Hud", canvasParent);
    hud->AddComponent<eng::RectTransform>()->Stretch();
    // A notch or rounded corners push the top row down and the bottom buttons up.
    KeepInSafeArea(hud);

    constexpr float bestW = 260;
    eng::GameObject* best = Element("BestScore", hud, kAnchorTopLeft, {kSideMargin + bestW / 2, kTopRowY}, {bestW, 90});
    AddImage(Child("Star", best, {-95, 0}, {72, 72}), "star");
    eng::Text* bestText = AddText(Child("Value", best, {40, 0}, {190, 80}), 50, eng::TextAnchor::MiddleLeft, "0");
    // Each counter's picture stands where its reader starts: at the right for a right-to-left key.
    MirrorForRightToLeft(best);

    eng::GameObject* score = Element("Score", hud, kAnchorTop, {0, kScoreY}, {kScoreWidth, 150});
    eng::Text* scoreText = AddText(score, kScoreSize, eng::TextAnchor::MiddleCenter, "0");
    scoreText->wrap = false;
    scoreText->bestFit = true;
    scoreText->bestFitMinSize = 56;

    constexpr float goldW = 300;
    eng::GameObject* gold = Element("Gold", hud, kAnchorTopRight, {-(kSideMargin + goldW / 2), kTopRowY}, {goldW, 84});
    AddImage(gold, "progress_track");
    constexpr float coinX = -120, coinSize = 84, plusX = goldW / 2 - 42, plusSize = 72;
    AddImage(Child("Coin", gold, {coinX, 0}, {coinSize, coinSize}), "coin");
    // The count stays centred where it always stood (its room is even about x = -5, as far as the coin
    // allows), and a six-digit count shrinks between the coin and the plus button.
    constexpr float countX = -5, countHalf = countX - (coinX + coinSize / 2);
    eng::Text* goldText = AddAmount(gold, {countX - countHalf, std::min(countX + countHalf, plusX - plusSize / 2)}, 80, 48,
                                    eng::TextAnchor::MiddleCenter);
    goldText->SetText("0");
    auto* getGold = AddButton(gold, "BtnGetGold", kAnchorCentre, {plusX, 0}, plusSize, "button_round_green", "icon_plus",
                              [] { GameManager::Instance()->btn_GetGold(); });
    MirrorForRightToLeft(gold);

    PhysicalScript* stamina = BuildStaminaPanel(hud);
    BuildBalanceIcon(hud);

    auto* rotate = AddButton(hud, "BtnRotate", kAnchorBottom, {-kButtonGap, kButtonY}, kButtonSize, "button_round_blue",
                             "icon_rotate", [] { GameManager::Instance()->btn_Rotate(); });
    AddRotatePrice(rotate);
    // The boosters' own code gives these two their actions.
    auto* back = AddButton(hud, "BtnBack", kAnchorBottom, {0, kButtonY}, kButtonSize, "button_round_orange", "icon_step_back", nullptr);
    // The undo arrow points back, the way a line starts: leftwards, or rightwards for a right-to-left reader.
    if (eng::GameObject* arrow = back->gameObject()->FindChild("Icon")) arrow->AddComponent<DirectionIcon>();
    auto* hammer =
        AddButton(hud, "BtnHammer", kAnchorBottom, {kButtonGap, kButtonY}, kButtonSize, "button_round_orange", "icon_hammer", nullptr);

    if (GameManager* game = ContentManager<GameManager>("GameManager")) {
        game->bestScoreText = bestText;
        game->currentScoreText = scoreText;
        game->lab_Gold = goldText;
        game->buttonsInGame = {rotate, getGold, back, hammer};
    }
    PlayingManager* playing = ContentManager<PlayingManager>("PlayingManager");
    if (playing) {
        playing->physical = stamina;
        eng::Ref<PhysicalScript> panel = stamina;
        playing->StepSpent.Add([panel] {
            if (PhysicalScript* p = panel.get()) p->ShowStepSpent();
        });
    }
    BuildPraise(hud, playing);
    BuildTutorialHint(hud, ContentManager<TutorialManager>("TutorialManager"));
    return hud;
}
