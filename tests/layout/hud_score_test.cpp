// The HUD's top rows at every phone shape the game is laid out for: the biggest score a player reaches in
// practice keeps clear of the best score, the stamina panel, the gold counter, the balance and the settings
// button, whatever the language writes beside them; the stamina panel's bolt, title and count stand in
// the key's reading order, apart from each other and on the screen, with a five-digit count too; and the
// balance and the gold count fit whole between their picture and their button, the longest sums too.
#include "core/game_manager.h"
#include "economy/currency.h"
#include "economy/money_manager.h"
#include "economy/physical_script.h"
#include "i18n/countries.h"
#include "platform/ui.h"
#include "platform/ui_space.h"
#include "save/public.h"
#include "tests/game/game_fixture.h"
#include "tests/support/game_fonts.h"
#include "tests/support/phone_shapes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Shape {
    int width, height;
};
// The shapes of the text checks and the small 720x1280 phone.
const std::vector<Shape> kShapes = [] {
    std::vector<Shape> shapes;
    for (const PhoneShape& phone : kPhoneShapes) shapes.push_back({phone.width, phone.height});
    shapes.push_back({720, 1280});
    return shapes;
}();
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

class HudScoreTest : public GameFixture {
protected:
    // A returning player's game on a screen of the shape, in the key.
    void LaunchAt(const Shape& shape, std::string_view key) {
        ResetWorld();
        eng::Screen::Set(shape.width, shape.height, {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)});
        SkipTutorial();
        eng::Prefs::Get().SetString("Language", std::string(key));
        Launch();
    }
};

TEST_F(HudScoreTest, AFiveDigitScoreNeverTouchesItsNeighbours) {
    std::string report;
    for (const Shape& shape : kShapes) {
        for (const Country& country : Countries()) {
            LaunchAt(shape, country.key);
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
                LaunchAt(shape, country.key);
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

// A counter's amount between the picture it belongs to (at the reading start) and the button at its end.
struct AmountRow {
    const char* counter;  // the pill
    const char* picture;
    const char* button;
    enum class Amount { StartsAtPicture, Centred } placed;
};
// The smallest size an amount may shrink to, as the text checks read it: about a phone's smallest text.
constexpr float kLegibleSize = 22.f;

// What is wrong with how the amount sits in its row; empty when nothing is. Its ink keeps kClearance from
// the picture, the button and the pill's edge, comes after the picture as the key reads (right after it
// where the row starts its amount there), and stays legible.
std::string AmountProblems(const AmountRow& row, const eng::Text& amount, Glyphs glyphs, TextDirection direction) {
    std::string out;
    eng::GameObject* counter = eng::Scene::Current().Find(row.counter);
    eng::GameObject* picture = counter ? counter->FindChild(row.picture) : nullptr;
    eng::GameObject* button = counter ? counter->FindChild(row.button) : nullptr;
    if (!picture || !button) return std::string("the row has no ") + row.picture + " or " + row.button;
    const eng::Rect ink = InkOf(amount, glyphs);
    if (ink.width <= 0) return "shows nothing";
    const eng::Rect clear = Grown(ink, kClearance);
    const eng::Rect pill = CanvasBox(counter, eng::detail::OwnRect(counter));
    const eng::Rect pictureBox = CanvasBox(picture, eng::detail::OwnRect(picture));
    if (clear.Overlaps(pictureBox)) out += "touches its " + std::string(row.picture) + "; ";
    if (button->activeInHierarchy() && clear.Overlaps(CanvasBox(button, eng::detail::OwnRect(button))))
        out += "touches its " + std::string(row.button) + "; ";
    if (clear.x < pill.x || clear.xMax() > pill.xMax() || clear.y < pill.y || clear.yMax() > pill.yMax()) out += "touches the pill's edge; ";
    const bool rightToLeft = direction == TextDirection::RightToLeft;
    if (rightToLeft ? pictureBox.center().x < ink.center().x : pictureBox.center().x > ink.center().x)
        out += "stands before its " + std::string(row.picture) + " as the key reads; ";
    const float gap = rightToLeft ? pictureBox.x - ink.xMax() : ink.x - pictureBox.xMax();
    if (row.placed == AmountRow::Amount::StartsAtPicture && gap > 2 * kClearance)
        out += "starts " + std::to_string(gap) + " units after its " + std::string(row.picture) + "; ";
    const float size = amount.Runs().empty() ? 0.f : amount.Runs().front().sizePx;
    if (size < kLegibleSize) out += "shrinks to " + std::to_string(size) + ", below a legible size; ";
    return out;
}

// The balance up to the withdrawal target and past it (5120 tokens is all the token table ever pays), in
// every key's currency and digits, and the gold count at its everyday size and at six digits: each fits
// whole and true between its picture and its button, the balance starting right after its banknote.
TEST_F(HudScoreTest, TheBalanceAndTheGoldFitBetweenTheirPictureAndTheirButton) {
    const float tokens[] = {312, 4999, 5120, 5999};
    const int golds[] = {604, 999999};
    const AmountRow balanceRow{"Balance", "Money", "BtnPayoutCard", AmountRow::Amount::StartsAtPicture},
        goldRow{"Gold", "Coin", "BtnGetGold", AmountRow::Amount::Centred};
    // Measured twice: with the fixed proportions every machine lays text out with, and with the fonts the
    // game draws with where the build has them.
    enum class Fonts { Fixed, Game };
    std::string report;
    for (const Fonts fonts : {Fonts::Fixed, Fonts::Game}) {
        std::unique_ptr<eng::Frontend> drawn;
        if (fonts == Fonts::Game && !(drawn = OpenGameFonts())) continue;
        const std::string fontName = fonts == Fonts::Game ? "game fonts" : "fixed";
        for (const Shape& shape : kShapes) {
            for (const Country& country : Countries()) {
                LaunchAt(shape, country.key);
                // Past the first reward, so that the payout-card button shows in every key.
                Public::Instance().localStorage.SetMaxLevel(1);
                Public::Instance().isWangzhuan = true;
                MoneyManager* money = MoneyManager::Instance;
                ASSERT_TRUE(money);
                const std::string where = fontName + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " +
                                          std::string(country.key) + " ";
                for (const float sum : tokens) {
                    Public::Instance().MoreIntMoney.SetTokenMoney(sum);
                    money->Show();
                    Frames(1);
                    const eng::Text& amount = *money->lab_Balance.get();
                    const std::string shown = where + std::to_string(static_cast<int>(sum)) + " tokens (\"" + amount.text() + "\"): ";
                    if (amount.text() != LocalBalanceText(country.key, sum)) report += shown + "is not the balance\n";
                    if (const std::string problems = AmountProblems(balanceRow, amount, Glyphs::Any, country.direction); !problems.empty())
                        report += shown + problems + "\n";
                }
                for (const int gold : golds) {
                    Public::Instance().localStorage.SetGold(gold);
                    game->UpdateGold(0);
                    Frames(1);
                    const eng::Text& count = *game->lab_Gold.get();
                    const std::string shown = where + "gold " + count.text() + ": ";
                    if (count.text() != std::to_string(gold)) report += shown + "is not the gold\n";
                    if (const std::string problems = AmountProblems(goldRow, count, Glyphs::Digits, country.direction); !problems.empty())
                        report += shown + problems + "\n";
                }
            }
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
