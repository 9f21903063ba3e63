#include "scene/scene.h"

#include "core/game_manager.h"
#include "host/cross_android_object.h"
#include "presentation/video_notice.h"
#include "presentation/ui_wait.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "modes/booster_manager.h"
#include "modes/tutorial_manager.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "presentation/effect_manager.h"
#include "presentation/prefabs_manager.h"
#include "presentation/sprite_manager.h"
#include "scene/core_scene.h"
#include "scene/booster_content.h"
#include "scene/presentation_content.h"
#include "scene/endgame_content.h"
#include "scene/reward_content.h"
#include "scene/screens_content.h"
#include "scene/time_mode_content.h"
#include "scene/tutorial_content.h"
#include "scene/wallet_content.h"
#include "scene/startup_content.h"
#include "scene/play_event_links.h"
#include "startup/loading.h"


void BuildScene() {
    LinkPlayEvents();
    eng::GameObject* root = eng::CreateObject("Game");
    eng::GameObject* cameraObject = eng::CreateObject("Main Camera", root);
    cameraObject->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<eng::Camera>();

    eng::CreateObject("GameManager", root)->AddComponent<GameManager>();
    eng::CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
    eng::CreateObject("PieceManager", root)->AddComponent<PieceManager>();
    eng::CreateObject("SpriteManager", root)->AddComponent<SpriteManager>();
    eng::CreateObject("PrefabsManager", root)->AddComponent<PrefabsManager>();
    eng::CreateObject("EffectManager", root)->AddComponent<EffectManager>();
    eng::CreateObject("TutorialManager", root)->AddComponent<TutorialManager>();
    eng::CreateObject("BoosterManager", root)->AddComponent<BoosterManager>();
    BuildSoundContent(root);

    eng::GameObject* canvas = eng::CreateObject("Canvas", root);
    auto* hudCanvas = canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>();
    BuildCameraContent(cameraObject, hudCanvas);

    BuildBoardContent(root);
    BuildPieceTemplates(root);
    BuildEffectContent(PrefabsManager::Instance()->gameObject());
    BuildTrayContent(root);
    // The menu screen, shown first, starts play on the 10×10 board; the HUD lives on the game screen.
    BoardContainer* board = PlayingManager::Instance()->boardClassic10x10.get();
    ScreensContent screens = BuildScreensContent(canvas, board ? board->gameObject() : nullptr);
    eng::GameObject* hud = BuildHudContent(screens.gameScreen);
    // Both start before the menu's first game: the score bar registers as the game mode in its start step.
    BuildTimeModeContent(root, screens.gameScreen);
    BuildBoosterContent(root, hud);
    BuildTutorialContent(root);
    BuildEndgameContent(root, screens);
    BuildRewardContent(screens.popupRoot, screens.gameScreen);
    BuildWalletContent(screens);

    auto* bridge = eng::CreateObject("CrossAndroidObject", root)->AddComponent<CrossAndroidObject>();
    bridge->UIWait = screens.wait;
    bridge->noVideoNotice = screens.videoNotice;
    // Over everything, from the first frame until the launch is decided.
    bridge->Loading = static_cast<HostLoadingScreen*>(BuildLoadingContent(root));
}

void OnFocusChanged(bool focused) {
    // The same pause as the host's, so that a window in the background and a phone's pause are one state.
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) {
        bridge->gamePause(focused ? "1" : "0");
    } else {
        if (!focused)
            if (PlayingManager* playing = PlayingManager::Instance()) playing->FinishPendingClearings();
        eng::Time::SetTimeScale(focused ? 1.f : 0.f);
        eng::Audio::SetPaused(!focused);
    }
    // A game sent to the background may never come back: fold the store's log into its file now.
    if (!focused) eng::Prefs::Get().Checkpoint();
}
