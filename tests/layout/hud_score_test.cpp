// The HUD's top rows at every phone shape the game is laid out for: the biggest score a player reaches in
// practice keeps clear of the best score, the stamina panel, the gold counter, the balance and the settings
// button, whatever the language writes beside them; and the stamina panel's bolt, title and count stand in
// the key's reading order, apart from each other and on the screen, with a five-digit count too.
#include "core/game_manager.h"
#include "economy/money_manager.h"
#include "economy/physical_script.h"
#include "i18n/countries.h"
#include "platform/ui.h"
#include "platform/ui_space.h"
#include "save/public.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}, {720, 1280}};
// Canvas units kept free between the score's digits and anything beside them.
constexpr float kClearance = 8.f;

eng::Rect CanvasBox(const eng::GameObject* object, eng::Rect own) {
    const eng::Affine2 to = eng::detail::ToCanvasSpace(object);
    const eng::Vec2 a = to.Apply({own.x, own.y}), b = to.Apply({own.x + own.width, own.y + own.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
// What a label draws: the box around its glyphs. A glyph's quad is a line high (1.2 em in the game's font);
// digits stand within the em square around the line's middle, so for them the box is cut to that square.
enum class Glyphs { Digits, Any };
constexpr float kLineInEms = 1.2f;
eng::Rect InkOf(const eng::Text& text, Glyphs glyphs = Glyphs::Any) {
    const auto& quads = text.CharacterQuads();
    if (quads.empty()) return {};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const eng::Text::CharQuad& q : quads)
        for (const eng::Vec2& p : q.corners) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    if (glyphs == Glyphs::Digits) {
        const float middle = (y0 + y1) / 2, em = (y1 - y0) / kLineInEms;
        y0 = middle - em / 2;
        y1 = middle + em / 2;
    }
    return CanvasBox(text.gameObject(), {x0, y0, x1 - x0, y1 - y0});
}
eng::Rect Grown(eng::Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

class HudScoreTest : public GameFixture {};

TEST_F(HudScoreTest, AFiveDigitScoreNeverTouchesItsNeighbours) {
    std::string report;
    for (const Shape& shape : kShapes) {
        for (const Country& country : Countries()) {
            ResetWorld();
            eng::Screen::Set(shape.width, shape.height, {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)});
            SkipTutorial();
            eng::Prefs::Get().SetString("Language", std::string(country.key));
            Launch();
            // The cash layer on, so that the balance stands under the score too.
            Public::Instance().isWangzhuan = true;
            if (MoneyManager* money = MoneyManager::Instance) money->Show();
            game->currentScore = game->bestScore = 99999;
            game->currentScoreText->SetText("99999");
            game->bestScoreText->SetText("99999");
            Frames(2);
            const eng::Rect score = Grown(InkOf(*game->currentScoreText.get(), Glyphs::Digits), kClearance);
            std::vector<std::pair<std::string, eng::Rect>> neighbours;
            for (const char* name : {"Hud/Gold", "Hud/Balance", "Hud/BtnSetting", "Hud/Physical/Icon"}) {
                eng::GameObject* object = eng::Scene::Current().Find(std::string(name).substr(std::string(name).rfind('/') + 1));
                if (object && object->activeInHierarchy()) neighbours.push_back({name, CanvasBox(object, eng::detail::OwnRect(object))});
            }
            for (eng::Text* text : {game->bestScoreText.get(), playing->physical->physicalNumberText.get()})
                if (text && text->gameObject()->activeInHierarchy()) neighbours.push_back({text->gameObject()->name(), InkOf(*text, Glyphs::Digits)});
            if (eng::Text* title = playing->physical->physicalTitleText.get(); title && title->gameObject()->activeInHierarchy())
                neighbours.push_back({"Title", InkOf(*title)});
            for (const auto& [name, box] : neighbours)
                if (box.width > 0 && score.Overlaps(box))
                    report += std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + std::string(country.key) +
                              ": the score touches " + name + "\n";
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

// Of the steps row's parts, in the order a reader meets them: the bolt, the title, then the count.
TEST_F(HudScoreTest, TheStepsRowReadsInItsKeysOrderWithItsPartsApart) {
    // A count under the limit shows the countdown and lifts the row; one far over it (steps won on the
    // wheel) is the widest the count gets.
    const int counts[] = {150, 99999};
    std::string report;
    for (const Shape& shape : kShapes) {
        for (const Country& country : Countries()) {
            for (const int count : counts) {
                ResetWorld();
                eng::Screen::Set(shape.width, shape.height, {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)});
                SkipTutorial();
                eng::Prefs::Get().SetString("Language", std::string(country.key));
                Launch();
                PhysicalScript* stamina = playing->physical.get();
                ASSERT_TRUE(stamina);
                Public::Instance().localStorage.SetPhysicalNumber(count);
                stamina->rewardPhysical(0);  // shows the count
                game->currentScoreText->SetText("99999");
                Frames(2);
                const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " +
                                          std::string(country.key) + " " + std::to_string(count) + ": ";
                eng::GameObject* bolt = eng::Scene::Current().Find("Physical")->FindChild("Icon");
                ASSERT_TRUE(bolt);
                const std::pair<const char*, eng::Rect> parts[] = {
                    {"the bolt", CanvasBox(bolt, eng::detail::OwnRect(bolt))},
                    {"the title", InkOf(*stamina->physicalTitleText.get())},
                    {"the count", InkOf(*stamina->physicalNumberText.get(), Glyphs::Digits)},
                };
                const bool rightToLeft = country.direction == TextDirection::RightToLeft;
                eng::Canvas* canvas = eng::Canvas::RootOf(bolt);
                for (std::size_t i = 0; i < std::size(parts); ++i) {
                    const auto& [name, box] = parts[i];
                    if (box.width <= 0) {
                        report += where + name + " shows nothing\n";
                        continue;
                    }
                    const float left = canvas->CanvasToScreen({box.x, box.y}).x, right = canvas->CanvasToScreen({box.xMax(), box.y}).x;
                    if (left < 0 || right > static_cast<float>(shape.width)) report += where + name + " leaves the screen\n";
                    if (i + 1 == std::size(parts)) continue;
                    const auto& [nextName, next] = parts[i + 1];
                    if (box.Overlaps(next)) report += where + name + " touches " + nextName + "\n";
                    const bool readFirst = rightToLeft ? box.center().x > next.center().x : box.center().x < next.center().x;
                    if (!readFirst) report += where + name + " is not read before " + nextName + "\n";
                }
                const eng::Rect score = Grown(InkOf(*game->currentScoreText.get(), Glyphs::Digits), kClearance);
                for (const auto& [name, box] : parts)
                    if (box.width > 0 && score.Overlaps(box)) report += where + "the score touches " + name + "\n";
            }
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
