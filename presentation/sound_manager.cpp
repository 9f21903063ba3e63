/*
 * Plays clips by id on the effects channel and applies the stored mute settings to both channels.
 * The static Play finds the manager and forwards to SoundPlayOneShot, which searches the clip list
 * in order.
 */
#include "presentation/sound_manager.h"

#include "core/game_manager.h"
#include "platform/log.h"

void SoundManager::Start() {
    MuteSource(false);
    MuteSource(false);
}

void SoundManager::SoundPlayOneShot(const std::string& id) {
    if (!soundSource) return;
    for (const SoundClipInfor& info : soundClipInfors) {
        if (info.id != id) continue;
        // A matching entry without a clip still ends the search, so a later duplicate id is not
        // tried.
        if (info.audioClip) soundSource->PlayOneShot(info.audioClip);
        return;
    }
}

void SoundManager::MuteSource(bool /*flag*/) {
    GameManager* game = GameManager::Instance();
    // Without settings to read, both channels keep their present mute state.
    if (!game) {
        eng::Log::Warning("SoundManager: no game manager to read the mute settings from");
        return;
    }
    const GameSetting& settings = game->gameSetting;
    if (soundSource) soundSource->SetMute(settings.muteSound);
    if (musicSource) musicSource->SetMute(settings.muteMusic);
}

void SoundManager::Play(const std::string& id) {
    if (Exists() || eng::Scene::Current().FindFirst<SoundManager>())
        if (SoundManager* sounds = Instance()) sounds->SoundPlayOneShot(id);
}
