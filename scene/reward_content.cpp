// The reward popup, the payout-method view and the free-props popup. Positions are canvas units from the
// middle of each panel.
#include "scene/reward_content.h"

#include "core/game_manager.h"
#include "economy/add_prop_popup.h"
#include "economy/double_reward.h"
#include "economy/wangzhuan_popup.h"
#include "presentation/art/palette.h"
#include "presentation/sprite_manager.h"
#include "scene/core_sprites.h"
#include "scene/screens_content.h"
#include "scene/ui_elements.h"
#include "ui/piece_input.h"

#include <string>

namespace {
// The panels are laid out from their middle, so half the size is the limit for any place on them.
// The reward panel reaches from -530 to 530 in height: a button of kWideButton's 140 at y -390
// covers -460 to -320 and leaves 70 units below it.
constexpr eng::Vec2 kRewardPanel{860, 1060};
constexpr eng::Vec2 kPayoutPanel{940, 1000};
constexpr eng::Vec2 kAddPropPanel{800, 820};
constexpr eng::Vec2 kWideButton{560, 140};
constexpr eng::Color kGoldText{1.f, 0.86f, 0.3f, 1.f};
constexpr eng::Color kMoneyText{0.55f, 1.f, 0.62f, 1.f};

// Looks the picture up once and copies the result into `count` slots, so a list read by currency
// index can hold the same art for every currency. A count of zero gives an empty list.
std::vector<eng::SpritePtr> Repeated(const std::string& art, std::size_t count) {
    return std::vector<eng::SpritePtr>(count, CoreSprite(art, 1.f));
}

// In the corner where the panel's reader ends: the upper right, or the upper left right to left.
eng::Button* CloseButton(eng::GameObject* panel, const std::string& name, eng::Vec2 panelSize, std::function<void()> onClick) {
    // The centre lies 50 units in from both edges, half the button's 100, so the button just fills
    // the corner. On the 940 by 1000 payout panel that is (420, 450), reaching 470 and 500.
    eng::Button* button = AddButton(panel, name, kAnchorCentre, {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, 100,
                                    "button_round_blue", "icon_close", std::move(onClick));
    // The panels that use this button are not mirrored as a whole, so the button has to change
    // sides by itself.
    MirrorForRightToLeft(button->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    return button;
}

// An amount beside its picture, the pair centred on `at`.
eng::Text* AmountWithIcon(eng::GameObject* parent, const std::string& name, eng::Vec2 at, const std::string& art,
                          eng::Vec2 iconSize, float textSize, eng::Color color, eng::UIImage** icon = nullptr) {
    eng::GameObject* row = Child(name, parent, at, {400, iconSize.y});
    constexpr float iconX = -110, gap = 12, valueWidth = 250;
    eng::UIImage* picture = AddImage(Child("Icon", row, {iconX, 0}, iconSize), art);
    picture->preserveAspect = true;
    // Callers that need to reach the picture afterwards pass a pointer; the others leave it null.
    if (icon) *icon = picture;
    // The value starts one gap after the picture's right edge, whatever the picture's width. For a
    // 150 wide coin: -110 + 75 + 12 + 125 = 102, so the 250 wide box runs from -23 to 227.
    const float valueX = iconX + iconSize.x / 2 + gap + valueWidth / 2;
    eng::Text* value = AddText(Child("Value", row, {valueX, 0}, {valueWidth, iconSize.y}), textSize, eng::TextAnchor::MiddleLeft, "");
    value->color = color;
    // With wrapping off, a long amount shrinks towards size 24 on its one line instead of breaking
    // into two.
    value->wrap = false;
    value->bestFit = true;
    value->bestFitMinSize = 24;
    // The picture stands where the amount's reader starts.
    MirrorForRightToLeft(row);
    return value;
}

// Finds a flight's target by its path below the game screen. The HUD must already be built; with
// no screen or no such child this logs an error and returns null, and the popup is still built
// without that target.
eng::GameObject* HudObject(eng::GameObject* gameScreen, const char* path) {
    eng::GameObject* found = gameScreen ? gameScreen->FindChild(path) : nullptr;
    if (!found) eng::Log::Error(std::string("Scene content: the reward effects need the HUD's ") + path);
    return found;
}

// The coin or note that the flights copy; over the popups, so the money flies above the closing dialog.
eng::GameObject* FlightTemplate(eng::GameObject* popupRoot, const std::string& name, const std::string& art, eng::Vec2 size) {
    // A child of the popup root rather than of the popup, so the template does not depend on the
    // popup's own active state.
    eng::GameObject* templ = Element(name, popupRoot, kAnchorCentre, {0, 0}, size);
    AddImage(templ, art)->preserveAspect = true;
    // Switched off so that the original is not seen standing in the middle of the screen.
    templ->SetActive(false);
    return templ;
}

// Two views lie on the same panel: ViewNormal with gold alone, and ViewWangzhuan with gold, money,
// the total and the card picture. The gift and the video button belong to the panel itself and so
// stay whichever view is on. payoutView must be built before this, as the popup keeps the pointer.
void BuildRewardPopup(eng::GameObject* popupRoot, eng::GameObject* gameScreen, DoubleReward* payoutView) {
    auto* popup = AddPopup<WangzhuanPopup>(popupRoot, WangzhuanPopup::kId, kRewardPanel);
    // Set while the popup is still closed, so that it can be reached before it is first opened.
    WangzhuanPopup::Instance = popup;
    eng::GameObject* panel = popup->animContainer->gameObject();
    const std::size_t currencies = art::CurrencyNoteColors().size();

    AddImage(Child("Gift", panel, {0, 380}, {250, 250}), "gift_open");

    eng::GameObject* normal = Child("ViewNormal", panel, {0, 0}, kRewardPanel);
    popup->goldNumberText = AmountWithIcon(normal, "Gold", {0, 60}, "coin", {150, 150}, 120, kGoldText);
    // The caption is built empty; the popup keeps the label so that its text can be written later.
    LabelButton ok = AddLabelButton(normal, "BtnRewardOKNormal", {0, -390}, kWideButton, "button_blue", "", [popup] { popup->btn_close(); });
    popup->lab_OKNormal = ok.label;
    popup->view_Normal = normal;

    eng::GameObject* cash = Child("ViewWangzhuan", panel, {0, 0}, kRewardPanel);
    popup->wangzhuanNumberText = AmountWithIcon(cash, "Gold", {-190, 200}, "coin", {100, 100}, 72, kGoldText);
    eng::UIImage* note = nullptr;
    popup->lab_Money = AmountWithIcon(cash, "Money", {170, 200}, "banknote", {120, 78}, 64, kMoneyText, &note);
    popup->Spr_Money = note;
    eng::GameObject* total = Child("TotalRow", cash, {0, 70}, {800, 80});
    AddImage(Child("Band", cash, {0, 70}, {780, 96}), "progress_track");
    // The band is created after the row and would be drawn over it; moving the row to the end of
    // the siblings puts its text and icon in front.
    total->SetAsLastSibling();
    popup->totalText = AddText(Child("TotalText", total, {-200, 0}, {420, 80}), 46, eng::TextAnchor::MiddleCenter, "");
    popup->totalText->wrap = false;
    // These three places are starting ones. The boxes overlap as built: the text runs from -410 to
    // 10, the icon from -27 to 27 and the money from -80 to 480.
    popup->totalImage = AddImage(Child("TotalIcon", total, {0, 0}, {54, 36}), "banknote");
    popup->totalMoney = AddText(Child("TotalMoney", total, {200, 0}, {560, 80}), 46, eng::TextAnchor::MiddleCenter, "");
    popup->totalMoney->wrap = false;
    popup->totalMoney->color = kGoldText;
    eng::GameObject* logo = Child("PayLogo", cash, {0, -80}, {300, 190});
    popup->Spr_Pay = AddImage(logo, "card_plan_a");
    // At 0.7 the 190 high picture is 133 high and ends at -146.5, clear of the video button, whose
    // top is at -165. At full size it would end at -175 and run into it.
    logo->SetLocalScale(0.7f);
    LabelButton end = AddLabelButton(cash, "BtnRewardOK", {0, -390}, kWideButton, "button_blue", "", [popup] { popup->btn_close(); });
    popup->endBut = end.button->gameObject();
    // Stands on exactly the same spot as BtnRewardOK but runs a different action, so one of the
    // two has to be off at any time; this one starts off.
    LabelButton first = AddLabelButton(cash, "BtnRewardFirstOK", {0, -390}, kWideButton, "button_orange", "",
                                       [popup] { popup->firstEndButAction(); });
    popup->firstEndBut = first.button->gameObject();
    popup->firstEndButText = first.label;
    popup->lab_OKCash = end.label;
    first.button->gameObject()->SetActive(false);
    popup->view_Wangzhuan = cash;
    // Gold is read first: at the right for a right-to-left reader. The total row lays itself out.
    MirrorForRightToLeft(cash);
    // ViewNormal starts on, so this view must start off or both would be drawn over each other.
    cash->SetActive(false);

    // Covers -305 to -165, which leaves 15 units above the OK buttons' top at -320.
    LabelButton video = AddLabelButton(panel, "BtnRewardDouble", {0, -235}, kWideButton, "button_green", "icon_video",
                                       [popup] { popup->doubleReward(); });
    popup->lab_Double = video.label;
    // The extra the video pays is gold: the coin beside the number says so in every language.
    AddImage(Child("Coin", video.button->gameObject(), {160, 4}, {60, 60}), "coin");

    popup->SprRes_Money = CurrencyNoteSprites();
    // The three lists have equal length, one entry for each note colour, so one currency index
    // fits them all.
    popup->SprRes_Pay = Repeated("card_plan_a", currencies);
    popup->SprRes_Pay2 = Repeated("card_plan_b", currencies);
    popup->doubleRewardView = payoutView;
    popup->GoldIcon = HudObject(gameScreen, "Hud/Gold/Coin");
    popup->FlyMoneyPosition = HudObject(gameScreen, "Hud/Balance/Money");
    popup->EffetMoney = FlightTemplate(popupRoot, "EffetMoney", "coin", {90, 90});
}

// A plate across a card's lower edge with the method's name; the view colours it and writes the name.
eng::Text* AddMethodName(eng::GameObject* card, float cardHeight, float width) {
    constexpr float height = 62;
    // Centred on the card's lower edge, half on the card and half below it: on a 247 high card the
    // centre is at -123.5 and the plate covers -92.5 to -154.5.
    eng::GameObject* plate = Child("MethodName", card, {0, -cardHeight / 2}, {width, height});
    plate->AddComponent<eng::UIImage>()->raycastTarget = false;  // a flat tag of the method's colour
    eng::Text* name = AddText(Child("Name", plate, {0, 2}, {width - 30, height - 8}), 36, eng::TextAnchor::MiddleCenter, "");
    name->bestFit = true;
    name->bestFitMinSize = 20;
    name->wrap = false;
    return name;
}

// Uses the bare frame instead of AddPopup, so the view is not registered with PopupManager and
// cannot be shown by id. It is reached through the returned pointer, which the reward popup and
// GameManager receive. Two views share the panel: the pick between methods, and the card of one
// method.
DoubleReward* BuildPayoutView(eng::GameObject* popupRoot) {
    PopupFrame frame = BuildPopupFrame(popupRoot, "DoubleReward", kPayoutPanel);
    frame.object->AddComponent<PieceInputBlocker>();
    auto* view = frame.object->AddComponent<DoubleReward>();
    eng::GameObject* panel = frame.panel->gameObject();
    const std::size_t currencies = art::CurrencyNoteColors().size();
    view->rewardPlanA = Repeated("card_plan_a", currencies);
    view->rewardPlanB = Repeated("card_plan_b", currencies);

    eng::GameObject* choose = Child("ChooseView", panel, {0, 0}, kPayoutPanel);
    view->chooseTitle = AddText(Child("Title", choose, {0, 405}, {760, 100}), 64, eng::TextAnchor::MiddleCenter, "");
    view->chooseTitle->bestFit = true;
    view->chooseContent = AddText(Child("Content", choose, {0, 240}, {800, 160}), 40, eng::TextAnchor::MiddleCenter, "");
    view->chooseContent->bestFit = true;
    // Two 390 wide cards at -215 and 215 leave a gap of 40 between them and end at 410, inside the
    // panel's half width of 470.
    view->chooseImageA = AddImage(Child("CardA", choose, {-215, 0}, {390, 247}), "card_plan_a");
    view->chooseImageB = AddImage(Child("CardB", choose, {215, 0}, {390, 247}), "card_plan_b");
    view->chooseNameA = AddMethodName(view->chooseImageA->gameObject(), 247, 300);
    view->chooseNameB = AddMethodName(view->chooseImageB->gameObject(), 247, 300);
    // Each pick button under its card, the word for "or" in the gap between them.
    LabelButton a = AddLabelButton(choose, "BtnPayoutA", {-215, -230}, {290, 120}, "button_green", "", [view] { view->chooseButAction(1); });
    LabelButton b = AddLabelButton(choose, "BtnPayoutB", {215, -230}, {290, 120}, "button_green", "", [view] { view->chooseButAction(2); });
    // The buttons' inner edges are at -70 and 70, so the 130 wide box just fits; a longer word
    // shrinks on its single line.
    view->chooseOR = AddText(Child("Or", choose, {0, -230}, {130, 70}), 44, eng::TextAnchor::MiddleCenter, "");
    view->chooseOR->wrap = false;
    view->chooseOR->bestFit = true;
    view->chooseOR->bestFitMinSize = 24;
    view->chooseButText1 = a.label;
    view->chooseButText2 = b.label;
    view->chooseView = choose;
    // The first method is read first: at the right for a right-to-left reader.
    MirrorForRightToLeft(choose);

    eng::GameObject* card = Child("CardView", panel, {0, 0}, kPayoutPanel);
    view->cardTitle = AddText(Child("Title", card, {0, 390}, {760, 100}), 64, eng::TextAnchor::MiddleCenter, "");
    view->cardTitle->bestFit = true;
    view->cardImage = AddImage(Child("Card", card, {0, 130}, {480, 304}), "card_plan_a");
    view->cardName = AddMethodName(view->cardImage->gameObject(), 304, 340);
    view->cardContent = AddText(Child("Content", card, {0, -130}, {800, 150}), 42, eng::TextAnchor::MiddleCenter, "");
    view->cardContent->bestFit = true;
    // Shares its centre with the content text above, so the two would overlap if both held text at
    // once.
    view->cardBindingID = AddText(Child("BindingID", card, {0, -130}, {800, 90}), 46, eng::TextAnchor::MiddleCenter, "");
    // Change goes back to the pick; the confirm button keeps the card shown and closes.
    LabelButton change = AddLabelButton(card, "BtnPayoutChange", {-205, -340}, {360, 130}, "button_blue", "", [view] { view->changeButAction(); });
    view->cardButText = change.label;
    LabelButton confirm = AddLabelButton(card, "BtnPayoutConfirm", {205, -340}, {360, 130}, "button_green", "",
                                         [view] { view->confirmButAction(); });
    view->cardConfirmText = confirm.label;
    view->cardBut = change.button->gameObject();
    view->cardView = card;
    // Change, then the confirm button at the end where the reader finishes.
    MirrorForRightToLeft(card);
    // The view starts on the pick, with the card hidden behind no other switch than this one.
    card->SetActive(false);

    // Placed on the panel rather than in one of the views, so it stays in reach on both the pick
    // and the card.
    CloseButton(panel, "BtnPayoutClose", kPayoutPanel, [view] { view->dismissAction(); });
    return view;
}

void BuildAddPropPopup(eng::GameObject* popupRoot, eng::GameObject* gameScreen) {
    auto* popup = AddPopup<AddPropPopup>(popupRoot, AddPropPopup::kId, kAddPropPanel);
    AddPropPopup::Instance = popup;
    eng::GameObject* panel = popup->animContainer->gameObject();
    // A small heap of coins: three overlapping, the middle one in front.
    eng::GameObject* heap = Child("Coins", panel, {0, 200}, {360, 220});
    AddImage(Child("Left", heap, {-95, -20}, {170, 170}), "coin");
    AddImage(Child("Right", heap, {95, -20}, {170, 170}), "coin");
    // Created last because later siblings are drawn over earlier ones; it covers -100 to 100 and
    // so overlaps both side coins, whose inner edges are at -10 and 10.
    AddImage(Child("Middle", heap, {0, 10}, {200, 200}), "coin");
    popup->lab_str = AddText(Child("Offer", panel, {0, -40}, {680, 170}), 48, eng::TextAnchor::MiddleCenter, "");
    popup->lab_str->bestFit = true;
    LabelButton receive = AddLabelButton(panel, "BtnFreeGold", {0, -260}, kWideButton, "button_green", "icon_video",
                                         [popup] { popup->btn_Receive(); });
    popup->lab_Receive = receive.label;
    // Under the button, in the panel's last band: why a rotate press brought the popup up.
    eng::Text* price = AddText(Child("Price", panel, {0, -352}, {700, 56}), 32, eng::TextAnchor::MiddleCenter, "");
    price->color = kGoldText;
    price->bestFit = true;
    price->bestFitMinSize = 22;
    // Hidden until it is needed, so that an ordinary opening shows the offer without this line.
    price->gameObject()->SetActive(false);
    popup->lab_price = price;
    CloseButton(panel, "BtnFreeGoldClose", kAddPropPanel, [popup] { popup->btn_close(); });
    popup->GoldIcon = HudObject(gameScreen, "Hud/Gold/Coin");
    popup->EffetMoney = FlightTemplate(popupRoot, "EffetGold", "coin", {90, 90});
}
}  // namespace

std::vector<eng::SpritePtr> CurrencyNoteSprites() {
    std::vector<eng::SpritePtr> notes;
    // The picture's number is the currency index, so each entry of CurrencyNoteColors needs a
    // "banknote_" picture with the same number, counted from 0.
    for (std::size_t i = 0; i < art::CurrencyNoteColors().size(); ++i) notes.push_back(CoreSprite("banknote_" + std::to_string(i), 1.f));
    return notes;
}

void BuildRewardContent(eng::GameObject* popupRoot, eng::GameObject* gameScreen) {
    // Built first because both the reward popup and GameManager are given this view.
    DoubleReward* payout = BuildPayoutView(popupRoot);
    BuildRewardPopup(popupRoot, gameScreen, payout);
    BuildAddPropPopup(popupRoot, gameScreen);
    // A manager that is not found is passed over without a message, so the managers must exist
    // before this runs for the links to be made.
    if (GameManager* game = ContentManager<GameManager>("GameManager")) game->doubleRewardView = payout->gameObject();
    if (SpriteManager* sprites = ContentManager<SpriteManager>("SpriteManager")) {
        sprites->CountryMoney = CurrencyNoteSprites();
        sprites->IconMoney = CoreSprite("coin", 1.f);
    }
}
