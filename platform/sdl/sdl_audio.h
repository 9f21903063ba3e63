#pragma once
// Sound through SDL_mixer: every voice is a mixer channel playing a chunk made once per clip.
#include "platform/audio.h"

#include <memory>

namespace eng::sdl {

// The mixer device, or none (with one log line) when the machine has no sound device.
std::unique_ptr<AudioDevice> OpenMixerAudio();
// The same device opened on a worker thread, started now: what it is asked first waits for the opening.
// Start it only once SDL's video is up, so the two threads never start SDL subsystems at once.
std::unique_ptr<AudioDevice> OpenMixerAudioMeanwhile();

}  // namespace eng::sdl
