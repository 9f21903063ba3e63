// The launch's step times are logged only when asked for, one line per step in the order marked, counted
// from the first step; a launch that did not ask logs nothing, so a player's log never fills with them.
#include "platform/launch_times.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
struct LaunchTimesTest : ::testing::Test {
    void TearDown() override {
        unsetenv("CORAL_LAUNCH_TIMES");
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
