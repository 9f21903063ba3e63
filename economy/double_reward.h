#pragma once
// The payout-method view: the player picks one of the country's two payout methods (plan A or plan B, shown
// as card pictures), then sees the chosen card with a button to change it. In "Germany" and "France" the
// pick goes on to the payout-account form, and the card screen shows the bound account. The choice is
// stored in "rewardStr" as the country key followed by the method number.
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>
#include <string_view>
#include <vector>

// The position of a key's cards in the plan arrays: the first ten countries in alphabetical order, then
// the currency index; 0 for a key of no country.
int PayoutPlanIndex(std::string_view key);
// Whether the key's payout goes through the account form ("Germany" and "France"); there the first cash
// reward leads straight to the choice of a payout method.
bool NeedsPayoutAccount(std::string_view key);

// A bound account as the card shows it: masked but for its last four characters (a letter with its marks
// counts as one), so a glance over the player's shoulder does not read it.
std::string MaskedAccount(std::string_view account);
// The colour a payout method's name plate takes (its brand's colour), by method key ("Japan1").
eng::Color PayoutMethodColour(std::string_view methodKey);

class DoubleReward : public eng::ComponentOf<DoubleReward> {
public:
    static constexpr const char* kChoiceKey = "rewardStr";
    // The stored account of a method ("1" or "2") of a country.
    static std::string AccountKey(std::string_view country, int method);

    // Scene settings.
    std::vector<eng::SpritePtr> rewardPlanA, rewardPlanB;  // card pictures by payout-plan index
    eng::Ref<eng::GameObject> chooseView;
    eng::Ref<eng::Text> chooseTitle, chooseContent, chooseOR, chooseButText1, chooseButText2;
    eng::Ref<eng::UIImage> chooseImageA, chooseImageB;
    eng::Ref<eng::GameObject> cardView;
    eng::Ref<eng::Text> cardTitle, cardContent, cardBindingID, cardButText;
    eng::Ref<eng::UIImage> cardImage;
    eng::Ref<eng::GameObject> cardBut;
    // Each card's method name on a plate of the method's colour (hidden where the country has no method),
    // and the card screen's confirm button that keeps the shown choice and closes the view.
    eng::Ref<eng::Text> chooseNameA, chooseNameB, cardName;
    eng::Ref<eng::Text> cardConfirmText;
    // The payout-account form; the pick in "Germany" and "France" shows it, and it reads isBindingEnter.
    eng::Ref<eng::GameObject> cardBindingView;

    // Entered from the first cash reward in "Germany" or "France"; handed to the account form and back.
    bool isBindingEnter = false;
    int countryIndex = 0;

    // Each showing builds the view from the store (piece input is held off by the view's blocker).
    void OnEnable() override;
    void chooseButAction(int position);  // 1: plan A, 2: plan B
    void changeButAction();
    void confirmButAction();
    void dismissAction();
    // The back key does what the close button does.
    void Update() override;
    void refreshRewardView();

    void OnCloned(const eng::CloneMap& map) override;

private:
    void ShowScreen(bool card);
    void ShowChosenCard(const std::string& choice);
    static void ShowMethodName(eng::Text* label, const std::string& methodKey);
    void i18n();
};
