/*
 * Connects the events raised by the play to the managers that answer them. LinkPlayEvents fills
 * the table of look functions and adds the handlers; the helpers above it do the work that needs
 * more than one call. Managers reached through a pointer are looked up anew at each event, and the
 * request is dropped when there is none, so linking does not depend on their being built first.
 */
#include "scene/play_event_links.h"

#include "core/play_events.h"
#include "economy/read_json.h"
#include "economy/suspended_script.h"
#include "host/cross_android_object.h"
#include "modes/tutorial_manager.h"
#include "presentation/effect_manager.h"
#include "presentation/prefabs_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_manager.h"
#include "ui/popup_ids.h"
#include "ui/popup_manager.h"

#include <vector>

namespace {

constexpr int kBigScorePop = 10;
constexpr float kBigScorePopScale = 1.5f;

// The copy hangs beside the effect manager, under the same parent. Without an object to float over
// it keeps the place it was copied with. Nine points keep the prefab's scale; ten get 1.5 times
// it.
void FloatPoints(int points, const eng::GameObject* over) {
    PrefabsManager* prefabs = PrefabsManager::Instance();
    EffectManager* effects = EffectManager::Instance();
    if (!prefabs || !prefabs->suspendedText || !effects) return;
    eng::GameObject* text = eng::Instantiate(prefabs->suspendedText.get(), effects->gameObject()->parent());
    if (over) text->SetPosition(over->position());
    // Points from cleared lines (ten or more) pop larger than a placement's few.
    if (points >= kBigScorePop) text->SetLocalScale(text->localScale() * kBigScorePopScale);
    text->SetActive(true);
    if (auto* floating = text->GetComponent<SuspendedScript>()) floating->showScore(points);
}

void BurstCells(const std::vector<eng::Vec3>& places) {
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    for (const eng::Vec3 at : places) {
        EffectObj* effect = effects->RegisterEffectDestroyBlock();
        // When no effect is to be had, the rest of the cells go without one too.
        if (!effect) return;
        effect->gameObject()->SetPosition(at);
        effect->Play();
    }
}

// Hands out the addresses of the manager's own lists, not copies, so the result must not outlive
// the manager.
play_events::PieceLooks PieceLooks() {
    SpriteManager* sprites = SpriteManager::Instance();
    return sprites ? play_events::PieceLooks(&sprites->blockShow3D, &sprites->blockColours) : play_events::PieceLooks();
}

const eng::SpritePtr* FitHint(bool shown) {
    SpriteManager* sprites = SpriteManager::Instance();
    if (!sprites) return nullptr;
    return shown ? &sprites->block_3d_selectBg : &sprites->block_3d_empty;
}

const std::vector<eng::Ref<Piece>>* PieceTemplates() {
    PrefabsManager* prefabs = PrefabsManager::Instance();
    return prefabs ? &prefabs->piecesClassicPrefab : nullptr;
}

void ShowPopup(const char* id, const PopupData& data = {}) {
    if (PopupManager::instance) PopupManager::instance->Show(id, data);
}

}  // namespace

void LinkPlayEvents() {
    // Without this flag a second call would add the handlers again, and one event would run each
    // of them twice.
    static bool linked = false;
    if (linked) return;
    linked = true;
    // Functions are stored here, not their results, so each look is fetched from whichever manager
    // exists when it is asked for.
    play_events::looks = {&SpriteManager::Show2D, &PieceLooks, &FitHint, &PieceTemplates};
    play_events::Sound.Add([](const std::string& id) { SoundManager::Play(id); });
    play_events::CellBursts.Add(&BurstCells);
    play_events::PointsFloat.Add(&FloatPoints);
    play_events::GameOverShown.Add([](int score, int best) { ShowPopup(popup_id::kGameOver, {score, best}); });
    play_events::GoldShort.Add([] { ShowPopup(popup_id::kAddProp); });
    play_events::TutorialStep.Add([] {
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ActiveTutorialClassic();
    });
    // The event brings the component that runs the routine, as these handlers have none of their
    // own.
    play_events::GameStarted.Add([](eng::Component& runner) { runner.StartRoutine(ReadJSON::Instance().GetMoneyInfo()); });
    play_events::Shake.Add([] {
        if (CrossAndroidObject* host = CrossAndroidObject::Instance()) host->deviceShock();
    });
}
