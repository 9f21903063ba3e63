#pragma once
// The game's sounds, synthesised at start-up: the effect clips by the ids the sound manager plays, and a
// calm background loop.
#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace art {

// "block_selected", "block_place", "block_miss", "destroy_square", "gameOver", "explosion", "Button" and
// "music" (the loop).
const std::vector<std::string>& SoundNames();

// The clip for an id: 44.1 kHz mono 16-bit, peaking 3 dB below full scale. Empty for an unknown id.
eng::AudioClip MakeSound(const std::string& id);

}  // namespace art
