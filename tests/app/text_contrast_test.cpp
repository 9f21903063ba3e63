// Every shown text in every country's words, measured against what is drawn behind it: each screen is
// drawn once with its words taken out, and the ink of each label's letters is held against the pixels
// under them. 4.5:1 is what text needs to be read with ease (WCAG 2).
#include "app/text_dump.h"
#include "i18n/countries.h"
#include "platform/draw.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_text_layout.h"
#include "scene/ui_elements.h"
#include "tests/support/canvas_label.h"
#include "tests/support/contrast.h"
#include "tests/support/phone_shapes.h"

#ifdef CORAL_HAVE_SDL
#include "platform/sdl/sdl_frontend.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kReadable = 4.5f;

// The labels of the open screen, with their colours, while the screen is drawn without them.
struct HiddenWords {
    std::vector<std::pair<eng::Text*, eng::Color>> labels;
    HiddenWords() {
        const eng::Scene& scene = eng::Scene::Current();
        for (int i = 0; i < scene.rootCount(); ++i)
            for (eng::Text* t : scene.GetRoot(i)->GetComponentsInChildren<eng::Text>(eng::IncludeInactive::Yes)) {
                labels.push_back({t, t->color});
                t->color.a = 0;
            }
    }
    ~HiddenWords() {
        for (auto& [text, color] : labels) text->color = color;
    }
};

// The worst contrast but for a tenth of the letters' pixels (an icon's edge or a glint under one letter
// is not what the words are read against).
float LabelContrast(const eng::Text& label, const eng::Image& behind) {
    const auto* rectTransform = label.gameObject()->GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::RootOf(label.gameObject());
    if (!rectTransform || !canvas || behind.Empty()) return 1e9f;
    const eng::Rect local = rectTransform->rect(), world = rectTransform->WorldRect();
    const float sx = local.width != 0 ? world.width / local.width : 1, sy = local.height != 0 ? world.height / local.height : 1;
    auto toScreen = [&](eng::Vec2 p) {
        return canvas->CanvasToScreen({world.x + (p.x - local.x) * sx, world.y + (p.y - local.y) * sy});
    };
    std::vector<eng::detail::StyledChar> chars;
    eng::detail::ParseRichText(label.text(), label.richText, label.fontStyle, chars);
    std::vector<float> ratios;
    for (const auto& quad : label.CharacterQuads()) {
        eng::Color ink = label.color;
        for (const auto& c : chars)
            if (c.byteOffset == quad.byteOffset && c.hasColor) ink = c.color.WithAlpha(c.color.a * label.color.a);
        // The middle of the letter's box, where its strokes are.
        const eng::Vec2 a = toScreen(quad.corners[0]), b = toScreen(quad.corners[2]);
        const int x0 = int(std::min(a.x, b.x)), x1 = int(std::max(a.x, b.x)), y0 = int(std::min(a.y, b.y)), y1 = int(std::max(a.y, b.y));
        for (int y = y0 + (y1 - y0) / 4; y < y1 - (y1 - y0) / 4; y += 2)
            for (int x = x0; x < x1; x += 2) {
                if (x < 0 || y < 0 || x >= behind.width || y >= behind.height) continue;
                const eng::Color under = contrast::Of(behind.At(x, y));
                ratios.push_back(contrast::Ratio(contrast::Over(ink, under), under));
            }
    }
    if (ratios.empty()) return 1e9f;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

// The measure itself, on labels made to pass and to fail over a plain picture: the ink against the pixels
// under the letters, the rich-text colour of a run included.
TEST(TextContrast, FaintWordsAreTold) {
    struct Case {
        const char* name;
        eng::Color ink;
        eng::Rgba8 behind;
        const char* text;
        bool readable;
    } cases[] = {
        {"white on navy", eng::Color::White(), {10, 26, 74, 255}, "Weiterspielen", true},
        {"white on a bright green face", eng::Color::White(), {76, 201, 74, 255}, "Weiterspielen", false},
        {"dark on the same face", {0.04f, 0.09f, 0.2f, 1}, {76, 201, 74, 255}, "Weiterspielen", true},
        {"the Gulf's old teal link on the sea", eng::Color::White(), {14, 142, 143, 255}, "<color=#098881>سياسة</color>", false},
        {"half-transparent white on navy", {1, 1, 1, 0.3f}, {10, 26, 74, 255}, "Weiterspielen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Text* label = LabelOnFreshCanvas({600, 120}, 48, c.text);
        label->color = c.ink;
        ASSERT_FALSE(label->CharacterQuads().empty());
        const eng::Image behind(1080, 1920, c.behind);
        EXPECT_EQ(LabelContrast(*label, behind) >= kReadable, c.readable) << LabelContrast(*label, behind);
    }
    eng::Scene::Current().Clear();
}

TEST(TextContrast, EveryShownTextStandsOutFromWhatIsBehindIt) {
#ifndef CORAL_HAVE_SDL
    GTEST_SKIP() << "needs the SDL backend to draw the screens";
#else
    std::string report;
    int measured = 0;
    // Each shape lays the screens out anew (a label may come to stand over another part of a picture), so
    // each is drawn on a surface of its own size.
    for (const PhoneShape& shape : kPhoneShapes) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        const eng::FrontendOptions options = eng::FrontendOptions::Offscreen(shape.width, shape.height);
        std::unique_ptr<eng::Frontend> frontend = eng::MakeSdlFrontend(options);
        ASSERT_NE(frontend, nullptr) << "the offscreen surface the screens are drawn on";
        for (const Country& country : Countries()) {
            eng::Image behind;
            CollectTexts(
                country.key, options.width, options.height,
                [&](const DumpedLabel& dumped, const eng::Text& label) {
                    // A shadow is a darker copy under its label, drawn to set the words off, not read itself.
                    if (dumped.shown != LabelShown::Yes || dumped.text.empty() || label.color.a <= 0 ||
                        label.gameObject()->name() == "Shadow")
                        return;
                    ++measured;
                    const float ratio = LabelContrast(label, behind);
                    if (ratio < kReadable)
                        report += size + " " + std::string(country.key) + " " + dumped.screen + " " + dumped.path + ": " +
                                  std::to_string(ratio).substr(0, 4) + ":1 (\"" + dumped.text + "\")\n";
                },
                [&](const std::string&) {
                    const HiddenWords hidden;
                    eng::Draw::DrawScene();
                    behind = eng::Image();
                    if (eng::Draw::Renderer()) eng::Draw::Renderer()->ReadFrame(behind);
                    EXPECT_EQ(behind.width, shape.width) << "the screen drawn at the shape's size";
                });
        }
    }
    EXPECT_GT(measured, 3 * 36 * 50) << "every screen's labels were measured";
    EXPECT_TRUE(report.empty()) << report;
#endif
}

}  // namespace
