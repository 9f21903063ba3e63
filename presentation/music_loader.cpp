/*
 * Runs makeClip on a worker and gives the result to the sound manager's music source. Start and
 * Update both try to launch the work, which waits for an opened audio device. A later Update takes
 * the finished clip, and handedOver_ then blocks a second run.
 */
#include "presentation/music_loader.h"

#include "platform/log.h"
#include "presentation/sound_manager.h"
#include "platform/compat.h"

#include <chrono>
#include <exception>
#include <string>

void MusicLoader::Start() { StartMaking(); }

void MusicLoader::StartMaking() {
    if (!makeClip || pending_ || handedOver_) return;
    eng::AudioDevice& device = eng::Audio::Device();
    if (!device.Opened()) return;  // asked again next frame
    const eng::Hearing hearing = device.Audible() ? eng::Hearing::Heard : eng::Hearing::Unheard;
    // makeClip is copied into the task, so the worker does not read this component's member.
    pending_ = std::make_shared<std::future<eng::AudioClip>>(eng::StartWork([make = makeClip, hearing] { return make(hearing); }));
}

void MusicLoader::WaitUntilMade() const {
    if (pending_) pending_->wait();
}

void MusicLoader::Update() {
    StartMaking();
    // A zero wait only polls, so an unfinished clip does not hold up the frame.
    if (!pending_ || pending_->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto clip = std::make_shared<eng::AudioClip>();
    try {
        *clip = pending_->get();
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("MusicLoader: the music could not be made (") + e.what() + "); the game plays without it");
    }
    // Done before the early returns below, so a failed or empty clip is not made again.
    pending_.reset();
    handedOver_ = true;
    SoundManager* sounds = SoundManager::Instance();
    eng::AudioSource* music = sounds ? sounds->musicSource.get() : nullptr;
    if (!music) {
        eng::Log::Warning("MusicLoader: no music channel to play the music on");
        return;
    }
    if (clip->Seconds() <= 0) {
        eng::Log::Warning("MusicLoader: the music came out empty; the game plays without it");
        return;
    }
    music->clip = std::move(clip);
    music->loop = true;
    // A muted channel plays silently, so switching the music on later brings it in where the loop is.
    music->Play();
}
