#pragma once
// A sound in memory: mono or stereo signed 16-bit samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved when stereo
    // A clip made for a run that plays no sound keeps only its length, so that it still lasts as long.
    float lengthSeconds = 0;
    float Seconds() const {
        if (samples.empty()) return lengthSeconds;
        return channels > 0 && sampleRate > 0 ? static_cast<float>(samples.size()) / channels / sampleRate : 0.f;
    }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
