/*
 * Checks text drawing by measuring the ink it leaves on a black frame. Label builds a command
 * whose origin is the left end of the baseline, InkOf finds the box around the drawn pixels, and
 * Width gives the expected length from the font's advances. Other tests cover colour, characters
 * without a glyph and the limit on cached text textures.
 */
#include "sdl_fixture.h"

#include "platform/utf8.h"

#include <numeric>

using namespace eng;

namespace {
using TextTest = OffscreenTest<600, 300>;

// Adds up the advances at the unscaled size; a caller that draws with a scale multiplies the
// result.
float Width(FontProvider& fonts, const std::string& utf8, float size, FontStyle style = FontStyle::Regular) {
    std::vector<float> advances;
    fonts.Advances(Utf8::Decode(utf8), size, style, advances);
    return std::accumulate(advances.begin(), advances.end(), 0.f);
}

TextCmd Label(const std::string& utf8, float size, Vec2 origin) {
    TextCmd t;
    t.utf8 = utf8;
    t.sizePx = size;
    t.origin = origin;
    return t;
}
}  // namespace

TEST_F(TextTest, InkSitsOnTheBaselineAndSpansTheMeasuredWidth) {
    FontProvider& fonts = renderer->Fonts();
    struct Case {
        const char* utf8;
        float size, scale;
    };
    // "Hello" at 20 with scale 2 has an em of 40, like the first case: its ink may start and end 6
    // pixels off, and must reach above y 138.
    const Case cases[] = {{"Hello", 40, 1}, {"Hello", 20, 2}, {"Menu メニュー", 36, 1}, {"गोपनीयता नीति", 36, 1},
                          {"\xEF\xBB\xB7\xEF\xBA\xB8", 40, 1.25f}, {"Điều khoản", 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        TextCmd t = Label(c.utf8, c.size, {20, 150});
        t.scale = c.scale;
        Ink ink = InkOf(Frame([&](Renderer2D& r) { r.DrawText(t); }));
        ASSERT_FALSE(ink.Empty());
        float width = Width(fonts, c.utf8, c.size) * c.scale;
        float em = c.size * c.scale;
        // Side bearings keep the ink a little inside the advance.
        EXPECT_NEAR(ink.left, 20, 0.15f * em);
        EXPECT_NEAR(ink.right, 20 + width, 0.15f * em);
        EXPECT_GT(ink.top, 150 - fonts.Ascent(c.size, FontStyle::Regular) * c.scale * 1.2f);
        EXPECT_LT(ink.top, 150 - 0.3f * em);
    }
}

TEST_F(TextTest, LatinInkEndsOnTheBaseline) {
    Ink ink = InkOf(Frame([&](Renderer2D& r) { r.DrawText(Label("HELLO", 48, {20, 150})); }));
    // Rows count downwards and the baseline is at 150, so the last row of ink above it is 149.
    EXPECT_NEAR(ink.bottom, 149, 1.5f);
}

TEST_F(TextTest, TurnedTextRisesFromItsOrigin) {
    TextCmd t = Label("HELLO", 40, {100, 280});
    t.rotationDeg = 90;
    Ink ink = InkOf(Frame([&](Renderer2D& r) { r.DrawText(t); }));
    float width = Width(renderer->Fonts(), "HELLO", 40);
    // Turned by 90 degrees the text runs up the screen: it starts at the bottom, y 280, and its
    // measured width is now its height.
    EXPECT_NEAR(ink.bottom, 280, 6);
    EXPECT_NEAR(ink.top, 280 - width, 6);
    EXPECT_LE(ink.right, 101);  // the baseline is upright at x 100 and the glyphs' tops point left
    EXPECT_LT(ink.left, 100 - 20);
}

TEST_F(TextTest, BoldIsWiderAndColourTints) {
    FontProvider& fonts = renderer->Fonts();
    EXPECT_GT(Width(fonts, "Withdraw", 40, FontStyle::Bold), Width(fonts, "Withdraw", 40));
    TextCmd t = Label("IIIIIIII", 60, {20, 150});
    t.color = {1, 0, 0, 1};
    Image frame = Frame([&](Renderer2D& r) { r.DrawText(t); });
    Ink ink = InkOf(frame);
    int reds = 0, others = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) {
            const Rgba8& p = frame.At(x, y);
            // Soft edges fade into the black background, so only well covered pixels pass 200 in
            // red. Those must have almost no green or blue.
            if (p.r > 200) (p.g < 10 && p.b < 10 ? reds : others)++;
        }
    EXPECT_GT(reds, 100);
    EXPECT_EQ(others, 0);
}

TEST_F(TextTest, CharactersNoFontHasAreLeftOutNotBoxed) {
    FontProvider& fonts = renderer->Fonts();
    const std::string unassigned = "\xCD\xB8";  // U+0378, no character
    EXPECT_FALSE(fonts.HasGlyph(0x378));
    EXPECT_TRUE(fonts.HasGlyph(U'A'));
    std::vector<float> advances;
    fonts.Advances(Utf8::Decode("A" + unassigned + "B"), 40, FontStyle::Regular, advances);
    ASSERT_EQ(advances.size(), 3u);
    // A missing character keeps its place in the list with no width, so B lands where it would in
    // plain "AB".
    EXPECT_EQ(advances[1], 0.f);
    Ink with = InkOf(Frame([&](Renderer2D& r) { r.DrawText(Label("A" + unassigned + "B", 40, {20, 150})); }));
    Ink without = InkOf(Frame([&](Renderer2D& r) { r.DrawText(Label("AB", 40, {20, 150})); }));
    EXPECT_EQ(with.right, without.right);
}

TEST_F(TextTest, RunTexturesAreCachedAndBounded) {
    for (int round = 0; round < 2; ++round)
        Frame([&](Renderer2D& r) {
            // 1500 different texts, more than the 1024 the cache may hold, so it has to let some
            // go. The second round asks for them all again.
            for (int i = 0; i < 1500; ++i) r.DrawText(Label(std::to_string(100000 + i), 12, {0, 20}));
        });
    EXPECT_LE(renderer->cachedRunCount(), 1024u);
    std::size_t before = renderer->cachedRunCount();
    // The last text of the loop, 100000 + 1499, so it should still be cached.
    Frame([&](Renderer2D& r) { r.DrawText(Label("101499", 12, {0, 20})); });
    EXPECT_EQ(renderer->cachedRunCount(), before);  // a run drawn lately is reused
}
