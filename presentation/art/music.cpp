// The background loop: 8 bars at 120 beats a minute (16 s) over Cmaj7 - Am7 - Fmaj7 - G6, a warm pad, a
// soft bass, a quiet mallet arpeggio and a sparse bell melody that leads back into the first bar.
#include "presentation/art/music.h"

#include "presentation/art/synth.h"

namespace art {
namespace {
using namespace synth;

constexpr float kBeat = 0.5f;
constexpr int kBeatsPerChord = 8;

struct Chord {
    float bass;
    float tones[4];
};
constexpr Chord kChords[] = {
    {48, {52, 55, 59, 64}},  // Cmaj7
    {45, {52, 55, 60, 64}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {43, {50, 55, 59, 62}},  // G6
};

struct Note {
    float beat, midi, beats;
};
constexpr Note kMelody[] = {
    {0, 76, 1.5f},  {1.5f, 79, 0.5f},  {2, 81, 2},  {4.5f, 79, 1},  {6, 76, 2},
    {8, 72, 1.5f},  {9.5f, 76, 0.5f},  {10, 79, 2}, {12.5f, 76, 1}, {14, 74, 2},
    {16, 72, 1.5f}, {17.5f, 69, 0.5f}, {18, 72, 2}, {20.5f, 76, 1}, {22, 77, 2},
    {24, 74, 1.5f}, {25.5f, 71, 0.5f}, {26, 74, 2}, {28.5f, 79, 1}, {30, 74, 2},
};

// Which chord tone each eighth note of a bar plays; the last eighth rests so the pattern breathes.
constexpr int kArpeggio[] = {0, 2, 1, 3, 2, 1, 3, -1};

}  // namespace

eng::AudioClip MakeMusic() {
    constexpr int chords = sizeof(kChords) / sizeof(kChords[0]);
    Mix mix(chords * kBeatsPerChord * kBeat, Ends::Loop);
    for (int c = 0; c < chords; ++c) {
        const Chord& chord = kChords[c];
        const float start = c * kBeatsPerChord * kBeat;
        // The pad swells in and overlaps the next chord a little; the loop carries the last into the first.
        for (const float tone : chord.tones)
            mix.Add(start - 0.1f, Voice{.pitch = Midi(tone), .length = kBeatsPerChord * kBeat + 0.5f, .attack = 0.9f,
                                        .decay = 3.5f, .gain = 0.07f, .timbre = Timbre::Pad});
        for (int beat = 0; beat < kBeatsPerChord; beat += 2)
            mix.Add(start + beat * kBeat, Voice{.pitch = Midi(chord.bass), .length = 0.95f, .attack = 0.02f, .decay = 0.45f,
                                                .gain = beat % 4 == 0 ? 0.3f : 0.22f, .timbre = Timbre::Soft});
        for (int eighth = 0; eighth < kBeatsPerChord * 2; ++eighth) {
            const int pick = kArpeggio[eighth % 8];
            if (pick < 0) continue;
            mix.Add(start + eighth * kBeat / 2, Voice{.pitch = Midi(chord.tones[pick] + 12), .length = 0.6f, .attack = 0.004f,
                                                      .decay = 0.18f, .gain = eighth % 4 == 0 ? 0.13f : 0.09f, .timbre = Timbre::Mallet});
        }
    }
    for (const Note& n : kMelody)
        mix.Add(n.beat * kBeat, Voice{.pitch = Midi(n.midi), .length = n.beats * kBeat + 0.5f, .attack = 0.006f,
                                      .decay = 0.45f, .gain = 0.14f, .timbre = Timbre::Bell, .vibrato = 0.05f});
    mix.Reverb(0.3f, 0.85f);
    return mix.Finish("music");
}

}  // namespace art
