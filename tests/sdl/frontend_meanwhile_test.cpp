// What a front end's caller builds while the renderer is being made (a window's scene) must see the world
// the renderer will draw: the screen's size, a run that draws, and the very fonts the text will be drawn
// with, or every label would be laid out twice and the board's underlay made a frame late.
#include "platform/draw.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_frontend.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Seen {
    bool ran = false;
    int width = 0, height = 0;
    bool draws = false;
    eng::FontProvider* fonts = nullptr;
    std::thread::id thread;
};

TEST(FrontendMeanwhileTest, WorkDoneWhileTheRendererIsMadeSeesTheScreenAndTheFontsItWillDrawWith) {
    ASSERT_FALSE(eng::Draw::Draws()) << "no front end is open yet";
    eng::FrontendOptions options = eng::FrontendOptions::Offscreen(360, 640);
    Seen seen;
    options.whileRendererOpens = [&seen] {
        seen.ran = true;
        seen.width = eng::Screen::width();
        seen.height = eng::Screen::height();
        seen.draws = eng::Draw::Draws();
        seen.fonts = &eng::Draw::Fonts();
        seen.thread = std::this_thread::get_id();
    };
    std::unique_ptr<eng::Frontend> frontend = eng::MakeSdlFrontend(options);
    ASSERT_NE(frontend, nullptr);

    ASSERT_TRUE(seen.ran) << "the front end opened before the work was done";
    EXPECT_EQ(seen.width, 360);
    EXPECT_EQ(seen.height, 640);
    EXPECT_TRUE(seen.draws);
    EXPECT_NE(seen.thread, std::this_thread::get_id()) << "the work ran on the thread making the renderer";
    ASSERT_NE(eng::Draw::Renderer(), nullptr);
    // The same object, not just the same faces: text laid out meanwhile keeps its layout once drawn.
    EXPECT_EQ(seen.fonts, &eng::Draw::Renderer()->Fonts());

    frontend.reset();
    EXPECT_FALSE(eng::Draw::Draws());
    EXPECT_EQ(eng::Draw::Renderer(), nullptr);
}

}  // namespace
