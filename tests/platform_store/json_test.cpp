/*
 * Pins down what eng::ParseJson refuses, with which reason, and the exact text eng::DumpJson
 * writes. Size and nesting limits are tried at their defaults and with limits passed by the
 * caller.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

namespace {

// Closes what it opens, so Nested(65) is well-formed and only its depth can get it refused;
// Nested(2) is "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, RefusesHostileTextWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"100000 open brackets", std::string(100000, '['), "nesting"},
        {"deep objects", std::string(5000, '{'), "nesting"},
        {"one past the depth limit", Nested(65), "nesting"},
        {"megabytes of string", "\"" + std::string(5 * 1024 * 1024, 'a') + "\"", "larger than the limit"},
        {"truncated", R"({"a":[1,2,)", "invalid JSON"},
        {"not JSON", "DataInGame", "invalid JSON"},
        {"empty", "", "invalid JSON"},
        {"invalid UTF-8", "\"\xff\xfe\xc3\"", "invalid JSON"},
        {"lone surrogate escape", R"("\ud800")", "invalid JSON"},
        {"trailing garbage", "[1] x", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(eng::ParseJson(c.text, &error).has_value());
        // The unclosed brackets must be reported as nesting, not as invalid JSON, so the depth
        // limit has to trip before the end of the text is reached.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Json, AcceptsTextWithinTheLimits) {
    EXPECT_TRUE(eng::ParseJson(Nested(64)).has_value());
    // Brackets inside strings are text, not nesting.
    const std::string inString = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    auto parsed = eng::ParseJson(inString);
    ASSERT_TRUE(parsed.has_value());
    // 1000 brackets, one quote unescaped from two characters, and 1000 braces.
    EXPECT_EQ((*parsed)[0].get<std::string>().size(), 2001u);
    // The text is 5 bytes long, one over the limit.
    EXPECT_FALSE(eng::ParseJson("[1,2]", nullptr, {.maxBytes = 4}).has_value());
    EXPECT_TRUE(eng::ParseJson("[[1]]", nullptr, {.maxDepth = 2}).has_value());
    EXPECT_FALSE(eng::ParseJson("[[[1]]]", nullptr, {.maxDepth = 2}).has_value());
}

TEST(Json, DumpIsCompactInFieldOrderAndSurvivesBadUtf8) {
    eng::Json j;
    j["zeta"] = 1;
    j["alpha"] = eng::Json::array({true, "x"});
    j["mid"] = "a/b\"c";
    EXPECT_EQ(eng::DumpJson(j), R"({"zeta":1,"alpha":[true,"x"],"mid":"a/b\"c"})");
    const eng::Json bad = std::string("ok\xff");
    // The stray byte comes out as U+FFFD, which is EF BF BD in UTF-8, instead of making the dump
    // fail.
    EXPECT_EQ(eng::DumpJson(bad), "\"ok\xEF\xBF\xBD\"");
}
}  // namespace
