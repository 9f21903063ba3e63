#pragma once
// Audio: sources on the scene play clips once or looped; a global pause stops everything.
#include "platform/audio_clip.h"
#include "platform/scene.h"

#include <memory>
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
    // Whether the voice still sounds (a clip played once ends by itself; a stopped voice has ended).
    virtual bool IsPlaying(int voice) const = 0;
    // Pausing holds every voice, including those started while paused, until resumed.
    virtual void SetPaused(bool paused) = 0;
    // Whether what it plays can be heard; a device that cannot hear needs only how long each clip lasts.
    virtual bool Audible() const { return true; }
    // Whether the device has finished opening, so that asking it anything answers at once. A device opened
    // alongside the window is not, for its first tenth of a second.
    virtual bool Opened() const { return true; }
};

// Whether the clips being made will be heard, which decides whether their samples are made at all.
enum class Hearing { Heard, Unheard };

// The device of a run without sound: it plays nothing, and keeps track of its voices on the real-time
// clock so that a clip played once ends when it would have ended (a pause holds it).
class NullAudioDevice final : public AudioDevice {
public:
    int Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetPaused(bool paused) override;
    bool Audible() const override { return false; }
    float VoiceVolume(int voice) const;  // -1 when the voice has ended

private:
    struct Voice {
        int id;
        double endsAt;  // on the unpaused real-time clock; infinite when looped
        float volume;
    };
    double Now() const;
    void Forget() const;
    mutable std::vector<Voice> voices_;
    int nextId_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0, pausedTotal_ = 0;
};

namespace Audio {
// The device of the run; none installs a fresh null device (the default).
void InstallDevice(std::unique_ptr<AudioDevice> device);
AudioDevice& Device();
void SetPaused(bool paused);
bool Paused();
// The clip names sent to the device to be heard since the last Reset, in order (muted sources send
// nothing): at least the latest 256, never more than 512. For tests.
const std::vector<std::string>& PlayedLog();
// Clears the log and resumes from a pause; the device stays.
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
    // The source's clip (looped when loop is set); replaces what the source played. A muted source plays
    // its clip silently, so that unmuting brings back a looped clip where it is.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays a clip once without stopping the source's own clip. Muted sources play nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

    void Awake() override;
    void OnDisable() override;

private:
    bool mute_ = false;
    int voice_ = 0;
};

}  // namespace eng
