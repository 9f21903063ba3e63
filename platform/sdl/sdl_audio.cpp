#include "platform/sdl/sdl_audio.h"

#include "platform/log.h"
#include "platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng::sdl {
namespace {
constexpr int kChannels = 24;

// SDL_mixer's functions, from the library opened when the first sound device is: a run without sound
// never loads it.
struct MixerFunctions {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    bool complete = false;
    std::string error;  // why they are not complete
};

// The mixer's functions; not complete when its library is missing (the game then plays silently).
const MixerFunctions& Mixer() {
    static const MixerFunctions functions = [] {
        static LazyLibrary library("libSDL2_mixer-2.0.so.0", "the game plays without sound");
        MixerFunctions f;
        f.complete = library.Bind(f.OpenAudio, "Mix_OpenAudio") && library.Bind(f.QuerySpec, "Mix_QuerySpec") &&
                     library.Bind(f.CloseAudio, "Mix_CloseAudio") && library.Bind(f.AllocateChannels, "Mix_AllocateChannels") &&
                     library.Bind(f.QuickLoad_RAW, "Mix_QuickLoad_RAW") && library.Bind(f.FreeChunk, "Mix_FreeChunk") &&
                     library.Bind(f.PlayChannel, "Mix_PlayChannel") && library.Bind(f.HaltChannel, "Mix_HaltChannel") &&
                     library.Bind(f.Volume, "Mix_Volume") && library.Bind(f.Playing, "Mix_Playing") &&
                     library.Bind(f.Pause, "Mix_Pause") && library.Bind(f.Resume, "Mix_Resume");
        if (!f.complete) f.error = "audio: " + library.Error();
        return f;
    }();
    return functions;
}

// The clamp comes first, then 0.5 makes the cast round to nearest: with MIX_MAX_VOLUME at 128, a
// volume of 0.3 gives 38.4 + 0.5, so 38.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

class MixerAudio final : public AudioDevice {
public:
    MixerAudio(const MixerFunctions& mix, int frequency, Uint16 format, int channels)
        : mix_(mix), frequency_(frequency), format_(format), channels_(channels) {
        mix_.AllocateChannels(kChannels);
        voiceOnChannel_.assign(kChannels, 0);
    }
    ~MixerAudio() override {
        mix_.HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) mix_.FreeChunk(chunk.chunk);
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClipPtr& clip, float volume, bool loop) override {
        if (!clip || clip->samples.empty()) return 0;
        int id = nextId_++;
        // While paused, a voice waits to start until the pause ends, so that nothing leaks out meanwhile.
        if (paused_) pending_.push_back({id, clip, volume, loop});
        else Start(id, clip, volume, loop);
        return id;
    }
    void Stop(int voice) override {
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == voice; }),
                       pending_.end());
        int channel = ChannelOf(voice);
        if (channel >= 0) {
            mix_.HaltChannel(channel);
            voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
        }
    }
    void SetVoiceVolume(int voice, float volume) override {
        for (Pending& p : pending_)
            if (p.id == voice) p.volume = volume;
        int channel = ChannelOf(voice);
        if (channel >= 0) mix_.Volume(channel, MixVolume(volume));
    }
    bool IsPlaying(int voice) const override {
        for (const Pending& p : pending_)
            if (p.id == voice) return true;
        int channel = ChannelOf(voice);
        return channel >= 0 && mix_.Playing(channel) != 0;  // a paused channel still counts
    }
    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) {
            mix_.Pause(-1);
            return;
        }
        mix_.Resume(-1);
        std::vector<Pending> waiting;
        waiting.swap(pending_);
        for (const Pending& p : waiting) Start(p.id, p.clip, p.volume, p.loop);
    }

private:
    struct Pending {
        int id;
        AudioClipPtr clip;
        float volume;
        bool loop;
    };
    struct Chunk {
        AudioClipPtr clip;  // kept so that the chunk's samples can never outlive their clip's entry
        std::vector<Uint8> samples;
        Mix_Chunk* chunk;
    };

    int ChannelOf(int voice) const {
        // Unused entries hold 0, so looking up voice 0 would match an idle channel.
        if (voice == 0) return -1;
        auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
        return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
    }

    void Start(int id, const AudioClipPtr& clip, float volume, bool loop) {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return;
        int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            if (!warnedBusy_) Log::Warning("audio: every channel is busy; a sound was dropped");
            warnedBusy_ = true;
            return;
        }
        mix_.Volume(channel, MixVolume(volume));
        voiceOnChannel_[static_cast<std::size_t>(channel)] = id;
    }

    // The clip's samples in the device's format, made once.
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) return it->second.chunk;
        if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0) {
            Log::Warning("audio: clip \"" + clip->name + "\" has an unusable format");
            return nullptr;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                              static_cast<Uint8>(channels_), frequency_) < 0) {
            Log::Warning("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
            return nullptr;
        }
        Chunk entry{clip, {}, nullptr};
        std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
        cvt.len = static_cast<int>(bytes);
        entry.samples.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.samples.data(), clip->samples.data(), bytes);
        if (cvt.needed) {
            cvt.buf = entry.samples.data();
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Warning("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
                return nullptr;
            }
            entry.samples.resize(static_cast<std::size_t>(cvt.len_cvt));
        }
        entry.chunk = mix_.QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size()));
        if (!entry.chunk) return nullptr;
        Mix_Chunk* chunk = entry.chunk;
        chunks_.emplace(clip.get(), std::move(entry));
        return chunk;
    }

    const MixerFunctions& mix_;
    int frequency_;
    Uint16 format_;
    int channels_;
    bool paused_ = false;
    bool warnedBusy_ = false;
    int nextId_ = 1;
    std::vector<int> voiceOnChannel_;
    std::vector<Pending> pending_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
};

// The mixer device, or none and the line to log. Writes no log line itself, so it may run on a worker.
struct MixerOpening {
    std::unique_ptr<AudioDevice> device;
    std::string note;
};
MixerOpening OpenMixer() {
    const MixerFunctions& mix = Mixer();
    if (!mix.complete) return {nullptr, mix.error};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {nullptr, std::string("audio: no sound device (") + SDL_GetError() + "), playing silently"};
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        MixerOpening none{nullptr, std::string("audio: no sound device (") + Mix_GetError() + "), playing silently"};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    mix.QuerySpec(&frequency, &format, &channels);
    return {std::make_unique<MixerAudio>(mix, frequency, format, channels), {}};
}

// The mixer opened on a worker thread: opening a sound device can take a tenth of a second (a sound server
// that never answers), and loading the mixer's libraries beside SDL's own loading of the video and GL
// libraries slows both, so the worker waits until the launch lets it go on (its first frame is shown) or
// the device is first asked for, whichever comes first; a question asked before then opens the device at
// once on the asking thread. A question waits for the opening; a pause set before it is kept until then.
// The worker is an SDL thread, so SDL frees what it keeps for the thread (its error text) when it ends.
class AudioOpenedMeanwhile final : public AudioDevice {
public:
    explicit AudioOpenedMeanwhile(std::shared_future<bool> videoStarted) {
        job_.videoStarted = std::move(videoStarted);
        job_.mayGoOn = job_.goOn.get_future();
        opening_ = job_.result.get_future();
        thread_ = SDL_CreateThread(Open, "audio opening", &job_);
    }
    ~AudioOpenedMeanwhile() override {
        device_.reset();
        // A worker still waiting ends without opening anything: a run that closes before its first frame
        // (no display, a window that could not be made) never starts the sound system only to stop it.
        job_.taken.store(true);
        LetOpen();
        if (thread_) SDL_WaitThread(thread_, nullptr);
    }

    void LetOpen() const {
        std::call_once(job_.let, [this] { job_.goOn.set_value(); });
    }

    int Play(const AudioClipPtr& clip, float volume, bool loop) override { return Device().Play(clip, volume, loop); }
    void Stop(int voice) override { Device().Stop(voice); }
    void SetVoiceVolume(int voice, float volume) override { Device().SetVoiceVolume(voice, volume); }
    bool IsPlaying(int voice) const override { return Device().IsPlaying(voice); }
    void SetPaused(bool paused) override {
        if (device_) device_->SetPaused(paused);
        else paused_ = paused;
    }
    bool Audible() const override { return Device().Audible(); }
    bool Opened() const override { return device_ || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

private:
    struct Job {
        std::shared_future<bool> videoStarted;
        std::once_flag let;
        std::promise<void> goOn;
        std::future<void> mayGoOn;
        std::atomic<bool> taken{false};  // the worker or an early question opens the device, never both
        std::promise<MixerOpening> result;
    };
    // No sound device is opened for a run whose video did not start.
    static void OpenFor(Job& j) { j.result.set_value(j.videoStarted.get() ? OpenMixer() : MixerOpening{}); }
    static int Open(void* job) {
        Job& j = *static_cast<Job*>(job);
        j.mayGoOn.wait();
        if (!j.taken.exchange(true)) OpenFor(j);
        return 0;
    }

    AudioDevice& Device() const {
        if (!device_) {
            // Asked before the launch let the worker go on (or with no worker at all): opened here, SDL's
            // video having started by now, since the device is installed only after it.
            if (!job_.taken.exchange(true)) OpenFor(job_);
            LetOpen();
            MixerOpening opened = opening_.get();
            if (thread_) SDL_WaitThread(thread_, nullptr);
            thread_ = nullptr;
            if (!opened.note.empty()) Log::Info(opened.note);
            device_ = opened.device ? std::move(opened.device) : std::make_unique<NullAudioDevice>();
            device_->SetPaused(paused_);
        }
        return *device_;
    }
    mutable Job job_;
    mutable std::future<MixerOpening> opening_;  // an opened device never asked for closes with it
    mutable SDL_Thread* thread_ = nullptr;
    mutable std::unique_ptr<AudioDevice> device_;
    bool paused_ = false;
};
}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudio() {
    MixerOpening opened = OpenMixer();
    if (!opened.note.empty()) Log::Info(opened.note);
    return std::move(opened.device);
}

std::unique_ptr<AudioDevice> OpenMixerAudioMeanwhile(std::shared_future<bool> videoStarted) {
    return std::make_unique<AudioOpenedMeanwhile>(std::move(videoStarted));
}

void LetAudioOpen(AudioDevice& device) {
    if (auto* meanwhile = dynamic_cast<AudioOpenedMeanwhile*>(&device)) meanwhile->LetOpen();
}

}  // namespace eng::sdl
