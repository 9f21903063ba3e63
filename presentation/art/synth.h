#pragma once
// A small additive synthesiser for the game's sounds: voices made of a few partials with smooth envelopes,
// filtered noise, a soft room reverb, and the finishing steps that turn a mix into a clip.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace art::synth {

constexpr int kRate = 44100;

// The pitch of a MIDI note number (69 = A4 = 440 Hz).
float Midi(float note);

enum class Timbre {
    Sine,
    Soft,     // sine with a little second and third harmonic: round and warm
    Hollow,   // odd harmonics, like a soft triangle: a gentle "nope"
    Bell,     // inharmonic partials dying at different rates: chimes and sparkles
    Mallet,   // marimba-like: a woody fundamental with short bright overtones
    Pad,      // a few harmonics and a detuned twin: a slow, wide chord tone
};

struct Voice {
    float pitch = 440;     // Hz at the start
    float glideTo = 0;     // Hz at the end (exponential glide); 0 keeps the pitch
    float length = 0.2f;   // seconds until silence, release included
    float attack = 0.005f; // seconds of rise
    float decay = 0;       // time constant of the exponential fall after the attack; 0 holds the level
    float gain = 0.5f;
    Timbre timbre = Timbre::Sine;
    float vibrato = 0;     // depth in semitones, at 5 Hz
};

struct Hiss {
    float length = 0.1f;
    float attack = 0.001f;
    float decay = 0.05f;
    float gain = 0.3f;
    float lowpass = 8000;  // Hz, two poles
    float highpass = 0;    // Hz, one pole; 0 for none
    std::uint32_t seed = 1;
};

enum class Ends {
    Fade,  // a one-shot: starts and ends in silence
    Loop,  // a loop: what runs past the end comes back in at the start, so the seam cannot be heard
};

// While one lives on a thread, the mixes made there keep only their length: no voice is rendered and the
// finished clip has no samples (for runs that play no sound).
class LengthsOnly {
public:
    LengthsOnly();
    ~LengthsOnly();
    LengthsOnly(const LengthsOnly&) = delete;
    LengthsOnly& operator=(const LengthsOnly&) = delete;

private:
    bool before_;
};

class Mix {
public:
    Mix(float seconds, Ends ends);
    void Add(float at, const Voice& voice);
    void Add(float at, const Hiss& hiss);
    // A soft room: `wet` of the reverberated sound is added to the dry one.
    void Reverb(float wet, float roomSize = 0.8f);
    // The finished clip: ends smoothed (one-shots), peak set to `peakDb` below full scale, 16-bit mono.
    eng::AudioClip Finish(const std::string& name, float peakDb = -3.f) const;

private:
    // Adds a finished voice from sample `start` on: wrapped round in a loop, cut off outside a one-shot.
    void Place(long start, const std::vector<float>& voice);

    Ends ends_;
    std::size_t length_ = 0;  // in samples
    std::vector<float> samples_;  // empty while lengths only are made
};

}  // namespace art::synth
