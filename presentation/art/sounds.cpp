// The effect sounds: short, soft and bright, tuned to C major like the music so they never clash with it.
#include "presentation/art/sounds.h"

#include <optional>

#include <functional>
#include <utility>

#include "presentation/art/music.h"
#include "presentation/art/synth.h"

namespace art {
namespace {
using namespace synth;

// Picking a piece up: a quick rising "bloop".
eng::AudioClip BlockSelected() {
    Mix mix(0.14f, Ends::Fade);
    mix.Add(0, Voice{.pitch = 620, .glideTo = 990, .length = 0.12f, .attack = 0.004f, .decay = 0.045f, .gain = 0.6f, .timbre = Timbre::Soft});
    mix.Add(0.012f, Voice{.pitch = 1480, .glideTo = 1980, .length = 0.08f, .attack = 0.003f, .decay = 0.025f, .gain = 0.12f});
    return mix.Finish("block_selected");
}

// Setting a piece down: a soft woody knock with a low body.
eng::AudioClip BlockPlace() {
    Mix mix(0.2f, Ends::Fade);
    mix.Add(0, Voice{.pitch = 210, .glideTo = 120, .length = 0.16f, .attack = 0.0015f, .decay = 0.04f, .gain = 0.9f});
    mix.Add(0, Voice{.pitch = Midi(72), .length = 0.1f, .attack = 0.001f, .decay = 0.025f, .gain = 0.35f, .timbre = Timbre::Mallet});
    mix.Add(0, Hiss{.length = 0.03f, .attack = 0.0005f, .decay = 0.008f, .gain = 0.5f, .lowpass = 3200, .highpass = 500, .seed = 7});
    mix.Reverb(0.08f, 0.3f);
    return mix.Finish("block_place");
}

// A piece that cannot go there: two gentle low notes falling a fourth.
eng::AudioClip BlockMiss() {
    Mix mix(0.42f, Ends::Fade);
    mix.Add(0, Voice{.pitch = Midi(63), .length = 0.15f, .attack = 0.008f, .decay = 0.12f, .gain = 0.5f, .timbre = Timbre::Hollow});
    mix.Add(0.13f, Voice{.pitch = Midi(58), .glideTo = Midi(57.6f), .length = 0.26f, .attack = 0.01f, .decay = 0.14f, .gain = 0.55f, .timbre = Timbre::Hollow});
    mix.Reverb(0.12f, 0.4f);
    return mix.Finish("block_miss");
}

// Lines cleared: a sparkling arpeggio up a C major chord over a soft shimmer.
eng::AudioClip DestroySquare() {
    Mix mix(1.0f, Ends::Fade);
    const float notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        mix.Add(i * 0.055f, Voice{.pitch = Midi(notes[i]), .length = 0.6f, .attack = 0.002f, .decay = 0.22f, .gain = 0.32f, .timbre = Timbre::Bell});
    mix.Add(0, Voice{.pitch = Midi(72), .length = 0.3f, .attack = 0.003f, .decay = 0.12f, .gain = 0.25f, .timbre = Timbre::Soft});
    mix.Add(0.02f, Hiss{.length = 0.5f, .attack = 0.03f, .decay = 0.16f, .gain = 0.1f, .lowpass = 14000, .highpass = 6000, .seed = 11});
    mix.Reverb(0.22f, 0.7f);
    return mix.Finish("destroy_square");
}

// No move left: a soft phrase stepping down to the tonic, with a quiet chord under its last note.
eng::AudioClip GameOver() {
    Mix mix(2.2f, Ends::Fade);
    const std::pair<float, float> phrase[] = {{0, 79}, {0.26f, 76}, {0.52f, 74}, {0.78f, 72}};
    for (const auto& [at, note] : phrase) {
        const bool last = note == 72;
        mix.Add(at, Voice{.pitch = Midi(note), .length = last ? 1.2f : 0.36f, .attack = 0.012f, .decay = last ? 0.5f : 0.2f,
                          .gain = 0.5f, .timbre = Timbre::Soft, .vibrato = last ? 0.12f : 0.f});
    }
    for (const float note : {48.f, 55.f, 64.f})
        mix.Add(0.78f, Voice{.pitch = Midi(note), .length = 1.3f, .attack = 0.15f, .decay = 0.6f, .gain = 0.14f, .timbre = Timbre::Pad});
    mix.Reverb(0.25f, 0.8f);
    return mix.Finish("gameOver");
}

// Two lines or more at once, or a streak of clears: a bright rising fanfare over the clearing's sparkle.
eng::AudioClip LinePraise() {
    Mix mix(1.4f, Ends::Fade);
    const float notes[] = {79, 84, 88, 91, 96};
    for (int i = 0; i < 5; ++i)
        mix.Add(0.1f + i * 0.06f, Voice{.pitch = Midi(notes[i]), .length = 0.7f, .attack = 0.003f, .decay = 0.26f, .gain = 0.3f, .timbre = Timbre::Bell});
    for (const float note : {60.f, 67.f, 72.f})
        mix.Add(0.1f, Voice{.pitch = Midi(note), .length = 0.8f, .attack = 0.02f, .decay = 0.35f, .gain = 0.16f, .timbre = Timbre::Pad});
    mix.Add(0.1f, Hiss{.length = 0.7f, .attack = 0.05f, .decay = 0.25f, .gain = 0.08f, .lowpass = 14000, .highpass = 5000, .seed = 13});
    mix.Reverb(0.25f, 0.75f);
    return mix.Finish("line_praise");
}

// The score bar is full: a round low burst, a rising chime and a shower of sparkles, all soft-edged.
eng::AudioClip Explosion() {
    Mix mix(2.0f, Ends::Fade);
    mix.Add(0, Voice{.pitch = 120, .glideTo = 45, .length = 0.55f, .attack = 0.003f, .decay = 0.16f, .gain = 0.8f});
    mix.Add(0, Hiss{.length = 0.45f, .attack = 0.002f, .decay = 0.12f, .gain = 0.5f, .lowpass = 1100, .highpass = 60, .seed = 3});
    const float rising[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        mix.Add(0.06f + i * 0.05f, Voice{.pitch = Midi(rising[i]), .length = 0.7f, .attack = 0.003f, .decay = 0.25f, .gain = 0.22f, .timbre = Timbre::Bell});
    // Sparkles on a pentatonic scale, spread with a fixed pattern so the clip is the same every time.
    const float sparkle[] = {96, 98, 100, 103, 105, 108};
    for (int i = 0; i < 14; ++i) {
        const float at = 0.18f + 0.06f * i + 0.021f * ((i * 7) % 5);
        mix.Add(at, Voice{.pitch = Midi(sparkle[(i * 5) % 6]), .length = 0.35f, .attack = 0.002f, .decay = 0.09f,
                          .gain = 0.07f + 0.02f * (i % 3), .timbre = Timbre::Bell});
    }
    mix.Add(0.1f, Hiss{.length = 1.1f, .attack = 0.1f, .decay = 0.35f, .gain = 0.07f, .lowpass = 14000, .highpass = 5000, .seed = 5});
    mix.Reverb(0.25f, 0.8f);
    return mix.Finish("explosion");
}

// A button press: a short, light tick.
eng::AudioClip Button() {
    Mix mix(0.06f, Ends::Fade);
    mix.Add(0, Voice{.pitch = 1300, .glideTo = 950, .length = 0.05f, .attack = 0.0015f, .decay = 0.012f, .gain = 0.6f, .timbre = Timbre::Soft});
    mix.Add(0, Hiss{.length = 0.015f, .attack = 0.0005f, .decay = 0.004f, .gain = 0.15f, .lowpass = 6000, .highpass = 1500, .seed = 9});
    return mix.Finish("Button");
}

const std::vector<std::pair<std::string, std::function<eng::AudioClip()>>>& Sounds() {
    static const std::vector<std::pair<std::string, std::function<eng::AudioClip()>>> sounds = {
        {"block_selected", BlockSelected}, {"block_place", BlockPlace}, {"block_miss", BlockMiss},
        {"destroy_square", DestroySquare}, {"gameOver", GameOver},      {"explosion", Explosion},
        {"Button", Button},                {"line_praise", LinePraise},     {"music", MakeMusic},
    };
    return sounds;
}

}  // namespace

const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& s : Sounds()) n.push_back(s.first);
        return n;
    }();
    return names;
}

eng::AudioClip MakeSound(const std::string& id, SoundDetail detail) {
    std::optional<synth::LengthsOnly> lengthsOnly;
    if (detail == SoundDetail::LengthOnly) lengthsOnly.emplace();
    for (const auto& [name, make] : Sounds())
        if (name == id) return make();
    return {};
}

}  // namespace art
