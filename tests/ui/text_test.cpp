#include "ui_fixture.h"

#include <set>

using namespace eng;

namespace {

// Headless runs measure with fixed proportions: at 20 px an advance is 11, the ascent 16 and a line 24.
constexpr float kSize = 20, kAdvance = 11, kAscent = 16, kLine = 24;

class TextTest : public UiTest {
protected:
    Text* Label(const std::string& text, Vec2 size = {400, 200}, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto* rt = Element("Label", canvas->gameObject(), {0, 0}, size);
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->fontSize = kSize;
        label->alignment = alignment;
        label->SetText(text);
        return label;
    }
    // The distinct baselines of the characters, top to bottom.
    static std::vector<float> LineTops(const Text& t) {
        std::set<float, std::greater<>> tops;
        for (const auto& q : t.CharacterQuads()) tops.insert(q.corners[0].y);
        return {tops.begin(), tops.end()};
    }
    static std::string Shown(const Text& t) {
        std::string s;
        for (const auto& q : t.CharacterQuads()) s += t.text()[q.byteOffset];
        return s;
    }
};

TEST_F(TextTest, RichTextTagsStyleRunsAndBadTagsShowAsWritten) {
    const Color red = Color::FromHex(0xFF0000), green = Color::FromHex(0x00FF00);
    struct RunExpect {
        std::string utf8;
        FontStyle style;
        Color color;
    };
    struct Case {
        const char* text;
        std::vector<RunExpect> runs;
    };
    const Color white = Color::White();
    const Case cases[] = {
        {"a<b>b</b>c", {{"a", FontStyle::Regular, white}, {"b", FontStyle::Bold, white}, {"c", FontStyle::Regular, white}}},
        {"<color=#FF0000>red</color> x", {{"red", FontStyle::Regular, red}, {" x", FontStyle::Regular, white}}},
        {"<color=#00FF00><b>g</b>h</color>", {{"g", FontStyle::Bold, green}, {"h", FontStyle::Regular, green}}},
        {"<color=#FF000080>half</color>", {{"half", FontStyle::Regular, red.WithAlpha(128 / 255.f)}}},
        // Not tags we know, or not well formed: shown as typed, never swallowed.
        {"<color=red>x", {{"<color=red>x", FontStyle::Regular, white}}},
        {"</b>x</color>", {{"</b>x</color>", FontStyle::Regular, white}}},
        {"<b x", {{"<b x", FontStyle::Regular, white}}},
        {"<>", {{"<>", FontStyle::Regular, white}}},
        {"<color=#12345>y", {{"<color=#12345>y", FontStyle::Regular, white}}},
        {"1 < 2 <b>and</b> 3 > 2", {{"1 < 2 ", FontStyle::Regular, white}, {"and", FontStyle::Bold, white}, {" 3 > 2", FontStyle::Regular, white}}},
        // An unclosed tag holds to the end of the text.
        {"<b>bold", {{"bold", FontStyle::Bold, white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, {2000, 200});
        const auto& runs = t->Runs();
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].utf8, c.runs[i].utf8);
            EXPECT_EQ(runs[i].style, c.runs[i].style);
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
        t->gameObject()->SetActive(false);
    }
}

TEST_F(TextTest, WithoutRichTextTagsAreText) {
    Text* t = Label("<b>x</b>", {2000, 200});
    t->richText = false;
    ASSERT_EQ(t->Runs().size(), 1u);
    EXPECT_EQ(t->Runs()[0].utf8, "<b>x</b>");
    EXPECT_EQ(t->CharacterQuads().size(), 8u);
}

TEST_F(TextTest, CharacterQuadsSkipSpacesBreaksAndTags) {
    Text* t = Label("<b>a</b> b\nc  d");
    EXPECT_EQ(Shown(*t), "abcd");
    // Byte offsets point into the text as written, tags included.
    EXPECT_EQ(t->CharacterQuads()[0].byteOffset, 3u);
    EXPECT_EQ(t->CharacterQuads()[1].byteOffset, 9u);

    // Geometry: upper-left in a 400 x 200 box centred on the canvas, i.e. from (-200, 100).
    const auto& a = t->CharacterQuads()[0];
    EXPECT_NEAR(a.corners[0].x, -200, 1e-3f);
    EXPECT_NEAR(a.corners[0].y, 100, 1e-3f);
    EXPECT_NEAR(a.corners[2].x, -200 + kAdvance, 1e-3f);
    EXPECT_NEAR(a.corners[2].y, 100 - kLine, 1e-3f);
    // "b" comes after "a" and the space.
    EXPECT_NEAR(t->CharacterQuads()[1].corners[0].x, -200 + 2 * kAdvance, 1e-3f);
    // "d" after "c" and two spaces, one line lower.
    const auto& d = t->CharacterQuads()[3];
    EXPECT_NEAR(d.corners[0].x, -200 + 3 * kAdvance, 1e-3f);
    EXPECT_NEAR(d.corners[0].y, 100 - kLine, 1e-3f);
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 80, {"aaabbb", "ccc"}},     // "aaa bbb" is 77 wide
        {"aaa bbb ccc", 76, {"aaa", "bbb", "ccc"}},
        {"aaaaaaaaaa", 50, {"aaaa", "aaaa", "aa"}}, // no space: broken between characters
        {"ab\ncd", 1000, {"ab", "cd"}},
        {"a\n\nb", 1000, {"a", "b"}},               // the empty line still takes its place
        {"日本語の文章", 50, {"日本", "語の", "文章"}},  // wide characters wrap anywhere
        {"動画を見て手に入れよう", 100, {"動画を見て", "手に", "入れよう"}},  // Japanese between its phrases
        {"가 나다라", 70, {"가", "나다라"}},            // Korean keeps its words whole, wrapping at spaces
        {"สวัสดีครับ", 80, {"สวัสดี", "ครับ"}},        // Thai has no spaces: the dictionary finds the words
        {"aaa-bbb", 60, {"aaa-", "bbb"}},              // after a hyphen, not inside the word after it
        {"aa\u00A0bb cc", 60, {"aabb", "cc"}},         // a no-break space holds its words together
        {"aaa bbb ccc ddd", 125, {"aaabbb", "cccddd"}}, // no word left alone on the last line
        {"aaa bbb ccc\nddd", 125, {"aaabbbccc", "ddd"}},  // unless a line break puts it there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, {c.width, 500});
        std::vector<std::string> lines;
        float lastTop = 1e9f;
        for (const auto& q : t->CharacterQuads()) {
            if (q.corners[0].y < lastTop) lines.emplace_back(), lastTop = q.corners[0].y;
            std::size_t len = 1;
            while (q.byteOffset + len < t->text().size() && (t->text()[q.byteOffset + len] & 0xC0) == 0x80) ++len;
            lines.back() += t->text().substr(q.byteOffset, len);
            EXPECT_LE(q.corners[1].x, -c.width / 2 + c.width + 1e-3f);
        }
        EXPECT_EQ(lines, c.lines);
        t->gameObject()->SetActive(false);
    }
    Text* gap = Label("a\n\nb", {1000, 500});
    ASSERT_EQ(LineTops(*gap).size(), 2u);
    EXPECT_NEAR(LineTops(*gap)[0] - LineTops(*gap)[1], 2 * kLine, 1e-3f);
}

TEST_F(TextTest, AlignmentAndLineSpacingPlaceTheBlock) {
    struct Case {
        TextAnchor alignment;
        float left, top;  // of "abcd" (44 wide), first line, in a 200 x 100 box centred at the origin
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -100, 50},
        {TextAnchor::MiddleCenter, -22, kLine / 2},
        {TextAnchor::LowerRight, 100 - 44, -50 + kLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        Text* t = Label("abcd", {200, 100}, c.alignment);
        EXPECT_NEAR(t->CharacterQuads()[0].corners[0].x, c.left, 1e-3f);
        EXPECT_NEAR(t->CharacterQuads()[0].corners[0].y, c.top, 1e-3f);
        ASSERT_FALSE(t->Runs().empty());
        EXPECT_NEAR(t->Runs()[0].origin.y, c.top - kAscent, 1e-3f);
        t->gameObject()->SetActive(false);
    }
    Text* t = Label("a\nb", {200, 100});
    t->lineSpacing = 1.5f;
    ASSERT_EQ(LineTops(*t).size(), 2u);
    EXPECT_NEAR(LineTops(*t)[0] - LineTops(*t)[1], 1.5f * kLine, 1e-3f);
    EXPECT_NEAR(t->preferredHeight(), kLine + 1.5f * kLine, 1e-3f);
}

TEST_F(TextTest, PreferredSizesAndBestFit) {
    Text* t = Label("ab\n<b>abcd</b>", {30, 500});
    EXPECT_NEAR(t->preferredWidth(), 4 * kAdvance, 1e-3f);  // the widest line, tags not counted
    // Wrapped at 30 wide, "abcd" takes two lines: three in all.
    EXPECT_NEAR(t->preferredHeight(), 3 * kLine, 1e-3f);

    // Ten characters in 55 x 30 fit from 10 px down.
    Text* fit = Label("aaaaaaaaaa", {55, 30});
    fit->wrap = false;
    fit->fontSize = 40;
    fit->bestFit = true;
    ASSERT_FALSE(fit->Runs().empty());
    EXPECT_FLOAT_EQ(fit->Runs()[0].sizePx, 10);
    // Never below the minimum, even when nothing fits.
    fit->bestFitMinSize = 12;
    EXPECT_FLOAT_EQ(fit->Runs()[0].sizePx, 12);
    // Text that fits keeps its size; the height counts too (a 40 px line is 48 tall).
    fit->SetText("a");
    EXPECT_FLOAT_EQ(fit->Runs()[0].sizePx, 25);
    fit->fontSize = 20;
    EXPECT_FLOAT_EQ(fit->Runs()[0].sizePx, 20);

    // A wrapping label with room for many lines still shrinks rather than break a word between letters.
    Text* word = Label("aaaaaaaaaa", {55, 500});
    word->fontSize = 40;
    word->bestFit = true;
    ASSERT_FALSE(word->Runs().empty());
    EXPECT_FLOAT_EQ(word->Runs()[0].sizePx, 10);
    EXPECT_EQ(LineTops(*word).size(), 1u);
    // Words that wrap at their spaces keep the size.
    word->SetText("aa aa aa");
    EXPECT_FLOAT_EQ(word->Runs()[0].sizePx, 40);
    EXPECT_EQ(LineTops(*word).size(), 3u);
}

TEST_F(TextTest, LayoutFollowsChangesOfItsSettings) {
    Text* t = Label("abc", {400, 200});
    EXPECT_NEAR(t->CharacterQuads()[0].corners[0].x, -200, 1e-3f);
    t->alignment = TextAnchor::UpperRight;
    EXPECT_NEAR(t->CharacterQuads()[0].corners[0].x, 200 - 3 * kAdvance, 1e-3f);
    t->GetComponent<RectTransform>()->sizeDelta = {100, 200};
    EXPECT_NEAR(t->CharacterQuads()[0].corners[0].x, 50 - 3 * kAdvance, 1e-3f);
    t->fontSize = 40;
    EXPECT_NEAR(t->CharacterQuads()[0].corners[0].x, 50 - 6 * kAdvance, 1e-3f);
    // A fading label recolours its runs; tag colours keep their hue.
    t->SetText("<color=#FF0000>r</color>w");
    t->color = Color::White().WithAlpha(0.5f);
    ASSERT_EQ(t->Runs().size(), 2u);
    EXPECT_EQ(t->Runs()[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(t->Runs()[1].color, Color(1, 1, 1, 0.5f));
}

TEST_F(TextTest, BrokenUtf8IsShownWithMarksAndLogged) {
    LogCapture log;
    Text* t = Label(std::string("a\xC3") + "b\xFF");
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
    EXPECT_EQ(t->CharacterQuads().size(), 4u);
    ASSERT_EQ(t->Runs().size(), 1u);
    EXPECT_EQ(t->Runs()[0].utf8, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace

namespace {

// A player's text on one line of a label ten advances wide: cut with an ellipsis before a whole character,
// at most two marks drawn on any one, controls shown as the replacement mark, tags shown as typed.
TEST_F(TextTest, APlayersTextIsSetOnOneLineInsideTheLabel) {
    const std::string acute = "\u0301", ellipsis = "\u2026";
    struct Case {
        const char* name;
        std::string text, shown;
    } cases[] = {
        {"fits", "abcdefghij", "abcdefghij"},
        {"one too many", "abcdefghijk", "abcdefghi" + ellipsis},
        {"five marks on a letter", "a" + acute + acute + acute + acute + acute + "b", "a" + acute + acute + "b"},
        {"marks and a cut", "ab" + acute + acute + acute + "cdefghijkl", "ab" + acute + acute + "cdefg" + ellipsis},
        // "i" and its two marks take three advances: the cut goes before the "i", never between it and them.
        {"a cut at a letter with marks", "abcdefghi" + acute + acute + "jk", "abcdefgh" + ellipsis},
        {"wide characters", "日本語日本語", "日本語日" + ellipsis},
        {"controls", "a\nb\tc", "a\uFFFDb\uFFFDc"},
        {"tags", "<b>x</b>", "<b>x</b>"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* label = Label("", {10 * kAdvance, kLine});
        label->wrap = true;
        label->richText = true;
        SetTextOnOneLine(*label, c.text);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_LE(label->preferredWidth(), 10 * kAdvance + 1e-3f);
        EXPECT_EQ(LineTops(*label).size(), c.shown.empty() ? 0u : 1u);
        EXPECT_FALSE(label->richText) << "a player's '<' is not a tag";
    }
}

}  // namespace
