#include "presentation/sound_manager.h"

void SoundManager::SoundPlayOneShot(const std::string& id) {
    if (!soundSource) return;
    for (const SoundClipInfor& info : soundClipInfors) {
        if (info.id != id) continue;
        if (info.audioClip) soundSource->PlayOneShot(info.audioClip);
        return;
    }
}

void SoundManager::Play(const std::string& id) {
    if (Exists() || eng::Scene::Current().FindFirst<SoundManager>())
        if (SoundManager* sounds = Instance()) sounds->SoundPlayOneShot(id);
}
