#include "app/text_dump.h"

#include "economy/binding_card.h"
#include "economy/double_reward.h"
#include "economy/turntable_script.h"
#include "i18n/countries.h"
#include "host/cross_android_object.h"
#include "i18n/texts.h"
#include "modes/booster_manager.h"
#include "modes/tutorial_manager.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "presentation/ui_wait.h"
#include "presentation/video_notice.h"
#include "save/public.h"
#include "scene/scene.h"
#include "startup/agreement_select.h"
#include "startup/loading.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen.h"

namespace {

constexpr float kStep = 1.f / 60.f;

void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
        eng::Input::BeginFrame();
        eng::RunFrame(kStep);
    }
}

// The object names from below `top` down to `object`.
std::string PathBelow(const eng::GameObject* top, const eng::GameObject* object) {
    std::string path;
    for (const eng::GameObject* o = object; o && o != top; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// The labels under `top`, except those of a view inside it that is read on its own (`apart`).
// The labels are read here and handed to the visitor of the run, if any.
struct Collector {
    std::vector<DumpedLabel> labels;
    LabelVisitor visit;
    ScreenVisitor opened;
    void Opened(const std::string& screen) const {
        if (opened) opened(screen);
    }
    void Add(DumpedLabel label, const eng::Text& text) {
        if (visit) visit(label, text);
        labels.push_back(std::move(label));
    }
};

void CollectLabels(const std::string& screen, eng::GameObject* top, Collector& out, const eng::GameObject* apart = nullptr) {
    if (!top) return;
    for (eng::Text* label : top->GetComponentsInChildren<eng::Text>(eng::IncludeInactive::Yes)) {
        const eng::GameObject* object = label->gameObject();
        if (apart && (object == apart || object->IsDescendantOf(apart))) continue;
        out.Add({screen, PathBelow(top, object), label->text(),
                 object->activeInHierarchy() && label->enabled() ? LabelShown::Yes : LabelShown::No},
                *label);
    }
}

// Opens a view that is shown by switching it on (its text method runs as it is enabled), reads it and
// switches it back off.
void CollectView(const std::string& screen, eng::GameObject* view, Collector& out) {
    if (!view) return;
    const bool wasActive = view->activeSelf();
    view->SetActive(false);
    view->SetActive(true);
    RunSeconds(0.5f);
    out.Opened(screen);
    CollectLabels(screen, view, out);
    view->SetActive(wasActive);
}

template <class View>
void CollectViewOf(const std::string& screen, Collector& out) {
    if (View* view = eng::Scene::Current().FindFirstIncludingInactive<View>()) CollectView(screen, view->gameObject(), out);
}

// What play shows only for a moment: the armed hammer's line, a video wait that has lasted long enough to
// offer its way out, and the line saying no video came.
void CollectMoments(Collector& out) {
    if (BoosterManager* boosters = BoosterManager::Instance(); boosters && boosters->hammerArmedHint) {
        boosters->SetBoosterType(BoosterType::ONE_BLOCK_DESTROY);
        RunSeconds(0.2f);
        out.Opened("HammerArmed");
        CollectLabels("HammerArmed", boosters->hammerArmedHint.get(), out);
        boosters->SetBoosterType(BoosterType::NONE);
    }
    CrossAndroidObject* bridge = CrossAndroidObject::Instance();
    if (!bridge) return;
    if (UIWait* wait = bridge->UIWait.get()) {
        wait->open([] {});
        RunSeconds(UIWait::kCancelAfterSeconds + 0.2f);
        out.Opened("VideoWait");
        CollectLabels("VideoWait", wait->gameObject(), out);
        wait->close();
    }
    if (VideoNotice* notice = bridge->noVideoNotice.get()) {
        notice->ShowNoVideo();
        RunSeconds(0.2f);
        out.Opened("NoVideo");
        CollectLabels("NoVideo", notice->gameObject(), out);
        notice->gameObject()->SetActive(false);
    }
}

}  // namespace

std::vector<DumpedLabel> CollectTexts(std::string_view countryKey, int width, int height, const LabelVisitor& visit,
                                      const ScreenVisitor& opened) {
    Collector out{{}, visit, opened};
    eng::Scene::Current().Clear();
    eng::Random::Seed(1);
    eng::Clock::UseSource(eng::Clock::Source::GameTime);
    eng::Screen::Set(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    // A first-time player of that country, in a store that is thrown away with the dump.
    eng::Prefs::Install(eng::MakeMemoryPrefStore());
    eng::Prefs::Get().SetString("Language", std::string(countryKey));
    Public::Reset();
    eng::Application::Reset();
    BuildScene();
    RunSeconds(0.5f);

    // The loading screen, with its consent line, as a first launch shows it, and the consent question
    // inside it, as a player who cleared the tick box is asked it.
    if (Loading* loading = eng::Scene::Current().FindFirstIncludingInactive<Loading>()) {
        eng::GameObject* top = loading->gameObject()->parent() ? loading->gameObject()->parent() : loading->gameObject();
        AgreementSelect* question = eng::Scene::Current().FindFirstIncludingInactive<AgreementSelect>();
        out.Opened("loading");
        CollectLabels("loading", top, out, question ? question->gameObject() : nullptr);
        if (question) CollectView("Agreement", question->gameObject(), out);
        top->SetActive(false);
        eng::Destroy(top);
    }
    // With the cash layer on, so that the money rows and the wallet show their words too.
    Public::Instance().isWangzhuan = true;
    Public::Instance().Language = std::string(countryKey);
    RunSeconds(0.5f);

    for (Screen* screen : eng::Scene::Current().GetRoot(0)->GetComponentsInChildren<Screen>(eng::IncludeInactive::Yes)) {
        // A screen without words (the menu, which hands over to the game at once) needs no picture.
        const bool hasWords = !screen->gameObject()->GetComponentsInChildren<eng::Text>(eng::IncludeInactive::Yes).empty();
        if (hasWords && screen->gameObject()->activeInHierarchy()) out.Opened(screen->id);
        CollectLabels(screen->id, screen->gameObject(), out);
    }

    // Each step of the first game's hints, as the tutorial shows them one after another.
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->hintText) {
        eng::GameObject* top = eng::Scene::Current().GetRoot(0);
        const std::string path = PathBelow(top, tutorial->hintText->gameObject());
        for (std::size_t step = 0; step < TutorialHintTexts().slots().size(); ++step) {
            tutorial->ShowHint(static_cast<int>(step));
            out.Add({"tutorial", path + "[" + std::to_string(step) + "]", tutorial->hintText->text(), LabelShown::Yes},
                    *tutorial->hintText.get());
        }
        tutorial->ShowHint(-1);
    }

    // Short of a rotation's gold, so that the free-gold popup says what a rotation costs.
    Public::Instance().localStorage.SetGold(0);
    if (PopupManager* popups = PopupManager::instance.get()) {
        const std::vector<PopupManager::PopupInfo> infos = popups->popupInfos;
        for (const PopupManager::PopupInfo& info : infos) {
            Popup* popup = info.popup.get();
            if (!popup) continue;
            popups->Show(info.popupId);
            RunSeconds(0.5f);
            out.Opened(info.popupId);
            CollectLabels(info.popupId, popup->gameObject(), out);
            if (popup->isShowing) popup->Hide(Cancelled::Yes);
            RunSeconds(0.5f);
        }
    }
    CollectViewOf<DoubleReward>("DoubleReward", out);
    CollectViewOf<TurntableScript>("Turntable", out);
    CollectViewOf<BindingCard>("BindingCard", out);
    CollectMoments(out);

    eng::Scene::Current().Clear();
    return std::move(out.labels);
}

std::string DumpTextsJsonLines(const std::vector<DumpedLabel>& labels) {
    std::string out;
    for (const DumpedLabel& label : labels) {
        eng::Json line = {{"screen", label.screen},
                          {"label", label.path},
                          {"text", label.text},
                          {"shown", label.shown == LabelShown::Yes}};
        out += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}
