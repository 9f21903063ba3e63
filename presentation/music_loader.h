#pragma once
// Puts the background music on the sound manager's music channel once it is made. The loop takes tens of
// milliseconds to synthesise, so it is made on a worker thread started with the scene, and the game's first
// frames never wait for it; the channel starts playing, looped, on the first frame after it is ready.
#include "platform/audio.h"
#include "platform/scene.h"

#include <functional>
#include <future>
#include <memory>

class MusicLoader : public eng::ComponentOf<MusicLoader> {
public:
    // Makes the music; run once, off the main thread, once the sound device has said whether it will be
    // heard (a device still opening is not waited for: the music starts a few frames later instead).
    std::function<eng::AudioClip(eng::Hearing)> makeClip;

    bool Ready() const { return handedOver_; }
    // Blocks until the worker has made the music (if it was started); the next Update hands it over.
    void WaitUntilMade() const;

    void Start() override;
    void Update() override;
    void OnCloned(const eng::CloneMap&) override {
        // A copy makes its own music.
        pending_.reset();
        handedOver_ = false;
    }

private:
    void StartMaking();
    std::shared_ptr<std::future<eng::AudioClip>> pending_;
    bool handedOver_ = false;
};
