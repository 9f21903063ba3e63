// Text across the VM both ways: the game's UTF-8 reaches Java as the same characters, supplementary ones
// as surrogate pairs and NUL as NUL; text that is not UTF-8 never reaches Java; Java's strings come back
// as UTF-8, a lone surrogate in a form the game's own check refuses, and overlong ones cut and marked.
#include "platform/android/java_text.h"
#include "platform/utf8.h"
#include "tests/android/android_fixture.h"

namespace {

TEST_F(AndroidHostTest, GameTextReachesJavaAsTheSameCharactersAndBrokenTextIsRefusedBeforeTheCall) {
    struct Case {
        const char* what;
        std::string url;
        std::string javaCall;  // empty: refused before Java is reached
    };
    const std::vector<Case> cases = {
        {"ASCII", "https://a.example/x", R"(webPageShow("https://a.example/x"))"},
        {"two-byte characters", "https://a.example/\xC3\xBC", R"(webPageShow("https://a.example/\u00FC"))"},
        {"a supplementary character", "https://a.example/\xF0\x9F\xAA\xB8", R"(webPageShow("https://a.example/\uD83E\uDEB8"))"},
        {"an embedded NUL", std::string("a\0b", 3), R"(webPageShow("a\u0000b"))"},
        {"a stray continuation byte", "https://a.example/\x80", ""},
        {"a truncated sequence", "https://a.example/\xE2\x82", ""},
        {"the VM's own two-byte NUL", "a\xC0\x80" "b", ""},
        {"a surrogate pair written as two characters", "\xED\xA0\xBE\xED\xBA\xB8", ""},
        {"a code point past the last plane", "\xF4\x90\x80\x80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::HostReply reply = host->Call(activity, "webPageShow", {c.url});
        EXPECT_FALSE(ExceptionPending());
        if (c.javaCall.empty()) {
            EXPECT_TRUE(reply.failed);
            EXPECT_EQ(reply.error, "argument 1 is not UTF-8 text");
            EXPECT_TRUE(vm().TakeCalls().empty()) << "Java is never handed broken text";
        } else {
            EXPECT_FALSE(reply.failed) << reply.error;
            EXPECT_EQ(vm().TakeCalls(), std::vector<std::string>{c.javaCall});
        }
    }
    // The second argument is checked as well.
    EXPECT_EQ(host->Call(activity, "LogEvent", {std::string("coral_x"), std::string("\xFF")}).error,
              "argument 2 is not UTF-8 text");
}

TEST_F(AndroidHostTest, JavaResultsComeBackAsUtf8AndALoneSurrogateIsNotPassedOffAsText) {
    struct Case {
        const char* what;
        std::u16string java;
        std::string game;
        bool validUtf8;
    };
    const std::vector<Case> cases = {
        {"ASCII", u"LANG_TR", "LANG_TR", true},
        {"a two-byte and a three-byte character", u"\u00FC\u20AC", "\xC3\xBC\xE2\x82\xAC", true},
        {"a surrogate pair", Units({0xD83E, 0xDEB8}), "\xF0\x9F\xAA\xB8", true},
        {"an embedded NUL", Units({u'a', 0, u'b'}), std::string("a\0b", 3), true},
        {"a lone high surrogate", Units({u'x', 0xD83E, u'y'}), "x\xED\xA0\xBEy", false},
        {"a lone low surrogate at the end", Units({u'x', 0xDEB8}), "x\xED\xBA\xB8", false},
        {"pairs in the wrong order", Units({0xDEB8, 0xD83E}), "\xED\xBA\xB8\xED\xA0\xBE", false},
        {"text of exactly the limit", std::u16string(android_host::kMaxTextBytes, u'a'),
         std::string(android_host::kMaxTextBytes, 'a'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm().SetResult("getCountry", c.java);
        const eng::HostReply reply = host->Call(activity, "getCountry", {});
        ASSERT_FALSE(reply.failed) << reply.error;
        ASSERT_TRUE(reply.text);
        EXPECT_EQ(*reply.text, c.game);
        EXPECT_EQ(eng::Utf8::IsValid(*reply.text), c.validUtf8);
    }
}

TEST_F(AndroidHostTest, AResultPastTheLimitIsCutAtACharacterAndMarked) {
    struct Case {
        const char* what;
        std::u16string java;
        std::size_t keptBytes;
    };
    const std::size_t limit = android_host::kMaxTextBytes;
    const std::vector<Case> cases = {
        {"one unit too many", std::u16string(limit + 1, u'a'), limit},
        {"a megabyte", std::u16string(1 << 20, u'a'), limit},
        // Three bytes short of the limit, then a character of four: it is left out whole.
        {"a pair across the limit", std::u16string(limit - 3, u'a') + Units({0xD83E, 0xDEB8}) + u"b", limit - 3},
        // The transport stops reading in the middle of the pair.
        {"a pair right after the limit", std::u16string(limit, u'a') + Units({0xD83E, 0xDEB8}), limit},
        {"two-byte characters", std::u16string(limit, u'\u00FC'), limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm().SetResult("getCountry", c.java);
        const eng::HostReply reply = host->Call(activity, "getCountry", {});
        ASSERT_TRUE(reply.text) << reply.error;
        const std::string marker = "... [cut from " + std::to_string(c.java.size()) + " UTF-16 units]";
        ASSERT_GE(reply.text->size(), marker.size());
        EXPECT_EQ(reply.text->substr(reply.text->size() - marker.size()), marker);
        EXPECT_EQ(reply.text->size() - marker.size(), c.keptBytes);
        EXPECT_TRUE(eng::Utf8::IsValid(*reply.text));
    }
}

// The conversions themselves, over every character there is: each crosses to UTF-16 and back unchanged,
// and those past the first plane take a surrogate pair.
TEST(JavaText, EveryCharacterCrossesToUtf16AndBackUnchanged) {
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF && failures < 5; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string utf8;
        eng::Utf8::Append(utf8, c);
        const std::optional<std::u16string> utf16 = android_host::Utf16FromUtf8(utf8);
        const bool ok = utf16 && utf16->size() == (c < 0x10000 ? 1u : 2u) && android_host::Utf8FromUtf16(*utf16) == utf8;
        if (!ok) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c);
            ++failures;
        }
    }
}

}  // namespace
