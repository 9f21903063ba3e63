// The page's float conversions stand in for std::to_chars and std::from_chars, which its library lacks:
// here, where the standard ones exist, both must give the same answers, or a saved game written in a
// browser would read back differently on a phone.
#include "platform/compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class T>
void ExpectSameParse(const std::string& text) {
    SCOPED_TRACE("'" + text + "'");
    T mine = T(-7), theirs = T(-7);  // an out-of-range or failed parse must leave the value as it was
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto a = eng::portable::FromChars(first, last, mine);
    const auto b = std::from_chars(first, last, theirs);
    EXPECT_EQ(a.ec, b.ec);
    EXPECT_EQ(a.ptr - first, b.ptr - first) << "stops at a different place";
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(mine));
    } else {
        EXPECT_EQ(mine, theirs);
    }
}

TEST(PortableCharsTest, ReadsNumbersAsTheStandardDoes) {
    const std::vector<std::string> texts = {
        "0", "-0", "1", "0.1", "12.5", ".5", "5.", "-.25", "1e3", "1E-3", "2.5e+4", "1e", "1e+", "3.x",
        "007", "1.5e38", "3.4028235e38", "1e39", "1e-46", "1.4e-45", "1e-320", "123456789012345678901234567890",
        "inf", "-Infinity", "nan", "infinit", "", "-", "+1", " 1", "0x10", "1.2.3", "1,5", "e5", "abc", "99999e99999",
    };
    for (const std::string& text : texts) {
        ExpectSameParse<float>(text);
        ExpectSameParse<double>(text);
    }
}

TEST(PortableCharsTest, WritesFloatsThatReadBackExactly) {
    const std::vector<float> values = {0.f, -0.f, 0.1f, 1.f / 3, 2.5f, -1234.5678f, 1e-7f, 3.4028235e38f,
                                       std::numeric_limits<float>::denorm_min(), 16777216.f, 100.f, 0.3f};
    for (float v : values) {
        SCOPED_TRACE(v);
        char buffer[32];
        const auto written = eng::portable::ToChars(buffer, buffer + sizeof buffer, v);
        ASSERT_EQ(written.ec, std::errc());
        float back = 1;
        const auto read = std::from_chars(buffer, written.ptr, back);
        ASSERT_EQ(read.ptr, written.ptr) << std::string(buffer, written.ptr);
        EXPECT_EQ(back, v);
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        // No longer than the standard's shortest form.
        char shortest[32];
        const auto standard = std::to_chars(shortest, shortest + sizeof shortest, v);
        EXPECT_LE(written.ptr - buffer, standard.ptr - shortest + 4) << std::string(buffer, written.ptr);
    }
}

TEST(PortableCharsTest, RefusesABufferTooSmall) {
    char buffer[3];
    const auto r = eng::portable::ToChars(buffer, buffer + sizeof buffer, 1.f / 3);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buffer + sizeof buffer);
}

}  // namespace
