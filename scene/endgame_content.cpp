// The game-over popup with its rating view, and the floating score's template. Positions are canvas units
// from the middle of each panel (the floating score is in the world, in its own small units).
#include "scene/endgame_content.h"
#include "ui/popup_ids.h"

#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "economy/game_over_popup.h"
#include "economy/score_script.h"
#include "economy/suspended_script.h"
#include "presentation/prefabs_manager.h"
#include "scene/core_sprites.h"
#include "scene/ui_elements.h"
#include "ui/piece_input.h"

#include <string>

namespace {
constexpr eng::Vec2 kGameOverPanel{800, 920};
constexpr eng::Vec2 kScorePanel{860, 760};
constexpr eng::Vec2 kWideButton{580, 140};

// World units per local unit of the floating score: its glyphs are 24 x 32 units, it rises 20.
constexpr float kFloatingScoreScale = 0.03f;
// In the world a glyph measures 0.72 by 0.96 units, this size times kFloatingScoreScale. The step
// of 22 is less than the width of 24, so neighbouring glyphs overlap by two local units.
constexpr eng::Vec2 kGlyphSize{24, 32};
constexpr float kGlyphStep = 22.f;
constexpr int kFloatingScoreOrder = 60;  // above the board, the pieces and the clearing effects

constexpr eng::Color kUnlitStar{0.45f, 0.5f, 0.65f, 0.45f};

ScoreScript* BuildScoreView(eng::GameObject* popupRoot) {
    PopupFrame frame = BuildPopupFrame(popupRoot, "ScoreView", kScorePanel);
    frame.object->AddComponent<PieceInputBlocker>();
    auto* view = frame.object->AddComponent<ScoreScript>();
    eng::GameObject* panel = frame.panel->gameObject();

    // The artwork carries no words, so every language shows the same pictures.
    view->titleImage = AddImage(Child("Title", panel, {0, 250}, {190, 190}), "star");
    view->titleImages.assign(4, CoreSprite("star", 1.f));
    eng::GameObject* stars = Child("Stars", panel, {0, 30}, {760, 140});
    std::vector<eng::Ref<eng::GameObject>*> lit = {&view->star1, &view->star2, &view->star3, &view->star4, &view->star5};
    for (int k = 1; k <= 5; ++k) {
        eng::GameObject* slot = Child("Star" + std::to_string(k), stars, {-300.f + 150.f * (k - 1), 0}, {130, 130});
        AddImage(slot, "star", PointerTarget::Catches)->color = kUnlitStar;
        slot->AddComponent<eng::Button>()->AddListener([view, k] { view->scoreStarAction(k); });
        eng::GameObject* on = Child("Lit", slot, {0, 0}, {130, 130});
        AddImage(on, "star");
        on->SetActive(false);
        *lit[static_cast<std::size_t>(k - 1)] = on;
    }
    eng::GameObject* hand = Child("Hand", panel, {-250, -50}, {120, 120});
    AddImage(hand, "hand_pointer");
    view->scoreHand = hand;
    // The scale runs from where its reader starts: one star at the right for a right-to-left key, the
    // hand pointing at the first stars there.
    MirrorForRightToLeft(stars);
    MirrorForRightToLeft(hand, ReadingOrderPlaces::Mirrors::Itself);

    LabelButton submit = AddLabelButton(panel, "BtnScoreSubmit", {0, -230}, kWideButton, "button_grey", "", [view] { view->scoreButAction(); });
    view->scoreBut = submit.button->GetComponent<eng::UIImage>();
    view->scoreButImages = {CoreSprite("button_grey", 1.f), CoreSprite("button_green", 1.f)};
    submit.label->gameObject()->SetActive(false);
    view->butTitleImage = AddImage(Child("Check", submit.button->gameObject(), {0, 6}, {90, 90}), "icon_check");
    view->butTitleImages.assign(4, CoreSprite("icon_check", 1.f));

    eng::Button* close = AddButton(panel, "BtnScoreClose", kAnchorCentre, {kScorePanel.x / 2 - 40, kScorePanel.y / 2 - 40}, 100,
                                   "button_round_blue", "icon_close", [view] { view->btn_close(); });
    MirrorForRightToLeft(close->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    return view;
}
}  // namespace

eng::GameObject* BuildFloatingScoreTemplate(eng::GameObject* root) {
    eng::GameObject* object = eng::CreateObject("SuspendedText", root);
    object->SetActive(false);
    object->SetLocalScale(kFloatingScoreScale);
    auto* floating = object->AddComponent<SuspendedScript>();
    // Pushed in order, so the index of a picture is the digit it shows.
    for (int digit = 0; digit <= 9; ++digit) floating->numberImages.push_back(CoreSprite("score_digit_" + std::to_string(digit), 1.f));
    floating->addImage = CoreSprite("score_plus", 1.f);
    // places and names run in step, left to right: entry 0 sits at x = -22, entry 1 at 0 and entry
    // 2 at 22. The renderers get no sprite here; the pictures wait in numberImages and addImage.
    eng::Ref<eng::SpriteRenderer>* places[3] = {&floating->add, &floating->ten, &floating->single};
    const char* names[3] = {"Add", "Ten", "Single"};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* glyph = eng::CreateObject(names[i], object);
        glyph->SetLocalPosition({kGlyphStep * static_cast<float>(i - 1), 0, 0});
        auto* sprite = glyph->AddComponent<eng::SpriteRenderer>();
        sprite->useSize = true;
        sprite->size = kGlyphSize;
        sprite->sortingOrder = kFloatingScoreOrder;
        *places[i] = sprite;
    }
    // Without the manager an error is logged and the template is still returned, but registered
    // nowhere.
    if (PrefabsManager* prefabs = ContentManager<PrefabsManager>("PrefabsManager")) prefabs->suspendedText = object;
    return object;
}

void BuildGameOverPopup(eng::GameObject* popupRoot) {
    auto* popup = AddPopup<GameOverPopup>(popupRoot, popup_id::kGameOver, kGameOverPanel);
    // Only its own buttons end the game over: the back action would leave a finished board behind.
    popup->canAndroidBackClosePopup = false;
    eng::GameObject* panel = popup->animContainer->gameObject();

    popup->lab_score = AddText(Child("Score", panel, {0, 230}, {700, 200}), 170, eng::TextAnchor::MiddleCenter, "0");
    // The star and the best score, about centred for three or four digits.
    eng::GameObject* best = Child("Best", panel, {0, 70}, {420, 90});
    AddImage(Child("Star", best, {-70, 0}, {76, 76}), "star");
    eng::Text* bestText = AddText(Child("Value", best, {95, 0}, {240, 80}), 56, eng::TextAnchor::MiddleLeft, "0");
    popup->bestScoreLabel = bestText;
    MirrorForRightToLeft(best);
    // The new best's badge across the panel's top edge, over the score.
    eng::GameObject* badge = Child("NewBest", panel, {0, kGameOverPanel.y / 2 - 20}, {480, 110});
    AddImage(badge, "button_orange");
    popup->lab_NewBest = AddText(Child("Label", badge, {0, 4}, {440, 90}), 58, eng::TextAnchor::MiddleCenter, "");
    popup->lab_NewBest->bestFit = true;
    popup->lab_NewBest->bestFitMinSize = 30;
    badge->SetActive(false);
    popup->newBestBadge = badge;

    LabelButton receive = AddLabelButton(panel, "BtnReceive", {0, -110}, kWideButton, "button_green", "icon_video",
                                         [popup] { popup->OnEventReceive(); });
    popup->lab_Receive = receive.label;
    LabelButton replay = AddLabelButton(panel, "BtnReplay", {0, -285}, kWideButton, "button_blue", "",
                                        [popup] { popup->OnEventReplay(); });
    popup->lab_replay = replay.label;

    eng::Button* rate = AddButton(panel, "BtnRate", kAnchorCentre, {kGameOverPanel.x / 2 - 50, kGameOverPanel.y / 2 - 50}, 110,
                                  "button_round_orange", "star", [popup] { popup->OnEventRate(); });
    popup->rateButton = rate->gameObject();
    // In the corner where the panel's reader ends, as the other popups' close buttons.
    MirrorForRightToLeft(rate->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    popup->scoreView = BuildScoreView(popupRoot)->gameObject();
}

void BuildEndgameContent(eng::GameObject* root, const ScreensContent& screens) {
    BuildFloatingScoreTemplate(root);
    BuildGameOverPopup(screens.popupRoot);
    eng::GameObject* wheel = BuildLuckyWheelView(screens.popupRoot);
    if (PlayingManager* playing = ContentManager<PlayingManager>("PlayingManager")) playing->turntableView = wheel;
    BuildLanguagePopup(screens.popupRoot);
    BuildSettingPopup(screens.popupRoot, screens.gameScreen);
}
