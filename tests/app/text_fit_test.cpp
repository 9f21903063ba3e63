// Every label of every screen, in every country's words, at the phone shapes the game is laid out for:
// the words stay inside their box, no word is broken across lines and nothing shrinks below a legible size.
#include "app/text_dump.h"
#include "i18n/countries.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_text_layout.h"
#include "platform/utf8.h"
#include "scene/ui_elements.h"
#include "tests/support/canvas_label.h"
#include "tests/support/phone_shapes.h"
#include "tests/support/icu_words.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The smallest size a label may shrink to, in units of the 1080-wide reference canvas: about the size of
// a phone's smallest system text.
constexpr float kLegibleSize = 22.f;


// The label's scale against the canvas it is drawn on (a popup's zoom has settled by the time it is read).
float ScaleOnCanvas(const eng::Text& label) {
    float scale = 1.f;
    for (const eng::GameObject* o = label.gameObject(); o && !o->GetComponent<eng::Canvas>(); o = o->parent())
        scale *= std::fabs(o->localScale().x);
    return scale;
}

// What is wrong with how a label's words sit in its box; empty when nothing is.
std::vector<std::string> FitProblems(std::string_view key, const eng::Text& label) {
    std::vector<std::string> out;
    const auto* rectTransform = label.gameObject()->GetComponent<eng::RectTransform>();
    if (!rectTransform) return out;
    const eng::Rect box = rectTransform->rect();
    const auto& quads = label.CharacterQuads();
    // Across, a character's whole advance must stay inside; up and down its em square, centred on the line,
    // stands for its ink (a font's line height also holds the gap between lines, which may hang outside).
    const float size = label.Runs().empty() ? label.fontSize : label.Runs().front().sizePx;
    constexpr float kSlack = 1.f;
    for (const auto& quad : quads) {
        const float middle = (quad.corners[0].y + quad.corners[3].y) / 2;
        const bool across = quad.corners[0].x >= box.x - kSlack && quad.corners[1].x <= box.xMax() + kSlack;
        const bool upDown = label.verticalOverflow == eng::VerticalOverflow::Truncate ||
                            (middle - size / 2 >= box.y - kSlack && middle + size / 2 <= box.yMax() + kSlack);
        if (!across || !upDown) {
            out.push_back("runs out of its " + std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)) + " box");
            break;
        }
    }
    // A truncating label drops the lines that do not fit: every character must still have its quad.
    std::vector<eng::detail::StyledChar> chars;
    eng::detail::ParseRichText(label.text(), label.richText, label.fontStyle, chars);
    const auto inked = std::count_if(chars.begin(), chars.end(), [](const auto& c) { return eng::Text::MakesGlyph(c.codepoint); });
    if (static_cast<std::size_t>(inked) > quads.size()) out.push_back("is cut off: lines do not fit its box");
    // A word broken between two lines: neighbouring letters of the text that land on different lines
    // where ICU's word iterator sees no end of a word (after a hyphen a line may start). Thai and Japanese
    // too: their lines break between the words and phrases ICU's dictionaries find.
    {
        const std::set<std::size_t> wordEnds = icu_check::WordBoundaries(label.text());
        for (std::size_t i = 1; i < quads.size(); ++i) {
            const auto& a = quads[i - 1];
            const auto& b = quads[i];
            const bool newLine = b.corners[0].y < a.corners[0].y - 0.5f;
            const eng::Utf8::Decoded next = eng::Utf8::DecodeAt(label.text(), a.byteOffset);
            const bool adjacent = a.byteOffset + next.length == b.byteOffset;
            if (newLine && adjacent && !wordEnds.contains(b.byteOffset)) {
                out.push_back("breaks a word across lines");
                break;
            }
        }
    }
    if (!label.text().empty() && size * ScaleOnCanvas(label) < kLegibleSize - 0.01f)
        out.push_back("shrinks to " + std::to_string(int(size * ScaleOnCanvas(label))) + ", below a legible size");
    return out;
}

// The check itself, on labels made to fail: each fault is reported, and a label that fits is not.
TEST(TextFit, MisfitsAreReported) {
    struct Case {
        const char* name;
        eng::Vec2 box;
        float size;
        bool wrap, bestFit, truncate;
        const char* text;
        const char* expected;  // a part of the report; empty when the label fits
    } cases[] = {
        {"fits", {600, 120}, 40, true, false, false, "Neu starten", ""},
        {"too wide", {200, 60}, 40, false, false, false, "Herunterladen und spielen", "runs out of its"},
        {"too tall", {600, 50}, 40, true, false, false, "eins\nzwei\ndrei", "runs out of its"},
        {"lines dropped", {600, 50}, 40, true, false, true, "eins\nzwei\ndrei", "is cut off"},
        {"word cut", {120, 300}, 40, true, false, false, "Geschwindigkeitsbegrenzung", "breaks a word"},
        {"after a hyphen", {200, 300}, 40, true, false, false, "Zwei-Euro-Stück", ""},
        {"shrunk", {200, 40}, 40, true, true, false, "Herunterladen und spielen", "below a legible size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Text* label = LabelOnFreshCanvas(c.box, c.size, c.text);
        label->wrap = c.wrap;
        label->bestFit = c.bestFit;
        label->bestFitMinSize = 8;
        if (c.truncate) label->verticalOverflow = eng::VerticalOverflow::Truncate;
        std::string report;
        for (const std::string& problem : FitProblems("Germany", *label)) report += problem + "\n";
        if (std::string(c.expected).empty()) EXPECT_EQ(report, "");
        else EXPECT_NE(report.find(c.expected), std::string::npos) << report;
    }
    eng::Scene::Current().Clear();
}

TEST(TextFit, EveryLabelFitsItsBoxInEveryLanguageAndShape) {
    // Measured with the fonts the game draws with (an offscreen surface gives them), where the build has
    // them: the fixed proportions of a plain headless run give every script the same widths.
    std::unique_ptr<eng::Frontend> frontend;
#ifdef CORAL_HAVE_SDL
    frontend = eng::MakeSdlFrontend(eng::FrontendOptions::Offscreen());
    EXPECT_NE(frontend, nullptr) << "the offscreen surface that brings the game's fonts";
#endif
    std::string report;
    int labels = 0;
    for (const PhoneShape& shape : kPhoneShapes) {
        for (const Country& country : Countries()) {
            CollectTexts(country.key, shape.width, shape.height, [&](const DumpedLabel& dumped, const eng::Text& label) {
                if (dumped.shown != LabelShown::Yes || dumped.text.empty()) return;
                ++labels;
                for (const std::string& problem : FitProblems(country.key, label))
                    report += std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + std::string(country.key) +
                              " " + dumped.screen + " " + dumped.path + ": " + problem + " (\"" + dumped.text + "\")\n";
            });
        }
    }
    EXPECT_GT(labels, 36 * 3 * 50) << "every screen's labels were read";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
