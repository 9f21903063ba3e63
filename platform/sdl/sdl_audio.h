#pragma once
// Sound through SDL_mixer: every voice is a mixer channel playing a chunk made once per clip.
#include "platform/audio.h"

#include <future>
#include <memory>

namespace eng::sdl {

// The mixer device, or none (with one log line) when the machine has no sound device.
std::unique_ptr<AudioDevice> OpenMixerAudio();
// The same device opened on a worker thread, started now: the mixer's library loads at once, the device
// opens once `videoStarted` says SDL's video has started (none when it failed), so that two threads never
// start SDL subsystems at once. What the device is asked first waits for the opening.
std::unique_ptr<AudioDevice> OpenMixerAudioMeanwhile(std::shared_future<bool> videoStarted);

}  // namespace eng::sdl
