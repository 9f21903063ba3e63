// The audio layer: the installed device, the global pause, and sources.
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/time.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    bool paused = false;
    std::vector<std::string> played;
};
AudioState& State() {
    // Kept for the whole process: a scene cleared while the process exits still stops its sources here.
    static AudioState* state = new AudioState();
    return *state;
}
// The log of clip names keeps the latest ones only: a game that plays for days must not grow with it.
constexpr std::size_t kPlayedLogKept = 256;
int PlayAudible(const AudioClipPtr& clip, float volume, bool loop) {
    std::vector<std::string>& played = State().played;
    // Trims in bulk instead of on each play: at 512 names the oldest 257 go, 255 stay and the push
    // below makes 256, so the erase runs once in 257 plays.
    if (played.size() >= 2 * kPlayedLogKept) played.erase(played.begin(), played.end() - (kPlayedLogKept - 1));
    played.push_back(clip->name);
    return State().device->Play(clip, volume, loop);
}
}  // namespace

double NullAudioDevice::Now() const {
    double now = Time::unscaledTime();
    // Time stands at pausedAt_ during a pause and omits past pauses afterwards. Paused at 10 s and
    // resumed at 14 s, the clock reads 11 at real second 15, so a voice due to end at 12 ends at
    // real second 16.
    return (paused_ ? pausedAt_ : now) - pausedTotal_;
}
void NullAudioDevice::Forget() const {
    double now = Now();
    // A looped voice ends at infinity, so only Stop removes it.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.endsAt <= now; }),
                  voices_.end());
}
int NullAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    Forget();
    double length = clip->Seconds();
    double endsAt = loop ? std::numeric_limits<double>::infinity() : Now() + length;
    // A clip played once with no samples ends at once and is given no voice.
    if (!loop && length <= 0) return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing plays.
    voices_.push_back({nextId_, endsAt, volume});
    return nextId_++;
}
void NullAudioDevice::Stop(int voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}
void NullAudioDevice::SetVoiceVolume(int voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = volume;
}
// A voice at volume 0 still counts as playing, as a muted source needs; only the -1 of a missing
// voice reads as ended.
bool NullAudioDevice::IsPlaying(int voice) const { return VoiceVolume(voice) >= 0; }
float NullAudioDevice::VoiceVolume(int voice) const {
    Forget();
    for (const Voice& v : voices_)
        if (v.id == voice) return v.volume;
    return -1;
}
void NullAudioDevice::SetPaused(bool paused) {
    // A repeated pause would move pausedAt_ forward, and a repeated resume would subtract the same
    // gap twice.
    if (paused == paused_) return;
    double now = Time::unscaledTime();
    if (paused) pausedAt_ = now;
    else pausedTotal_ += now - pausedAt_;
    paused_ = paused;
}

namespace Audio {
void InstallDevice(std::unique_ptr<AudioDevice> device) {
    AudioState& s = State();
    s.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    // The pause belongs to the layer, not the device, so a device installed during a pause starts
    // paused.
    s.device->SetPaused(s.paused);
}
AudioDevice& Device() { return *State().device; }
void SetPaused(bool paused) {
    State().paused = paused;
    State().device->SetPaused(paused);
}
bool Paused() { return State().paused; }
const std::vector<std::string>& PlayedLog() { return State().played; }
void Reset() {
    State().played.clear();
    SetPaused(false);
}
}  // namespace Audio

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ != 0) Audio::Device().SetVoiceVolume(voice_, mute_ ? 0.f : volume);
}

void AudioSource::Play() {
    // Runs before the clip check, so playing with no clip set still ends the old voice.
    Stop();
    if (!clip) return;
    // The muted path goes straight to the device and so stays out of the played log.
    voice_ = mute_ ? Audio::Device().Play(clip, 0.f, loop) : PlayAudible(clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && Audio::Device().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (mute_ || !oneShot) return;
    // The voice id is not kept, so a later Stop or SetMute on this source does not reach the
    // one-shot.
    PlayAudible(oneShot, volume * volumeScale, false);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
