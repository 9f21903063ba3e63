/*
 * Checks the Arabic shaper by exact output, code point by code point. The input is in reading
 * order. The expected text is in drawing order from left to right, with letters replaced by the
 * glyph forms that fit their neighbours. Further tests pin the default options and the handling of
 * broken UTF-8, which has to yield replacement characters and a single log line per call.
 */
#include "i18n/arabic_shaper.h"
#include "platform/log.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lets the cases be written as code points, which keeps marks and joiners visible in the source
// and avoids editors reordering the text.
std::string U(std::u32string_view codePoints) { return eng::Utf8::Encode(codePoints); }

struct ShapeCase {
    const char* name;
    std::u32string input;
    Diacritics diacritics;
    Digits digits;
    std::u32string expected;  // display order, left to right
};

TEST(ArabicShaper, ShapesJoinsAndOrdersForLeftToRightDrawing) {
    constexpr auto Remove = Diacritics::Remove;
    constexpr auto Keep = Diacritics::Keep;
    constexpr auto Eastern = Digits::Eastern;
    constexpr auto Western = Digits::Western;
    // Two cases are worth tracing. In "brackets mirror", reversing the line puts the closing
    // bracket first and mirroring turns it into an opening one, so the output starts with "(" just
    // as the input does. In "marks kept follow their letter", beh, fatha, alef, beh reverses to
    // beh, alef, beh, fatha: the mark moves with its letter and still comes after it.
    const ShapeCase cases[] = {
        // seen initial, lam-alef final ligature, meem isolated; reversed
        {"salaam with lam-alef", U"\u0633\u0644\u0627\u0645", Remove, Eastern, U"\uFEE1\uFEFC\uFEB3"},
        {"lone lam-alef", U"\u0644\u0627", Remove, Eastern, U"\uFEFB"},
        {"lam-alef hamza above", U"\u0644\u0623", Remove, Eastern, U"\uFEF7"},
        {"lam-alef hamza below after beh", U"\u0628\u0644\u0625", Remove, Eastern, U"\uFEFA\uFE91"},
        {"lam-alef madda after beh", U"\u0628\u0644\u0622", Remove, Eastern, U"\uFEF6\uFE91"},
        // pe initial, che medial, zhe final, gaf isolated
        {"Persian letters", U"\u067E\u0686\u0698 \u06AF", Remove, Eastern, U"\uFB92 \uFB8B\uFB7D\uFB58"},
        // keheh initial, reh final, farsi yeh initial, noon ghunna final
        {"Urdu letters", U"\u06A9\u0631\u06CC\u06BA", Remove, Eastern, U"\uFB9F\uFBFE\uFEAE\uFB90"},
        {"heh goal and yeh barree", U"\u06C1\u06D2", Remove, Eastern, U"\uFBAF\uFBA8"},
        // The number and the Latin word keep their own order; the line reads right to left.
        {"digits and Latin, Western", U"\u0639\u0627\u0645 2024 Coral", Remove, Western,
         U"Coral 2024 \uFEE1\uFE8E\uFECB"},
        {"digits become Eastern by default", U"\u0639\u0627\u0645 2024 Coral", Remove, Eastern,
         U"Coral \u0662\u0660\u0662\u0664 \uFEE1\uFE8E\uFECB"},
        {"Western digits kept on request", U"\u0641\u064A 12", Keep, Western, U"12 \uFEF2\uFED3"},
        // The question mark that ends the sentence shows at its left end.
        {"closing question mark", U"\u0646\u0639\u0645?", Remove, Eastern, U"?\uFEE2\uFECC\uFEE7"},
        {"brackets mirror", U"(\u0633\u0644\u0627\u0645)", Remove, Eastern, U"(\uFEE1\uFEFC\uFEB3)"},
        {"marks removed by default", U"\u0628\u064E\u0627\u0628", Remove, Eastern, U"\uFE8F\uFE8E\uFE91"},
        {"marks kept follow their letter", U"\u0628\u064E\u0627\u0628", Keep, Western, U"\uFE8F\uFE8E\uFE91\u064E"},
        {"kept mark on lam does not break the ligature", U"\u0644\u064E\u0627", Keep, Western, U"\uFEFB\u064E"},
        {"zero-width joiner steers then goes", U"\u0628\u200D", Remove, Eastern, U"\uFE91"},
        {"lines keep their top-to-bottom order", U"\u0633\u0644\u0627\u0645\n\u0639\u0627\u0645", Remove, Eastern,
         U"\uFEE1\uFEFC\uFEB3\n\uFEE1\uFE8E\uFECB"},
        {"empty line between lines", U"\u0644\u0627\n\n\u0644\u0627", Remove, Eastern, U"\uFEFB\n\n\uFEFB"},
        {"empty text", U"", Remove, Eastern, U""},
        {"Latin only", U"OK 7", Remove, Western, U"OK 7"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeArabic(U(c.input), c.diacritics, c.digits), U(c.expected));
    }
}

TEST(ArabicShaper, PlainFormUsesTheDefaultOptions) {
    const std::string text = U(U"\u0641\u064E\u064A 30");
    EXPECT_EQ(ShapeArabic(text), ShapeArabic(text, Diacritics::Remove, Digits::Eastern));
    // The fatha is dropped and 30 becomes U+0663 U+0660 in its own order, while the two letters
    // swap places.
    EXPECT_EQ(ShapeArabic(text), U(U"\u0663\u0660 \uFEF2\uFED3"));
}

TEST(ArabicShaper, InvalidUtf8IsReplacedAndLoggedOnce) {
    struct BadCase {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    const std::string salaam = U(U"\u0633\u0644\u0627\u0645");
    // Replacement is counted by broken piece, not by sequence. A lone C3 gives one mark, but E0 80
    // 80 gives three, because 80 cannot follow E0 and each byte then fails alone. The encoded
    // surrogate ED A0 80 gives three for the same reason. The marks take part in the reordering,
    // so a bad byte at the start of the text ends up at the right.
    const BadCase cases[] = {
        {"stray byte before", "\xFF" + salaam, U"\uFEE1\uFEFC\uFEB3\uFFFD"},
        {"two broken sequences", salaam + "\xC3" + " " + "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD \uFFFD\uFEE1\uFEFC\uFEB3"},
        {"truncated at the end", salaam + "\xD8", U"\uFFFD\uFEE1\uFEFC\uFEB3"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count covers a single call; a text with several
        // faults must still log one line.
        eng::LogCapture log;
        EXPECT_EQ(ShapeArabic(c.input), U(c.expected));
        EXPECT_EQ(log.Count("invalid UTF-8"), 1);
    }
    eng::LogCapture log;
    ShapeArabic(salaam);
    EXPECT_EQ(log.Count("invalid UTF-8"), 0);

    // A megabyte of broken text gives one short line that shows where it breaks and how long it is.
    ShapeArabic(salaam + "\xFF" + std::string(1 << 20, 'a'));
    // Stops here on failure, because back() below needs at least one line.
    ASSERT_EQ(log.Count("invalid UTF-8"), 1);
    const std::string& line = log.Lines().back().text;
    EXPECT_LT(line.size(), 300u);
    // The bad byte has to appear as four readable characters, not as the raw byte.
    EXPECT_NE(line.find("\\xFF"), std::string::npos) << line;
    // The word is 4 letters of 2 bytes, so the length reported is 8 + 1 + 1048576 = 1048585 bytes,
    // although the line itself stays under 300.
    EXPECT_NE(line.find(std::to_string(salaam.size() + 1 + (1 << 20)) + " bytes"), std::string::npos) << line;
}

}  // namespace
