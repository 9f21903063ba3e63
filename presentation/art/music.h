#pragma once
// The background music: a calm 16-second loop (reached through MakeSound("music")).
#include "platform/audio_clip.h"

namespace art {
eng::AudioClip MakeMusic();
}  // namespace art
