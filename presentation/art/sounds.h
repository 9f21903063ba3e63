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

enum class SoundDetail {
    Samples,     // the sound itself
    LengthOnly,  // only how long it lasts, for a run that plays nothing: no samples are made
};

// The clip for an id: 44.1 kHz mono 16-bit, peaking 3 dB below full scale. Empty for an unknown id.
eng::AudioClip MakeSound(const std::string& id, SoundDetail detail = SoundDetail::Samples);

}  // namespace art
