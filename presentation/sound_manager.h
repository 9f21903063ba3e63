#pragma once
// The sound manager: clips by id, played once on the effects channel.
#include "platform/audio.h"
#include "platform/scene.h"
#include "ui/singleton_component.h"

#include <string>
#include <vector>

struct SoundClipInfor {
    std::string id;
    eng::AudioClipPtr audioClip;
    float clipVolume = 1.f;
};

class SoundManager : public SingletonComponent<SoundManager> {
public:
    std::vector<SoundClipInfor> soundClipInfors;
    eng::Ref<eng::AudioSource> musicSource;
    eng::Ref<eng::AudioSource> soundSource;

    // The first clip registered under id, once on the effects channel; an unknown id plays nothing.
    void SoundPlayOneShot(const std::string& id);
    // The same through the scene's sound manager, when the scene has one.
    static void Play(const std::string& id);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(musicSource);
        map.Remap(soundSource);
    }
};
