#pragma once
// The payout-account form, a sub-view of the payout-method view: the player types the account of the chosen
// payout method twice; when both agree and fit what the method takes (a mail address, a phone number, a
// card number or ten characters) it is stored under the country key, the method number and "BindingStr",
// the other method's account of the country is emptied, and after two seconds with the waiting indicator
// the payout-method view comes back.
#include "economy/double_reward.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

class UIWait;

// The payout methods: the name shown as the form's title and the input kind it accepts, by the country key
// followed by the method number ("Germany2"). Countries without an entry bind no account.
struct PayoutMethod {
    std::string_view key;
    std::string_view name;
    std::string_view kind;  // "mail", "phone", "mail_phone", "phone_card" or "ten"
};
const std::vector<PayoutMethod>& PayoutMethods();

class BindingCard : public eng::ComponentOf<BindingCard> {
public:
    static constexpr float kConfirmSeconds = 2.f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseHalfSeconds = 0.2f;

    // Scene settings.
    eng::Ref<eng::Text> bindingTitle, bindingText, bindingTips, butText;
    eng::Ref<eng::InputField> accountText, confirmText;  // the two fields the account is typed into
    eng::Ref<eng::Text> accountPlace, confirmPlace;      // their placeholders
    eng::Ref<eng::UIImage> bindingChannle;               // the method's logo ("France" and "Germany")
    std::vector<eng::SpritePtr> channle1, channle2;      // logos of methods 1 and 2 for "France", "Germany"
    eng::Ref<UIWait> confirmLoading;
    eng::Ref<eng::Button> confirmButton;                 // switched off where the country binds nothing
    eng::Ref<DoubleReward> doubleReward;                 // the payout-method view, shown again when the form ends

    std::map<std::string, std::string, std::less<>> bindMode, payMode;
    std::regex regex{"^\\d*$"};
    std::string errorStr1, errorStr2;
    // Said instead of the two above when either field holds a character that draws nothing: the entries look
    // right (even alike when they differ), so "wrong format" or "inconsistent" would leave the player lost.
    std::string errorInvisible;
    // Taken from the payout-method view on each showing and handed back to it when the form ends.
    bool isBindingEnter = false;

    static constexpr const char* kChoiceKey = DoubleReward::kChoiceKey;
    // The stored account of a method (1 or 2) of a country: "Germany2BindingStr".
    static std::string AccountKey(std::string_view country, int method);

    // Each showing blocks piece input, takes isBindingEnter from the payout-method view, fills the tables
    // (once) and the texts for the country key.
    void OnEnable() override;
    // Each hiding allows piece input again and takes the waiting indicator down.
    void OnDisable() override;

    void confirmTextEnd();   // the second field's editing ended
    // Either field's text changed: a mismatch shown goes as soon as the two agree.
    void fieldChanged();
    void confirmBut();       // the confirm button
    void closeBackToLast();  // the back button
    // The back key does what the back button does.
    void Update() override;
    void bindingEnd();       // 2 s after a stored account
    // Whether the text fits the input kind of the chosen method.
    bool verification(const std::string& temp) const;
    // Whether the text holds a character that draws nothing (a word joiner, a soft hyphen, a tag...).
    static bool HasInvisibleCharacter(const std::string& text);

    // The method the form binds: the country key followed by the method number taken from "rewardStr".
    std::string MethodKey() const;
    bool IsBinding() const { return binding_; }

    void OnCloned(const eng::CloneMap& map) override;

private:
    void FillTables();
    void i18n();
    void ShowTip(const std::string& text);
    void Pulse();
    void BackToPayoutView();
    bool binding_ = false;  // from a stored account until bindingEnd
};
