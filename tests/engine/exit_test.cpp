// What is still in the scene when the process exits is torn down with it, in whatever order the run made
// the engine's process-wide state.
#include "platform/audio.h"
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The fuzzers clear their scene from an exit handler. A source still playing then stops, and it stops
// through the audio state, which was made after the handler was registered and so was destroyed before it
// ran: a use after free. The audio state now lasts to the very end of the process.
TEST(ExitTest, ASourceStillPlayingWhenAnExitHandlerClearsTheSceneStopsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, so the audio state is made in it
    EXPECT_EXIT(
        {
            // As in the fuzzers: the scene is built, then the handler registered, then sound made.
            eng::GameObject* speaker = eng::CreateObject("Speaker");
            std::atexit([] { eng::Scene::Current().Clear(); });
            auto* source = speaker->AddComponent<eng::AudioSource>();
            auto clip = std::make_shared<eng::AudioClip>();
            clip->name = "loop";
            clip->samples.assign(4410, 0);
            source->clip = clip;
            source->loop = true;
            source->Play();
            std::exit(source->isPlaying() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
