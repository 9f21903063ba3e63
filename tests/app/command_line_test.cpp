#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, AcceptsEveryOptionWithItsValue) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--seed", "7", "--size",
                               "720x1280", "--host", "sim", "--autoplay", "--script", "s.txt", "--screenshot",
                               "out.png", "--bench", "--dump-state", "--dump-pieces", "--dump-prefs", "--safe-area", "10,130,0,60"});
    ASSERT_TRUE(r.options) << r.error;
    const CommandLine& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.host, CommandLine::HostKind::Simulator);
    EXPECT_TRUE(o.autoplay && o.bench && o.dumpState && o.dumpPieces && o.dumpPrefs);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotFile, "out.png");
    EXPECT_EQ(o.safeInsets.left, 10);
    EXPECT_EQ(o.safeInsets.top, 130);
    EXPECT_EQ(o.safeInsets.right, 0);
    EXPECT_EQ(o.safeInsets.bottom, 60);
}

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->frames);
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 2340);
    EXPECT_EQ(r.options->host, CommandLine::HostKind::None);
}

TEST(CommandLineTest, BadValuesNameTheirOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "100000x2"}, "--size"},
        {{"--host", "android"}, "--host"},
        {{"--screenshot", "shot.jpg"}, "--screenshot"},
        {{"--data-dir"}, "--data-dir"},
        {{"--wat"}, "--wat"},
        {{"--headless", "--safe-area", "0,130,0"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,130,0,60,5"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,-1,0,60"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,1300,0,60"}, "--safe-area"},
        {{"--safe-area", "0,130,0,60"}, "--safe-area"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
