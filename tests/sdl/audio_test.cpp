#include "platform/audio.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>

using namespace eng;

namespace {
// The length is cut to whole samples: 0.1 s at 22050 gives 2205, and 0.05 s gives 1102. The peak
// of 8000 stays well inside the 16-bit range.
AudioClipPtr Tone(const char* name, float seconds, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
    return clip;
}

// Waits on the real clock (the mixer plays in real time) until the condition holds, at most two seconds.
template <class F>
bool Within2s(F&& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        SDL_Delay(10);
    }
    // One last look after 200 waits of 10 ms, so a condition that came true during the final wait
    // still counts.
    return condition();
}

// SDL's silent driver plays in real time without a sound card, as on a build machine.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the device is opened, since SDL reads the driver name when its audio
        // starts. It also replaces the bad name the fallback test leaves in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = sdl::OpenMixerAudio();
        ASSERT_NE(device, nullptr);
    }
    std::unique_ptr<AudioDevice> device;
};
}  // namespace

TEST_F(MixerTest, AClipPlayedOnceEndsAndALoopKeepsGoingUntilStopped) {
    int once = device->Play(Tone("place", 0.1f), 1.f, false);
    int loop = device->Play(Tone("music", 0.1f, 44100), 0.5f, true);
    ASSERT_NE(once, 0);
    ASSERT_NE(loop, 0);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(device->IsPlaying(once));
    EXPECT_TRUE(Within2s([&] { return !device->IsPlaying(once); }));
    EXPECT_TRUE(device->IsPlaying(loop));
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
}

TEST_F(MixerTest, StoppingAnEndedVoiceLeavesItsChannelsNextVoiceAlone) {
    auto clip = Tone("tick", 0.03f);
    int first = device->Play(clip, 1.f, false);
    ASSERT_TRUE(Within2s([&] { return !device->IsPlaying(first); }));
    int second = device->Play(Tone("music", 0.2f), 1.f, true);  // most likely on the freed channel
    // The old id must stay dead even if its channel now plays another voice: an id stands for one
    // playing, not for a channel.
    device->Stop(first);
    EXPECT_TRUE(device->IsPlaying(second));
}

TEST_F(MixerTest, PauseHoldsEveryVoiceIncludingNewOnes) {
    auto clip = Tone("place", 0.05f);
    device->SetPaused(true);
    int held = device->Play(clip, 1.f, false);
    // Four times the clip's 0.05 s, so a voice that ignored the pause would have ended by now.
    SDL_Delay(200);
    EXPECT_TRUE(device->IsPlaying(held));  // waits for the pause to end
    device->SetPaused(false);
    EXPECT_TRUE(Within2s([&] { return !device->IsPlaying(held); }));
    int playing = device->Play(Tone("music", 0.05f), 1.f, false);
    device->SetPaused(true);
    SDL_Delay(200);
    EXPECT_TRUE(device->IsPlaying(playing));
    device->SetPaused(false);
    EXPECT_TRUE(Within2s([&] { return !device->IsPlaying(playing); }));
}

// Does not use the fixture, whose SetUp requires a device to open.
TEST(MixerFallback, NoSoundDeviceMeansSilenceWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_EQ(sdl::OpenMixerAudio(), nullptr);
    EXPECT_EQ(log.Count("audio: no sound device"), 1);
}

// A window's sound device opens on a worker only once the launch lets it (after the first frame) or when
// it is first asked for: never by itself while the video and GL libraries load, never deadlocked by a
// question that comes first, and closed without waiting when it was never needed.
namespace {
std::shared_future<bool> VideoStarted(bool started) {
    std::promise<bool> video;
    video.set_value(started);
    return video.get_future().share();
}
}  // namespace

TEST(MixerOpenedMeanwhile, OpensOnlyOnceLetOrAskedAndNeverWhenVideoFailed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* name;
        bool videoStarted;
        bool askFirst;  // a clip played before the launch lets the device open
        bool audible;
    };
    const Case cases[] = {
        {"let open after the first frame", true, false, true},
        {"asked for before it was let open", true, true, true},
        {"video never started", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AudioDevice> device = sdl::OpenMixerAudioMeanwhile(VideoStarted(c.videoStarted));
        ASSERT_NE(device, nullptr);
        if (c.askFirst) {
            EXPECT_NE(device->Play(Tone("place", 0.05f), 1.f, false), 0);
            EXPECT_TRUE(device->Opened());
        } else {
            SDL_Delay(200);  // the worker has had time to open it, were it not waiting
            EXPECT_FALSE(device->Opened());
            sdl::LetAudioOpen(*device);
            EXPECT_TRUE(Within2s([&] { return device->Opened(); }));
        }
        EXPECT_EQ(device->Audible(), c.audible);
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

TEST(MixerOpenedMeanwhile, ADeviceNeverLetOpenNorAskedClosesAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto start = std::chrono::steady_clock::now();
    sdl::OpenMixerAudioMeanwhile(VideoStarted(true)).reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "a closed device left the sound system open";
    // Each test runs in a process of its own, where nothing else loads the mixer: loaded, it was opened.
    EXPECT_EQ(dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "a device closed before it was let open opened the mixer on its way out";
}
