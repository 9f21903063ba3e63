// The wallet popup and the payout-account form. Positions are canvas units from the middle of each panel.
#include "scene/wallet_content.h"

#include "economy/binding_card.h"
#include "economy/money_manager.h"
#include "economy/withdraw_popup.h"
#include "presentation/ui_wait.h"
#include "scene/core_sprites.h"
#include "scene/reward_content.h"
#include "scene/ui_elements.h"
#include "ui/piece_input.h"
#include "ui/popup_manager.h"

#include <string>

namespace {
constexpr eng::Vec2 kWalletPanel{860, 1120};
constexpr eng::Vec2 kFormPanel{900, 1060};
constexpr eng::Vec2 kWideButton{580, 140};
constexpr eng::Vec2 kField{760, 112};
constexpr float kCloseButton = 100;

const eng::Color kGoldText{1.f, 0.84f, 0.25f, 1.f};
const eng::Color kSoftText{0.82f, 0.88f, 1.f, 1.f};
const eng::Color kErrorText{1.f, 0.45f, 0.42f, 1.f};
const eng::Color kPlaceholderText{0.3f, 0.34f, 0.44f, 1.f};  // 4.5:1 on the light plate
const eng::Color kTypedText{0.12f, 0.14f, 0.24f, 1.f};

std::vector<eng::SpritePtr> Repeated(const std::string& art, std::size_t count) { return std::vector<eng::SpritePtr>(count, CoreSprite(art, 1.f)); }

// A field the player types into: a light plate, the typed text and the placeholder over it.
eng::InputField* AddField(eng::GameObject* panel, const std::string& name, eng::Vec2 at, eng::Ref<eng::Text>& placeholderOut) {
    eng::GameObject* object = Child(name, panel, at, kField);
    AddImage(object, "input_field", PointerTarget::Catches);
    auto* field = object->AddComponent<eng::InputField>();
    eng::Text* typed = AddText(Child("Text", object, {0, 0}, {kField.x - 60, kField.y - 20}), 42, eng::TextAnchor::MiddleLeft, "");
    typed->fontStyle = eng::FontStyle::Regular;
    typed->wrap = false;
    typed->color = kTypedText;
    eng::Text* hint = AddText(Child("Placeholder", object, {0, 0}, {kField.x - 60, kField.y - 20}), 38, eng::TextAnchor::MiddleLeft, "");
    hint->fontStyle = eng::FontStyle::Regular;
    hint->bestFit = true;
    hint->bestFitMinSize = 22;
    hint->wrap = false;
    hint->color = kPlaceholderText;
    // The hint is in the key's words and starts where its reader does; what is typed (an address, a
    // number) is Latin and keeps to the left.
    MirrorForRightToLeft(hint->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    field->textComponent = typed;
    field->placeholder = hint;
    placeholderOut = hint;
    return field;
}
}  // namespace

WithdrawPopup* BuildWithdrawPopup(eng::GameObject* popupRoot) {
    auto* popup = AddPopup<WithdrawPopup>(popupRoot, WithdrawPopup::kPopupId, kWalletPanel);
    eng::GameObject* panel = popup->animContainer->gameObject();
    const std::size_t currencies = CurrencyNoteSprites().size();

    eng::Text* title = AddText(Child("Title", panel, {0, 470}, {640, 100}), 64, eng::TextAnchor::MiddleCenter, "Withdraw");
    title->bestFit = true;
    title->wrap = false;
    popup->lab_Withdraw = title;

    // The balance: the banknote of the currency and the amount beside it.
    eng::GameObject* balance = Child("Balance", panel, {0, 328}, {740, 136});
    AddImage(balance, "progress_track")->color = eng::Color{1, 1, 1, 0.9f};
    popup->Spr_Money = AddImage(Child("Money", balance, {-250, 0}, {150, 96}), "banknote");
    popup->SprRes_Money = CurrencyNoteSprites();
    eng::Text* amount = AddText(Child("Amount", balance, {70, 0}, {440, 120}), 88, eng::TextAnchor::MiddleCenter, "0");
    amount->color = kGoldText;
    amount->bestFit = true;
    // The banknote stands where the amount's reader starts.
    MirrorForRightToLeft(balance);
    amount->bestFitMinSize = 40;
    amount->wrap = false;
    popup->lab_Money = amount;

    // The way from the balance to the target, under the balance.
    eng::GameObject* progress = Child("TargetProgress", panel, {0, 232}, {640, 26});
    AddImage(progress, "progress_track");
    eng::UIImage* fill = AddImage(Child("Fill", progress, {0, 0}, {640, 26}), "progress_fill");
    fill->type = eng::UIImage::Type::Filled;
    fill->fillMethod = eng::UIImage::FillMethod::Horizontal;
    fill->fillAmount = 0;
    popup->targetProgress = fill;

    // The payout method: its card and its name.
    eng::GameObject* logo = Child("PayLogo", panel, {0, 110}, {300, 190});
    popup->Spr_Pay = AddImage(logo, "card_plan_a");
    popup->SprRes_Pay = Repeated("card_plan_a", currencies);
    popup->SprRes_Pay2 = Repeated("card_plan_b", currencies);
    eng::Text* method = AddText(Child("PayName", panel, {0, -20}, {600, 60}), 40, eng::TextAnchor::MiddleCenter, "");
    method->color = kSoftText;
    popup->payName = method;

    eng::Text* target = AddText(Child("Target", panel, {0, -110}, {760, 110}), 40, eng::TextAnchor::MiddleCenter, "");
    target->bestFit = true;
    target->bestFitMinSize = 22;
    popup->lab_str = target;

    // The collect hint: two centred lines, the token icon placed where the first marks it.
    eng::Text* up = AddText(Child("HintUp", panel, {0, -205}, {780, 60}), 38, eng::TextAnchor::MiddleCenter, "");
    up->wrap = false;
    eng::Text* down = AddText(Child("HintDown", panel, {0, -260}, {780, 60}), 38, eng::TextAnchor::MiddleCenter, "");
    down->wrap = false;
    up->color = down->color = kSoftText;
    popup->tokenMoneyUp = up;
    popup->tokenMoneyDown = down;
    popup->tokenMoneyImage = AddImage(Child("TokenIcon", panel, {0, -205}, {66, 42}), "banknote");
    eng::Text* help = AddText(Child("TokenHelp", panel, {0, -205}, {780, 60}), 38, eng::TextAnchor::MiddleCenter, "");
    help->wrap = false;
    help->color = eng::Color::Clear();
    popup->tokenHelpText = help;

    LabelButton withdraw = AddLabelButton(panel, "BtnWithdraw", {0, -420}, kWideButton, "button_green", "", [popup] { popup->btn_Withdraw(); });
    popup->lab_WithdrawButton = withdraw.label;

    // The floating tip: a plate with one line under the panel, over the dimmed game rather than the wallet's
    // own lines. Its start and end are measured from the panel's middle.
    eng::GameObject* tipAnchor = Child("TipsAnchor", panel, {0, 0}, {0, 0});
    eng::GameObject* tip = Child("TipsText", tipAnchor, WithdrawPopup::kTipStart, {800, 140});
    tip->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
    // The plate's well lets what lies behind show through; a solid backing as large as the well keeps the
    // line readable over anything.
    eng::GameObject* backing = Child("Backing", tip, {0, 0}, {772, 116});
    backing->AddComponent<eng::UIImage>()->color = eng::Color{0.03f, 0.1f, 0.24f, 1.f};
    AddImage(Child("Plate", tip, {0, 0}, {800, 140}), "board_frame");
    eng::Text* tipLine = AddText(Child("Line", tip, {0, 0}, {720, 100}), 36, eng::TextAnchor::MiddleCenter, "");
    tipLine->bestFit = true;
    tipLine->bestFitMinSize = 20;
    popup->lab_tips = tipLine;
    popup->TipsText = tip;
    tip->SetActive(false);

    // The close button takes the corner where the reader ends; the popup places the hint's banknote itself.
    eng::Button* close = AddButton(panel, "BtnWalletClose", kAnchorCentre, {kWalletPanel.x / 2 - 40, kWalletPanel.y / 2 - 40},
                                   kCloseButton, "button_round_blue", "icon_close", [popup] { popup->btn_close(); });
    MirrorForRightToLeft(close->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    return popup;
}

BindingCard* BuildBindingCard(eng::GameObject* popupRoot) {
    PopupFrame frame = BuildPopupFrame(popupRoot, "BindingCard", kFormPanel);
    frame.object->AddComponent<PieceInputBlocker>();
    auto* form = frame.object->AddComponent<BindingCard>();
    eng::GameObject* panel = frame.panel->gameObject();

    eng::Text* title = AddText(Child("Title", panel, {0, 425}, {640, 100}), 62, eng::TextAnchor::MiddleCenter, "");
    title->bestFit = true;
    title->wrap = false;
    form->bindingTitle = title;
    eng::UIImage* logo = AddImage(Child("Channel", panel, {0, 260}, {300, 190}), "card_plan_a");
    form->bindingChannle = logo;
    form->channle1 = {CoreSprite("card_plan_a", 1.f), CoreSprite("card_plan_b", 1.f)};
    form->channle2 = {CoreSprite("card_plan_a", 1.f), CoreSprite("card_plan_b", 1.f)};
    eng::Text* instruction = AddText(Child("Instruction", panel, {0, 110}, {780, 80}), 40, eng::TextAnchor::MiddleCenter, "");
    instruction->bestFit = true;
    instruction->bestFitMinSize = 22;
    instruction->color = kSoftText;
    form->bindingText = instruction;

    form->accountText = AddField(panel, "AccountField", {0, 0}, form->accountPlace);
    eng::InputField* confirm = AddField(panel, "ConfirmField", {0, -140}, form->confirmPlace);
    confirm->onEndEdit.push_back([form](const std::string&) { form->confirmTextEnd(); });
    for (eng::InputField* field : {form->accountText.get(), confirm})
        field->onValueChanged.push_back([form](const std::string&) { form->fieldChanged(); });
    form->confirmText = confirm;

    eng::Text* tips = AddText(Child("Tips", panel, {0, -240}, {800, 70}), 34, eng::TextAnchor::MiddleCenter, "");
    tips->bestFit = true;
    tips->bestFitMinSize = 20;
    tips->color = kErrorText;
    form->bindingTips = tips;

    LabelButton button = AddLabelButton(panel, "BtnBindConfirm", {0, -390}, kWideButton, "button_green", "", [form] { form->confirmBut(); });
    form->butText = button.label;
    form->confirmButton = button.button;

    // The waiting indicator over the panel while the account is being stored.
    eng::GameObject* waiting = Child("ConfirmLoading", panel, {0, 0}, kFormPanel);
    AddImage(waiting, "progress_track", PointerTarget::Catches)->color = eng::Color{0.03f, 0.05f, 0.14f, 0.6f};
    auto* wait = waiting->AddComponent<UIWait>();
    wait->loading = AddImage(Child("Spinner", waiting, {0, 0}, {160, 160}), "spinner");
    waiting->SetActive(false);
    form->confirmLoading = wait;

    eng::Button* close = AddButton(panel, "BtnBindBack", kAnchorCentre, {kFormPanel.x / 2 - 40, kFormPanel.y / 2 - 40},
                                   kCloseButton, "button_round_blue", "icon_close", [form] { form->closeBackToLast(); });
    MirrorForRightToLeft(close->gameObject(), ReadingOrderPlaces::Mirrors::Itself);
    return form;
}

void BuildWalletContent(const ScreensContent& screens) {
    BuildWithdrawPopup(screens.popupRoot);
    BindingCard* form = BuildBindingCard(screens.popupRoot);
    eng::Scene& scene = eng::Scene::Current();
    // The payout-method view opens the form in "Germany" and "France", and the form returns to it.
    if (DoubleReward* payout = scene.FindFirstIncludingInactive<DoubleReward>()) {
        payout->cardBindingView = form->gameObject();
        form->doubleReward = payout;
    }
    if (MoneyManager* balance = scene.FindFirstIncludingInactive<MoneyManager>())
        if (auto* button = balance->GetComponent<eng::Button>())
            button->AddListener([] { PopupManager::instance->Show(WithdrawPopup::kPopupId); });
}
