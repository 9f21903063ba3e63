/*
 * Plays registered clips by id and applies the stored mute settings to the two sources. A clip can
 * still carry a makeHeard function: Update settles one of these a frame, and a play request
 * settles its own clip first if its turn has not come. MakeHeard then clears the function, so the
 * work is not repeated.
 */
#include "presentation/sound_manager.h"

#include "core/game_manager.h"
#include "platform/log.h"

void SoundManager::Start() {
    MuteSource(false);
    MuteSource(false);
}

namespace {
// Gives a clip that kept only its length its samples, when the device will be heard; asks the device, which
// waits for it to finish opening.
void MakeHeard(SoundClipInfor& info) {
    if (!info.makeHeard) return;
    if (eng::Audio::Device().Audible()) {
        auto clip = std::make_shared<eng::AudioClip>(info.makeHeard());
        if (info.audioClip) clip->name = info.audioClip->name;
        info.audioClip = std::move(clip);
    }
    // Cleared for an unheard device too, which leaves the clip as it was.
    info.makeHeard = nullptr;
}
}  // namespace

void SoundManager::Update() {
    // MakeHeard would wait for a device still opening and stall the frame.
    if (!eng::Audio::Device().Opened()) return;
    for (SoundClipInfor& info : soundClipInfors) {
        if (!info.makeHeard) continue;
        MakeHeard(info);
        return;
    }
}

void SoundManager::SoundPlayOneShot(const std::string& id) {
    if (!soundSource) return;
    for (SoundClipInfor& info : soundClipInfors) {
        if (info.id != id) continue;
        MakeHeard(info);
        if (info.audioClip) soundSource->PlayOneShot(info.audioClip);
        return;
    }
}

void SoundManager::MuteSource(bool /*flag*/) {
    GameManager* game = GameManager::Instance();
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
