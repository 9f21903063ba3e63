#pragma once
// Audio: sources on the scene play clips once or looped; a global pause stops everything.
#include "platform/audio_clip.h"
#include "platform/scene.h"

#include <string>
#include <vector>

namespace eng {

// What the game asks of the sound device. The SDL backend plays; the headless one only records.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id (0 when nothing plays).
    virtual int Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

namespace Audio {
void InstallDevice(std::unique_ptr<AudioDevice> device);
AudioDevice& Device();
void SetPaused(bool paused);
bool Paused();
// Every clip name asked to play since the last Reset, in order (tests).
const std::vector<std::string>& PlayedLog();
void Reset();
}  // namespace Audio

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClipPtr clip;
    float volume = 1.f;
    bool loop = false;
    bool playOnAwake = false;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    void Play();   // the source's clip (looped when loop is set); replaces what the source played
    void Stop();
    bool isPlaying() const { return voice_ != 0; }
    // Plays a clip once without stopping the source's own clip. Muted sources play nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

    void Awake() override;
    void OnDisable() override;

private:
    bool mute_ = false;
    int voice_ = 0;
};

}  // namespace eng
