#include "presentation/art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A sine table read with linear interpolation at a 32-bit phase (a full turn is 2^32, so the phase wraps
// by itself): many millions of partial-samples go into the music, and std::sin for each would make
// start-up slow.
class SineTable {
public:
    static constexpr double kTurn = 4294967296.0;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSize));
    }
    float operator()(std::uint32_t phase) const {
        const std::uint32_t i = phase >> kFractionBits;
        const float f = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.f / (1u << kFractionBits));
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr int kBits = 12, kSize = 1 << kBits, kFractionBits = 32 - kBits;
    std::array<float, kSize + 1> table_{};
};
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// No partial above this: higher ones only make chimes shrill (and near half the rate they would alias).
constexpr float kHighest = 12000;

struct Partial {
    float ratio, amplitude, decayScale;  // decayScale shortens the fall of upper partials
};

std::vector<Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Sine: return {{1, 1, 1}};
        case Timbre::Soft: return {{1, 1, 1}, {2, 0.28f, 0.7f}, {3, 0.08f, 0.5f}};
        case Timbre::Hollow: return {{1, 1, 1}, {3, 0.16f, 0.8f}, {5, 0.05f, 0.6f}};
        case Timbre::Bell:
            return {{1, 1, 1}, {2.0f, 0.45f, 0.6f}, {2.76f, 0.32f, 0.45f}, {5.4f, 0.16f, 0.3f}, {8.93f, 0.07f, 0.2f}};
        case Timbre::Mallet: return {{1, 1, 1}, {3.93f, 0.22f, 0.25f}, {9.6f, 0.05f, 0.12f}};
        case Timbre::Pad: return {{1, 1, 1}, {1.004f, 0.8f, 1}, {2, 0.3f, 1}};
    }
    return {{1, 1, 1}};
}

// Every voice starts with a smooth rise and ends with a short cosine release into silence, so that none
// ever starts or stops with a click. Applied once to a voice's finished samples.
void ShapeEnds(std::vector<float>& v, float attack) {
    const long count = static_cast<long>(v.size());
    const long rise = std::min(count, std::max(1L, std::lround(attack * kRate)));
    const long release = std::max(1L, std::lround(std::min(0.03f, count * 0.3f / kRate) * kRate));
    for (long i = 0; i < rise; ++i) {
        const float s = std::sin(0.5f * std::numbers::pi_v<float> * i / rise);
        v[i] *= s * s;
    }
    for (long left = 0; left < std::min(release, count); ++left) {
        const float c = std::sin(0.5f * std::numbers::pi_v<float> * left / release);
        v[count - 1 - left] *= c * c;
    }
}

// The per-sample factor of an exponential fall with time constant `seconds`; 1 (a held level) for none.
float FallPerSample(float seconds) { return seconds > 0 ? std::exp(-1.f / (seconds * kRate)) : 1.f; }

float OnePoleCoefficient(float hz) { return 1.f - std::exp(-kTwoPi * hz / kRate); }

}  // namespace

float Midi(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

namespace {
thread_local bool t_lengthsOnly = false;
}  // namespace

LengthsOnly::LengthsOnly() : before_(t_lengthsOnly) { t_lengthsOnly = true; }
LengthsOnly::~LengthsOnly() { t_lengthsOnly = before_; }

Mix::Mix(float seconds, Ends ends)
    : ends_(ends), length_(static_cast<std::size_t>(std::max(seconds, 0.f) * kRate + 0.5f)) {
    if (!t_lengthsOnly) samples_.assign(length_, 0.f);
}

void Mix::Place(long start, const std::vector<float>& voice) {
    const long n = static_cast<long>(samples_.size());
    for (std::size_t i = 0; i < voice.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (at < 0 || at >= n) {
            if (ends_ == Ends::Fade) continue;
            at %= n;
            if (at < 0) at += n;
        }
        samples_[at] += voice[i];
    }
}

void Mix::Add(float at, const Voice& voice) {
    if (samples_.empty()) return;
    std::vector<float> v(static_cast<std::size_t>(std::max(0L, std::lround(voice.length * kRate))));
    const long count = static_cast<long>(v.size());
    const long attack = std::lround(voice.attack * kRate);
    const float glideStep = voice.glideTo > 0 ? std::pow(voice.glideTo / voice.pitch, 1.f / std::max<float>(count, 1)) : 1.f;
    // Vibrato as a pitch factor 2^(depth/12 * sin), close enough to 1 + depth * ln2/12 * sin for small depths.
    const float vibratoDepth = voice.vibrato * std::numbers::ln2_v<float> / 12.f;
    const auto vibratoStep = static_cast<std::uint32_t>(5.0 / kRate * SineTable::kTurn);
    const SineTable& sine = Sine();
    for (const Partial& partial : PartialsOf(voice.timbre)) {
        if (voice.pitch * partial.ratio >= kHighest) continue;
        const float fall = FallPerSample(voice.decay * partial.decayScale);
        const float amplitude = voice.gain * partial.amplitude;
        float step = static_cast<float>(voice.pitch * partial.ratio / kRate * SineTable::kTurn);
        float level = amplitude;
        const float quiet = amplitude * 1e-4f;  // a partial is dropped once it is 80 dB down
        std::uint32_t phase = 0, vibratoPhase = 0;
        if (glideStep == 1.f && vibratoDepth == 0.f) {
            // A steady pitch, the common case (the whole music): the plainest loop, checked for silence in
            // blocks rather than at every sample.
            const auto advance = static_cast<std::uint32_t>(step);
            long i = 0;
            for (; i < std::min(attack, count); ++i, phase += advance) v[i] += level * sine(phase);
            while (i < count && level > quiet) {
                for (const long end = std::min(count, i + 256); i < end; ++i, phase += advance) {
                    v[i] += level * sine(phase);
                    level *= fall;
                }
            }
            continue;
        }
        for (long i = 0; i < count && level > quiet; ++i) {
            v[i] += level * sine(phase);
            if (i >= attack) level *= fall;
            float advance = step;
            if (vibratoDepth > 0) {
                advance *= 1.f + vibratoDepth * sine(vibratoPhase);
                vibratoPhase += vibratoStep;
            }
            phase += static_cast<std::uint32_t>(advance);
            step *= glideStep;
        }
    }
    ShapeEnds(v, voice.attack);
    Place(std::lround(at * kRate), v);
}

void Mix::Add(float at, const Hiss& hiss) {
    if (samples_.empty()) return;
    std::vector<float> v(static_cast<std::size_t>(std::max(0L, std::lround(hiss.length * kRate))));
    const long attack = std::lround(hiss.attack * kRate);
    const float lowK = OnePoleCoefficient(hiss.lowpass), highK = hiss.highpass > 0 ? OnePoleCoefficient(hiss.highpass) : 0.f;
    const float fall = FallPerSample(hiss.decay);
    std::uint32_t state = hiss.seed * 2654435761u + 1;
    float first = 0, low = 0, slow = 0, level = hiss.gain;
    for (std::size_t i = 0; i < v.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.f - 1.f;
        // Two poles of low-pass, so that a dull rumble has no hiss left above it.
        first += lowK * (white - first);
        low += lowK * (first - low);
        slow += highK * (low - slow);
        v[i] = level * (low - slow);  // slow stays zero without a high-pass
        if (static_cast<long>(i) >= attack) level *= fall;
    }
    ShapeEnds(v, hiss.attack);
    Place(std::lround(at * kRate), v);
}

void Mix::Reverb(float wet, float roomSize) {
    if (samples_.empty()) return;
    // Four damped combs in parallel, then two all-passes: a plain, soft room.
    constexpr std::array<int, 4> kCombs = {1557, 1617, 1491, 1422};
    constexpr std::array<int, 2> kAllPasses = {556, 225};
    std::array<std::vector<float>, 4> comb;
    std::array<float, 4> damp{};
    std::array<std::vector<float>, 2> pass;
    for (std::size_t i = 0; i < comb.size(); ++i) comb[i].assign(kCombs[i], 0.f);
    for (std::size_t i = 0; i < pass.size(); ++i) pass[i].assign(kAllPasses[i], 0.f);
    std::array<std::size_t, 4> ci{};
    std::array<std::size_t, 2> pi{};
    const float feedback = 0.7f + 0.28f * std::clamp(roomSize, 0.f, 1.f), damping = 0.3f;

    const std::vector<float> dry = samples_;
    // A loop first runs the room through its own last seconds (longer than the room takes to die away) and
    // then through the whole clip, so the room's state at the start is what the end leaves in it; a one-shot
    // runs once into its own tail.
    const std::size_t warmUp = ends_ == Ends::Loop ? std::min(dry.size(), static_cast<std::size_t>(6 * kRate)) : 0;
    for (int round = warmUp > 0 ? 0 : 1; round < 2; ++round) {
        for (std::size_t n = round == 0 ? dry.size() - warmUp : 0; n < dry.size(); ++n) {
            const float in = dry[n] * 0.25f;
            float out = 0;
            for (std::size_t i = 0; i < comb.size(); ++i) {
                float& cell = comb[i][ci[i]];
                damp[i] = cell * (1.f - damping) + damp[i] * damping;
                out += cell;
                cell = in + damp[i] * feedback;
                if (++ci[i] == comb[i].size()) ci[i] = 0;
            }
            for (std::size_t i = 0; i < pass.size(); ++i) {
                float& cell = pass[i][pi[i]];
                const float delayed = cell;
                cell = out + delayed * 0.5f;
                out = delayed - out * 0.5f;
                if (++pi[i] == pass[i].size()) pi[i] = 0;
            }
            if (round == 1) samples_[n] = dry[n] + wet * out;
        }
    }
}

eng::AudioClip Mix::Finish(const std::string& name, float peakDb) const {
    eng::AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    clip.channels = 1;
    clip.lengthSeconds = static_cast<float>(length_) / kRate;
    if (samples_.empty()) return clip;
    std::vector<float> s = samples_;
    if (ends_ == Ends::Fade) {
        // A 2 ms rise and a 20 ms fall at the very ends, whatever the voices did.
        const std::size_t rise = std::min<std::size_t>(s.size() / 4, kRate / 500);
        const std::size_t fall = std::min<std::size_t>(s.size() / 4, kRate / 50);
        for (std::size_t i = 0; i < rise; ++i) s[i] *= static_cast<float>(i) / rise;
        for (std::size_t i = 0; i < fall; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fall;
    }
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    const float scale = peak > 0 ? std::pow(10.f, peakDb / 20.f) / peak * 32767.f : 0.f;
    clip.samples.reserve(s.size());
    for (float v : s) clip.samples.push_back(static_cast<std::int16_t>(std::clamp(std::lround(v * scale), -32767L, 32767L)));
    return clip;
}

}  // namespace art::synth
