// The launch's step times are logged only when asked for, one line per step in the order marked, counted
// from the first step; a launch that did not ask logs nothing, so a player's log never fills with them.
#include "platform/launch_times.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {
struct LaunchTimesTest : ::testing::Test {
    void TearDown() override {
        unsetenv("CORAL_LAUNCH_TIMES");
        unsetenv("CORAL_LAUNCHED_AT");
        eng::LaunchTimes::Use(eng::LaunchTimes::Timing::FromEnvironment);
    }
};

TEST_F(LaunchTimesTest, StepsAreLoggedOnlyWhenTheLaunchAsks) {
    struct Case {
        const char* name;
        const char* environment;  // null: the variable is not set
        eng::LaunchTimes::Timing timing;
        bool logged;
    };
    const Case cases[] = {
        {"variable unset", nullptr, eng::LaunchTimes::Timing::FromEnvironment, false},
        {"variable empty", "", eng::LaunchTimes::Timing::FromEnvironment, false},
        {"variable zero", "0", eng::LaunchTimes::Timing::FromEnvironment, false},
        {"variable one", "1", eng::LaunchTimes::Timing::FromEnvironment, true},
        {"turned off over the variable", "1", eng::LaunchTimes::Timing::Off, false},
        {"turned on without the variable", nullptr, eng::LaunchTimes::Timing::Logged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.environment) setenv("CORAL_LAUNCH_TIMES", c.environment, 1);
        else unsetenv("CORAL_LAUNCH_TIMES");
        eng::LaunchTimes::Use(c.timing);
        eng::LogCapture log;
        eng::LaunchTimes::Mark("started");
        eng::LaunchTimes::Mark("window made");
        EXPECT_EQ(log.Count("launch: "), c.logged ? 2 : 0);
        if (!c.logged) continue;
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].text, "launch: started at 0.0 ms");
        const std::string& second = log.Lines()[1].text;
        EXPECT_EQ(second.rfind("launch: window made at ", 0), 0u) << second;
        EXPECT_EQ(second.substr(second.size() - 3), " ms") << second;
    }
}

// A launcher's own start time moves the count's origin back, so the program's loading is counted; a value
// that cannot be this launch's start is refused with a line and the count starts at the first step.
TEST_F(LaunchTimesTest, ALaunchersStartTimeIsTheOriginWhenItCanBeThisLaunchs) {
    const long long nowUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    struct Case {
        const char* name;
        std::string value;
        bool taken;
    };
    const Case cases[] = {
        {"half a second ago", std::to_string(nowUs - 500'000), true},
        {"not a number", "12ab", false},
        {"in the future", std::to_string(nowUs + 10'000'000), false},
        {"an hour ago", std::to_string(nowUs - 3'600'000'000LL), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("CORAL_LAUNCHED_AT", c.value.c_str(), 1);
        eng::LaunchTimes::Use(eng::LaunchTimes::Timing::Logged);
        eng::LogCapture log;
        eng::LaunchTimes::Mark("started");
        ASSERT_FALSE(log.Lines().empty());
        const std::string& line = log.Lines().back().text;
        ASSERT_EQ(line.rfind("launch: started at ", 0), 0u) << line;
        const double ms = std::stod(line.substr(std::string("launch: started at ").size()));
        if (c.taken) {
            EXPECT_GE(ms, 500.0);
            EXPECT_LT(ms, 30'000.0);
            EXPECT_EQ(log.Count("is not this launch's start"), 0);
        } else {
            EXPECT_EQ(ms, 0.0);
            EXPECT_EQ(log.Count("is not this launch's start"), 1);
        }
    }
    unsetenv("CORAL_LAUNCHED_AT");
}

// The count starts afresh when timing is chosen again, so a second launch in one process reads from zero.
TEST_F(LaunchTimesTest, ChoosingAgainStartsTheCountAgain) {
    eng::LaunchTimes::Use(eng::LaunchTimes::Timing::Logged);
    eng::LaunchTimes::Mark("started");
    eng::LaunchTimes::Use(eng::LaunchTimes::Timing::Logged);
    eng::LogCapture log;
    eng::LaunchTimes::Mark("started again");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "launch: started again at 0.0 ms");
}
}  // namespace
