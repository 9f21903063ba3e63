#pragma once
// The sound manager: clips by id, played once on the effects channel, and the music channel. Both channels
// follow the mute switches of the stored settings.
#include "platform/audio.h"
#include "platform/scene.h"
#include "core/singleton_component.h"

#include <functional>
#include <string>
#include <vector>

struct SoundClipInfor {
    std::string id;
    eng::AudioClipPtr audioClip;
    float clipVolume = 1.f;  // kept with the clip; the channel's volume is what plays
    // Makes the clip's samples when the scene was built before the sound device said whether it would be
    // heard: until then the clip keeps only its length. Empty once made or not needed.
    std::function<eng::AudioClip()> makeHeard = nullptr;
};

class SoundManager : public SingletonComponent<SoundManager> {
public:
    static constexpr const char* kButtonSound = "Button";

    std::vector<SoundClipInfor> soundClipInfors;
    eng::Ref<eng::AudioSource> musicSource;
    eng::Ref<eng::AudioSource> soundSource;

    void Start() override;
    // Makes one clip a frame of those still waiting for their samples, once the device has opened.
    void Update() override;

    // The first clip registered under id (exact, case-sensitive), once on the effects channel; an unknown id
    // plays nothing.
    void SoundPlayOneShot(const std::string& id);
    void ButtonClickedSound() { SoundPlayOneShot(kButtonSound); }
    // Mutes each channel as the stored settings say (muteSound, muteMusic). The flag is not read: the
    // settings are the one source of truth, so every caller gets the same result.
    void MuteSource(bool flag);

    // The same as SoundPlayOneShot through the scene's sound manager, when the scene has one.
    static void Play(const std::string& id);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(musicSource);
        map.Remap(soundSource);
    }
};
