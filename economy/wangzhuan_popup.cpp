#include "economy/wangzhuan_popup.h"

#include "core/game_manager.h"
#include "economy/bar_reward.h"
#include "economy/currency.h"
#include "economy/double_reward.h"
#include "economy/money_manager.h"
#include "economy/read_json.h"
#include "host/cross_android_object.h"
#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "presentation/sprite_manager.h"
#include "save/public.h"
#include "ui/piece_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// The equals sign between the token icon and the money, drawn white, with its space towards the money.
constexpr const char* kWhiteEqualsAfter = "<color=#FFFFFF>= </color>";
constexpr const char* kWhiteEqualsBefore = "<color=#FFFFFF> =</color>";

// A colour as a rich-text tag's value.
std::string ColourTag(eng::Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char tag[8];
    std::snprintf(tag, sizeof tag, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return tag;
}
constexpr float kTotalGap = 70.f;  // the currency icon's place between the total's word and value

void SetSprite(eng::UIImage* image, const std::vector<eng::SpritePtr>& sprites, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (image && index >= 0 && i < sprites.size()) image->sprite = sprites[i];
}
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.get()) o->SetActive(shown);
}
void SetLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}
void SetLocalX(const eng::Component* c, float x) {
    if (c) c->gameObject()->SetLocalPosition({x, 0, 0});
}
}  // namespace

void WangzhuanPopup::Awake() { Instance = this; }

void WangzhuanPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WangzhuanPopup::OnDisable() {
    // The balance icon shows what this reward paid.
    if (MoneyManager::Instance) MoneyManager::Instance->Show();
}

void WangzhuanPopup::OnShowing(const PopupData&) {
    ++opening_;
    firstCashReward_ = false;
    paidMoney_ = false;
    PieceInput::Block();
    Public& global = Public::Instance();
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();

    eng::PrefStore& store = eng::Prefs::Get();
    const int openings = store.GetInt(kAdCountKey, 0);
    if (openings >= kOpeningsWithoutInterstitial) {
        if (bridge) {
            bridge->showInterstitialAd();
            bridge->LogEvent("interstitial_show_100cent", "");
        }
    } else {
        store.SetInt(kAdCountKey, openings + 1);
    }

    // The reward was paid when the bar filled; a popup opened any other way pays its own now.
    std::optional<PaidBarReward> reward = TakePaidBarReward();
    if (!reward) {
        PayBarReward();
        reward = TakePaidBarReward();
    }
    rewardNumber = reward ? reward->paid.gold : 0;
    if (GameManager* game = GameManager::Instance()) game->ShowGold();
    SetLabel(goldNumberText, std::to_string(rewardNumber));
    SetLabel(wangzhuanNumberText, std::to_string(rewardNumber));
    SetLabel(lab_Double, std::string("+").append(std::to_string(rewardNumber * 2)));

    if (reward && reward->paid.cash) {
        ShowCashReward(*reward);
    } else {
        SetShown(view_Normal, true);
        SetShown(view_Wangzhuan, false);
    }
    ApplyTexts(RewardConfirmTexts(), global.Language, {lab_OKNormal});
    ApplyTexts(RewardConfirmTexts(), global.Language, {firstEndButText});
    ApplyTexts(RewardConfirmTexts(), global.Language, {lab_OKCash});
}

void WangzhuanPopup::ShowCashReward(const PaidBarReward& reward) {
    SetShown(view_Wangzhuan, true);
    SetShown(view_Normal, false);
    paidMoney_ = true;

    const std::string choice = eng::Prefs::Get().GetString(DoubleReward::kChoiceKey, "1");
    const std::string& key = Public::Instance().Language;
    const Currency* currency = FindCurrency(key);
    const int index = currency ? currency->index : 0;
    if (currency) {
        // The reward in the player's currency: a bare token count beside a banknote would read as that many
        // dollars, euros or rupees.
        SetLabel(lab_Money, LocalMoneyText(key, ConvertTokens(key, static_cast<float>(reward.paid.tokens)), MoneySign::Plus));
        ApplyTexts(RewardTotalTexts(), key, {totalText});
        // The balance this reward brought, which a second full bar of the same step has not yet added to.
        const float balance = static_cast<float>(reward.balance);
        const std::string tokensText = LocalCountText(key, balance);
        const std::string moneyText = LocalBalanceText(key, balance);
        // The row reads as tokens and what they are worth: "Total: 312 [token] = $3.12". The count follows
        // the word in the value's colour, the icon names what it counts, and the money follows the equals
        // sign. Right to left the row is mirrored, so each piece is written in its own reading order.
        const std::string word = totalText ? totalText->text() : std::string();
        const std::string count = "<color=" + ColourTag(totalMoney ? totalMoney->color : eng::Color::White()) + ">" + tokensText + "</color>";
        if (DirectionOf(key) == TextDirection::RightToLeft) {
            SetLabel(totalText, count + " " + word);
            SetLabel(totalMoney, moneyText + kWhiteEqualsBefore);
        } else {
            SetLabel(totalText, word + " " + count);
            SetLabel(totalMoney, kWhiteEqualsAfter + moneyText);
        }
    }
    SetSprite(Spr_Money.get(), SprRes_Money, index);
    SetSprite(totalImage.get(), SprRes_Money, index);
    LayOutTotalRow();

    if (eng::UIImage* logo = Spr_Pay.get()) {
        if (choice.find('1') != std::string::npos) SetSprite(logo, SprRes_Pay, index);
        else if (choice.find('2') != std::string::npos) SetSprite(logo, SprRes_Pay2, index);
        logo->SetNativeSize();
    }

    firstCashReward_ = NeedsPayoutAccount(key) && reward.rewardCount == 1;
    SetShown(firstEndBut, firstCashReward_);
    SetShown(endBut, !firstCashReward_);
}

void WangzhuanPopup::LayOutTotalRow() {
    const float w1 = Public::tokenTextWidth(totalText.get());
    const float w2 = Public::tokenTextWidth(totalMoney.get());
    const float left = (w1 + kTotalGap + w2) * -0.5f;
    // Right to left the word stands at the right end, where its reader starts, and the value at the left.
    const float side = DirectionOf(Public::Instance().Language) == TextDirection::RightToLeft ? -1.f : 1.f;
    SetLocalX(totalText.get(), side * (w1 * 0.5f + left));
    SetLocalX(totalImage.get(), side * (w1 + left + kTotalGap / 2));
    SetLocalX(totalMoney.get(), side * (w2 * 0.5f + w1 + left + kTotalGap));
}

void WangzhuanPopup::Close(Cancelled how) {
    if (!isShowing) return;
    if (firstCashReward_) {
        firstCashReward_ = false;
        Timer::Schedule(this, kEffectDelay, [this] { PlayEffectIcon(); });
        // The payout-method view holds piece input off from here and lets it back when it closes.
        if (DoubleReward* view = doubleRewardView.get()) {
            view->isBindingEnter = true;
            view->gameObject()->SetActive(true);
            view->gameObject()->SetAsLastSibling();
        } else {
            eng::Log::Warning("WangzhuanPopup: no payout-method view in the scene; the first reward closes as any other");
        }
        Hide(how);
        return;
    }
    Public::Instance().hasShowScore = eng::Prefs::Get().GetInt("hasShowScore", 0);
    Timer::Schedule(this, kEffectDelay, [this] { PlayEffectIcon(); });
    // Closing lets piece input back in once nothing else is open.
    Hide(how);
}

void WangzhuanPopup::doubleReward() {
    if (!isShowing) return;
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    if (!bridge) {
        eng::Log::Warning("WangzhuanPopup: no host bridge in the scene; no video can be asked for");
        return;
    }
    eng::Ref<WangzhuanPopup> self(this);
    const int opening = opening_;
    // What the button promised when the video was asked for: the player who watched it to the end is owed it
    // even when the popup was closed meanwhile.
    const int promised = rewardNumber * 2;
    bridge->showRewardedVideo([self, opening, promised](const std::string& result) {
        WangzhuanPopup* popup = self.get();
        if (result != "succeed" || !popup) return;  // anything else leaves the popup open
        // A popup opened again since shows another reward, with its own video button: this completion
        // belongs to a reward that is over, and paying it there would mix the two.
        if (popup->opening_ != opening) {
            eng::Log::Warning("WangzhuanPopup: a video completed for a reward popup that has been opened again since; it pays nothing");
            return;
        }
        if (GameManager* game = GameManager::Instance()) game->UpdateGold(promised);
        if (CrossAndroidObject* host = CrossAndroidObject::Instance()) host->LogEvent("video_show_reward", "");
        if (popup->isShowing) {
            popup->btn_close();
        } else {
            eng::Log::Info("WangzhuanPopup: a video completed after its reward popup closed; its " + std::to_string(promised) +
                           " gold is paid");
        }
    });
}

void WangzhuanPopup::PlayEffectIcon() {
    eng::GameObject* templ = EffetMoney.get();
    if (!templ) return;
    const bool cash = paidMoney_;
    // The flight starts at the amount it pays: the banknote of the cash view, or the gold of the plain one.
    const eng::Component* from = cash ? static_cast<const eng::Component*>(Spr_Money.get()) : goldNumberText.get();
    if (from) templ->SetPosition(from->gameObject()->position());
    auto* picture = templ->GetComponent<eng::UIImage>();
    SpriteManager* sprites = SpriteManager::Instance();
    if (cash) {
        if (const Currency* currency = FindCurrency(Public::Instance().Language); currency && sprites && picture) {
            const auto i = static_cast<std::size_t>(currency->index);
            if (i < sprites->CountryMoney.size()) picture->sprite = sprites->CountryMoney[i];
        }
        templ->SetActive(false);
        eng::GameObject* target = FlyMoneyPosition.get();
        if (!target) return;
        const int n = static_cast<int>(Public::GetRandom(10, 20, 0));
        for (int k = 0; k < n; ++k) {
            eng::GameObject* note = eng::Instantiate(templ, templ->parent());
            note->SetActive(true);
            note->SetPosition(templ->position());
            auto scatter = [] { return std::floor(4.f * eng::Random::Value() - 1.5f) * kScatterUnit; };
            const eng::Vec3 spread = templ->localPosition() + eng::Vec3{scatter(), scatter(), 0};
            eng::Ref<eng::GameObject> flying(note), goal(target);
            eng::Tweens::LocalMove(note, spread, 0.2f).OnComplete([flying, goal] {
                eng::GameObject* n = flying.get();
                eng::GameObject* to = goal.get();
                if (!n) return;
                eng::Tweens::Scale(n, {0, 0, 0}, 0.8f).SetEase(eng::Ease::InQuint);
                if (!to) {
                    eng::Destroy(n);
                    return;
                }
                eng::Tweens::Move(n, to->position(), 0.7f).OnComplete([flying] {
                    if (eng::GameObject* done = flying.get()) eng::Destroy(done);
                });
            });
        }
        return;
    }
    if (sprites && picture && sprites->IconMoney) picture->sprite = sprites->IconMoney;
    templ->SetActive(false);
    EmitCoin(3);
}

void WangzhuanPopup::EmitCoin(int remaining) {
    Timer::StopSchedule(this);
    eng::GameObject* templ = EffetMoney.get();
    eng::GameObject* target = GoldIcon.get();
    if (!templ || !target || remaining <= 0) return;
    eng::GameObject* coin = eng::Instantiate(templ, templ->parent());
    coin->SetActive(true);
    coin->SetPosition(templ->position());
    eng::Tweens::Alpha(coin, 0, 0.8f).SetEase(eng::Ease::InQuint);
    eng::Ref<eng::GameObject> flying(coin);
    eng::Tweens::Move(coin, target->position(), 0.7f).OnComplete([flying] {
        if (eng::GameObject* done = flying.get()) eng::Destroy(done);
    });
    if (remaining > 1) Timer::Schedule(this, 0.05f, [this, remaining] { EmitCoin(remaining - 1); });
}

void WangzhuanPopup::OnCloned(const eng::CloneMap& map) {
    Popup::OnCloned(map);
    for (eng::Ref<eng::GameObject>* r : {&view_Normal, &view_Wangzhuan, &endBut, &firstEndBut, &GoldIcon, &FlyMoneyPosition,
                                         &EffetMoney, &scoreView})
        map.Remap(*r);
    for (eng::Ref<eng::UIImage>* r : {&Spr_Money, &Spr_Pay, &totalImage}) map.Remap(*r);
    for (eng::Ref<eng::Text>* r : {&lab_Money, &goldNumberText, &wangzhuanNumberText, &totalText, &totalMoney, &lab_OKNormal,
                                   &firstEndButText, &lab_Double, &lab_OKCash})
        map.Remap(*r);
    map.Remap(doubleRewardView);
}
