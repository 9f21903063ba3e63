/*
 * Checks eng::Clock: the text form both ways, the texts Parse refuses, and which source Now reads.
 * Fixed time, source and game time outlive each call, so the last test clears and restores what it
 * sets.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {
namespace Clock = eng::Clock;

TEST(Clock, FormatAndParseRoundTrip) {
    eng::LocalDateTime t;
    ASSERT_TRUE(Clock::Parse("2024-02-29 23:59:58", t));
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.second, 58);
    EXPECT_EQ(Clock::Format(t), "2024-02-29 23:59:58");
    const eng::LocalDateTime back = Clock::FromEpoch(t.epochSeconds);
    EXPECT_EQ(Clock::Format(back), "2024-02-29 23:59:58");
    eng::LocalDateTime later;
    ASSERT_TRUE(Clock::Parse("2024-03-01 00:09:58", later));
    // Two seconds to midnight on the leap day plus 9 min 58 s on 1 March make 600.
    EXPECT_EQ(later.epochSeconds - t.epochSeconds, 600);
}

TEST(Clock, ParseRefusesAnythingElse) {
    const char* bad[] = {
        "",
        "never written",
        "2023-02-29 10:00:00",  // not a leap year
        "2024-04-31 10:00:00",
        "2024-13-01 10:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 10:60:00",
        "2024-01-01T10:00:00",
        "2024-1-01 10:00:00 ",
        "+024-01-01 10:00:00",
        "2024-01-01 10:00:0x",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        eng::LocalDateTime t;
        // No text contains 1999, so a Parse that filled the year before refusing would show.
        t.year = 1999;
        EXPECT_FALSE(Clock::Parse(text, t));
        EXPECT_EQ(t.year, 1999) << "a refused text leaves the output alone";
    }
}

TEST(Clock, FixedTimeAndGameTime) {
    eng::LocalDateTime fixed;
    ASSERT_TRUE(Clock::Parse("2030-06-15 08:00:00", fixed));
    Clock::SetFixed(fixed);
    Clock::AdvanceGameTime(100);
    // A fixed time wins over the 100 seconds just advanced.
    EXPECT_EQ(Clock::Format(Clock::Now()), "2030-06-15 08:00:00");
    Clock::ClearFixed();

    Clock::UseSource(Clock::Source::GameTime);
    const long long start = Clock::Now().epochSeconds;
    Clock::AdvanceGameTime(3600.5);
    Clock::AdvanceGameTime(-50);  // time never runs backwards
    // The half second is below the resolution of epochSeconds, and the negative step is ignored
    // instead of giving 3550.
    EXPECT_EQ(Clock::Now().epochSeconds, start + 3600);
    Clock::UseSource(Clock::Source::RealTime);
    EXPECT_LT(std::abs(Clock::Now().epochSeconds - start), 60);
}
}  // namespace
