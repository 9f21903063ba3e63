/*
 * Drives the launch screen from its first frame to its own destruction. Start applies the stored
 * country, draws the logo and consent line, and schedules the bar; the repeating update fills it
 * and calls close when it is full, unless close was called earlier. From there close either waits
 * kCloseDelay before close_callback or opens the consent question, whose answer arrives in
 * policyViewBut. closing_ keeps a late bar from starting, and finished_ lets the ending run only
 * once.
 */
#include "startup/loading.h"

#include "core/playing_manager.h"
#include "host/cross_android_object.h"
#include "i18n/countries.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/timer.h"
#include "save/public.h"
#include "startup/balance_icon.h"
#include "startup/consent_line.h"
#include "startup/textlink.h"
#include "ui/piece_input.h"

#include <cmath>

namespace {
constexpr const char* kBarCall = "update";
}

bool Loading::Shows() { return shown_ > 0; }

void Loading::Start() {
    // counted_ pairs one raise of shown_ with one drop in OnDestroy, so a screen destroyed before
    // Start does not lower the count.
    if (!counted_) ++shown_;
    counted_ = true;
    Timer::Schedule(this, kProgressDelay, [this] { starProgress(); });
    eng::PrefStore& prefs = eng::Prefs::Get();
    // Must come before ShowLogo, which picks the line and the picture by this language.
    if (prefs.HasKey("Language")) {
        const std::string stored = prefs.GetString("Language", "");
        if (FindCountry(stored)) Public::Instance().Language = stored;
        else eng::Log::Warning("Loading: the stored country '" + stored + "' is no country key; it is not applied");
    }
    ShowLogo();
}

void Loading::LateUpdate() {
    // The game starts beneath the loading screen; its pieces wait until the screen is gone.
    if (PlayingManager* playing = PlayingManager::Instance(); playing && playing->CanClickPiece) PieceInput::Block();
}

void Loading::OnDestroy() {
    if (counted_) --shown_;
    counted_ = false;
    if (PlayingManager::Exists()) PieceInput::AllowWhenNothingOpen();
}

void Loading::ShowLogo() {
    const std::string& key = Public::Instance().Language;
    if (Textlink* label = privatyLabel.get())
        if (auto line = ConsentLine(key, Public::privateStr, Public::teamStr)) label->SetText(*line);
    if (eng::UIImage* icon = loadIcon.get())
        if (auto index = CountryIndex(key); index && *index >= 0 && static_cast<std::size_t>(*index) < loadIcons.size())
            icon->sprite = loadIcons[static_cast<std::size_t>(*index)];
    // The stored flag stays 0 until close_callback has run once, so the tick box is offered until
    // a loading has finished.
    Public::loadingPolicyShow = eng::Prefs::Get().GetInt(kPolicyShowKey, 0);
    if (eng::GameObject* box = privatySelectBut.get()) box->SetActive(Public::loadingPolicyShow == 0);
}

void Loading::starProgress() { starLoading(); }

void Loading::starLoading() {
    // An end that came before the bar started (an early host answer) keeps it full and still: a bar that
    // filled later would send a timeout that never happened.
    if (closing_) return;
    progress_ = 0;
    if (eng::UIImage* bar = gress.get()) bar->fillAmount = 0;
    InvokeRepeating(kBarCall, 0, kStepSeconds, [this] { update(); });
}

void Loading::update() {
    eng::UIImage* bar = gress.get();
    if (!bar) return;
    // A step adds about 1/900 every 1/60 second, so the bar needs some 900 steps, or 15 seconds.
    progress_ += kStepFill;
    ShowProgress(*bar);
    if (progress_ >= 1.f) {
        if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->LogEventWithVersionCode("loading_timeout");
        close();
    }
}

void Loading::ShowProgress(eng::UIImage& bar) const {
    const eng::RectTransform* rect = bar.gameObject()->GetComponent<eng::RectTransform>();
    const eng::Canvas* canvas = eng::Canvas::RootOf(bar.gameObject());
    // On a bar 450 pixels wide a step is half a pixel, so roughly every second step is drawn. The
    // comparison below is with fillAmount, the last value shown, not with the previous step.
    const float widthPx = rect && canvas ? rect->WorldRect().width * canvas->scaleFactor() : 0;
    // Without a size on screen every step is shown, as is the last one, which ends the bar.
    const bool moved = !(widthPx > 0) || progress_ >= 1.f ||
                       std::floor(progress_ * widthPx) != std::floor(bar.fillAmount * widthPx);
    if (moved) bar.fillAmount = progress_;
}

void Loading::StopBar() {
    CancelInvoke(kBarCall);
    progress_ = 1.f;
    if (eng::UIImage* bar = gress.get()) bar->fillAmount = 1.f;
}

void Loading::close() {
    if (finished_) return;
    closing_ = true;
    StopBar();
    // A repeated call during the delay schedules close_callback again; finished_ turns the second
    // one away.
    if (Public::loadingPolicyAgree) {
        Timer::Schedule(this, kCloseDelay, [this] { close_callback(); });
        return;
    }
    if (eng::GameObject* view = policyView.get()) {
        view->SetActive(true);
        return;
    }
    // A layout without the question cannot ask it; the player never agreed, so the game does not go on.
    eng::Log::Error("Loading: the consent question is missing; the game ends as on a refusal");
    policyViewBut(0);
}

// Ends without kCloseDelay, as the player has just answered the question.
void Loading::quickClose() {
    closing_ = true;
    StopBar();
    close_callback();
}

void Loading::close_callback() {
    if (finished_) return;
    finished_ = true;
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->LogEventWithVersionCode("loading_finish");
    eng::Prefs::Get().SetInt(kPolicyShowKey, 1);
    Public::loadingPolicyShow = 1;
    RedrawBalanceIcon();
    // Leads to OnDestroy, which lowers shown_ and ends the block that LateUpdate renews.
    eng::Destroy(gameObject());
}

void Loading::agreeBut() {
    eng::GameObject* box = privatySelectBut.get();
    // A hidden box changes nothing, so once ShowLogo has hidden it the agreement cannot be toggled
    // here.
    if (!box || !box->activeInHierarchy()) return;
    Public::loadingPolicyAgree = !Public::loadingPolicyAgree;
    const std::size_t entry = Public::loadingPolicyAgree ? 1 : 0;
    if (auto* image = box->GetComponent<eng::UIImage>(); image && entry < privatySelectImage.size())
        image->sprite = privatySelectImage[entry];
}

void Loading::policyViewBut(int select) {
    // Zero refuses, and close passes it too when there is no question to show; any other value
    // agrees.
    if (select == 0) {
        // Nothing of the refusal is stored: the next launch offers the tick box again.
        eng::Log::Info("Loading: the player refused the terms; the game ends");
        eng::Application::Quit();
        return;
    }
    Public::loadingPolicyAgree = true;
    quickClose();
}

void Loading::OnCloned(const eng::CloneMap& map) {
    map.Remap(loadIcon);
    map.Remap(gress);
    map.Remap(policyView);
    map.Remap(privatySelectBut);
    map.Remap(privatyLabel);
    // The copy has not raised shown_ itself; an inherited true would make its Start skip the raise
    // and its OnDestroy still lower the count.
    counted_ = false;
    finished_ = false;
    closing_ = false;
}
