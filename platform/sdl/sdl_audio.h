#pragma once
// Sound through SDL_mixer: every voice is a mixer channel playing a chunk made once per clip.
#include "platform/audio.h"

#include <memory>

namespace eng::sdl {

// The mixer device, or none (with one log line) when the machine has no sound device.
std::unique_ptr<AudioDevice> OpenMixerAudio();

}  // namespace eng::sdl
