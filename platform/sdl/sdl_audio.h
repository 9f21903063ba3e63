#pragma once
// Sound through SDL_mixer: every voice is a mixer channel playing a chunk made once per clip.
#include "platform/audio.h"

#include <future>
#include <memory>

namespace eng::sdl {

// The mixer device, or none (with one log line) when the machine has no sound device.
std::unique_ptr<AudioDevice> OpenMixerAudio();
// The same device opened on a worker thread, started now, which waits to load the mixer's library and open
// the device until LetAudioOpen (a window's launch calls it once its first frame is shown) or the device's
// first question, whichever comes first; none opens when `videoStarted` says SDL's video failed to start.
// Install it only once SDL's video has started, so that two threads never start SDL subsystems at once.
// What the device is asked waits for the opening; closing a device never let open waits for nothing.
std::unique_ptr<AudioDevice> OpenMixerAudioMeanwhile(std::shared_future<bool> videoStarted);
// Lets a device from OpenMixerAudioMeanwhile go on opening on its worker; any other device is left alone.
void LetAudioOpen(AudioDevice& device);

}  // namespace eng::sdl
