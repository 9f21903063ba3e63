// The synthesised sounds: every id present, clean to play (no clipping, no click at either end, a sane
// length and level), each with the character it is meant to have, and a music loop without a seam.
// With CORAL_SOUND_DIR=<folder> the clips are also written there as WAV files to listen to.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "presentation/art/sounds.h"

namespace {

double PeakDb(const eng::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20.0 * std::log10(std::max(peak, 1) / 32767.0);
}

double RmsDb(const eng::AudioClip& clip, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
    return 10.0 * std::log10(std::max(sum / std::max<std::size_t>(to - from, 1), 1.0) / (32767.0 * 32767.0));
}

// Sign changes a second over a stretch: a rough but robust measure of how high a sound is.
double CrossingsPerSecond(const eng::AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
    return crossings * static_cast<double>(clip.sampleRate) / std::max<std::size_t>(to - from, 1);
}

// The loudest stretch's start, in windows of 10 ms: where the body of a sound is.
std::size_t LoudestWindow(const eng::AudioClip& clip) {
    const std::size_t w = clip.sampleRate / 100;
    std::size_t best = 0;
    double bestDb = -1e9;
    for (std::size_t at = 0; at + w <= clip.samples.size(); at += w) {
        const double db = RmsDb(clip, at, at + w);
        if (db > bestDb) bestDb = db, best = at;
    }
    return best;
}

// A step between neighbouring samples that only 1 % of the clip's steps exceed.
int LargeStep(const eng::AudioClip& clip) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) steps.push_back(std::abs(clip.samples[i] - clip.samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

void WriteWav(const eng::AudioClip& clip, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(clip.channels));
    u32(static_cast<std::uint32_t>(clip.sampleRate));
    u32(static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    u16(static_cast<std::uint16_t>(clip.channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
}

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& id : art::SoundNames()) {
            const auto start = std::chrono::steady_clock::now();
            clips_->emplace(id, art::MakeSound(id));
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::cout << "[sound] " << id << " made in " << ms << " ms\n";
        }
    }
    static const eng::AudioClip& Get(const std::string& id) { return clips_->at(id); }
    static inline std::map<std::string, eng::AudioClip>* clips_ = new std::map<std::string, eng::AudioClip>;
};

TEST_F(Sounds, EveryIdTheGamePlaysHasAClip) {
    for (const std::string id : {"block_selected", "block_place", "block_miss", "destroy_square", "gameOver", "explosion", "Button", "music"}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(std::count(art::SoundNames().begin(), art::SoundNames().end(), id), 1);
        EXPECT_EQ(Get(id).name, id);
    }
    EXPECT_TRUE(art::MakeSound("button").samples.empty());  // ids are case-sensitive
    EXPECT_TRUE(art::MakeSound("").samples.empty());
}

TEST_F(Sounds, ClipsAreCleanAndSensiblySized) {
    const std::map<std::string, std::pair<float, float>> seconds = {
        {"Button", {0.02f, 0.12f}},        {"block_selected", {0.06f, 0.3f}}, {"block_place", {0.08f, 0.4f}},
        {"block_miss", {0.15f, 0.7f}},     {"destroy_square", {0.4f, 1.5f}}, {"gameOver", {1.0f, 3.0f}},
        {"explosion", {0.8f, 2.5f}},       {"line_praise", {0.8f, 2.0f}},    {"music", {10.f, 20.f}},
    };
    for (const std::string& id : art::SoundNames()) {
        SCOPED_TRACE(id);
        const eng::AudioClip& clip = Get(id);
        EXPECT_EQ(clip.sampleRate, 44100);
        EXPECT_EQ(clip.channels, 1);
        ASSERT_TRUE(seconds.count(id)) << "no expected length";
        EXPECT_GE(clip.Seconds(), seconds.at(id).first);
        EXPECT_LE(clip.Seconds(), seconds.at(id).second);
        EXPECT_NEAR(PeakDb(clip), -3.0, 0.3);
        EXPECT_EQ(std::count_if(clip.samples.begin(), clip.samples.end(), [](std::int16_t s) { return std::abs(s) >= 32700; }), 0);
        EXPECT_GT(RmsDb(clip, 0, clip.samples.size()), -30.0) << "barely audible";
        if (id == "music") continue;  // a loop has no ends; its seam is tested below
        EXPECT_LT(std::abs(clip.samples.front()), 100);
        EXPECT_LT(std::abs(clip.samples.back()), 100);
        // Neither end clicks: the sound swells in over a couple of milliseconds and fades out over more.
        const int peak = *std::max_element(clip.samples.begin(), clip.samples.end(), [](std::int16_t a, std::int16_t b) {
            return std::abs(a) < std::abs(b);
        });
        auto loudest = [&](std::size_t from, std::size_t to) {
            int m = 0;
            for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(static_cast<int>(clip.samples[i])));
            return m;
        };
        const std::size_t ms = clip.sampleRate / 1000, n = clip.samples.size();
        EXPECT_LE(loudest(0, ms / 2), std::abs(peak) * 3 / 10);
        EXPECT_LE(loudest(n - 2 * ms, n), std::abs(peak) / 10);
    }
}

TEST_F(Sounds, EachSoundHasItsCharacter) {
    auto pitch = [](const eng::AudioClip& c) {
        const std::size_t at = LoudestWindow(c);
        return CrossingsPerSecond(c, at, std::min(c.samples.size(), at + c.sampleRate / 20));
    };
    // The "nope" is low and the pick-up bright; the chime of a clear is brighter still.
    EXPECT_LT(pitch(Get("block_miss")), pitch(Get("block_selected")) * 0.6);
    EXPECT_GT(pitch(Get("destroy_square")), pitch(Get("block_selected")));
    // The game-over phrase goes down: its opening is higher than its close.
    const eng::AudioClip& over = Get("gameOver");
    const std::size_t tenth = over.sampleRate / 10;
    EXPECT_GT(CrossingsPerSecond(over, 0, 2 * tenth), CrossingsPerSecond(over, 8 * tenth, 10 * tenth) * 1.2);
    // A placement is a short knock: most of its energy is in its first 60 ms.
    const eng::AudioClip& place = Get("block_place");
    EXPECT_GT(RmsDb(place, 0, place.sampleRate * 6 / 100), RmsDb(place, place.sampleRate * 6 / 100, place.samples.size()) + 10);
}

TEST_F(Sounds, MusicLoopsWithoutASeam) {
    const eng::AudioClip& music = Get("music");
    ASSERT_GT(music.samples.size(), 1000u);
    const std::vector<std::int16_t>& s = music.samples;
    const std::size_t n = s.size();
    // Played end to start, the wave neither jumps nor bends more sharply at the seam than it does within.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), LargeStep(music));
    int largeBend = 0;
    {
        std::vector<int> bends;
        for (std::size_t i = 2; i < n; ++i) bends.push_back(std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
        std::nth_element(bends.begin(), bends.begin() + bends.size() * 99 / 100, bends.end());
        largeBend = bends[bends.size() * 99 / 100];
    }
    EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), largeBend);
    EXPECT_LE(std::abs(s[1] - 2 * s[0] + s[n - 1]), largeBend);
}

TEST_F(Sounds, SameClipEveryTime) {
    for (const std::string& id : art::SoundNames()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(art::MakeSound(id).samples == Get(id).samples);
    }
}

TEST_F(Sounds, WavFilesWhenAsked) {
    const char* dir = std::getenv("CORAL_SOUND_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "set CORAL_SOUND_DIR to a folder to get WAV files";
    for (const std::string& id : art::SoundNames()) WriteWav(Get(id), std::string(dir) + "/" + id + ".wav");
}

}  // namespace
