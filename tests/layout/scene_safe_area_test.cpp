// The game screen on a phone with a notch and rounded corners: every HUD control stays inside the safe area
// and the board stays clear of the lowered HUD.
#include "scene/core_scene.h"
#include "tests/game/game_fixture.h"
#include "tests/support/screen_point.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SceneSafeAreaTest : public GameFixture {
protected:
    // The named element's rectangle in screen pixels (y down).
    static eng::Rect ScreenRect(const std::string& name) {
        eng::GameObject* object = eng::Scene::Current().Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        const eng::Rect r = object->GetComponent<eng::RectTransform>()->WorldRect();
        const eng::Canvas* canvas = eng::Canvas::RootOf(object);
        const eng::Vec2 a = canvas->CanvasToScreen({r.x, r.y}), b = canvas->CanvasToScreen({r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The board frame's top edge in screen pixels.
    static float BoardTopPx() { return BoardEdgePx(+1); }
    // The board frame's top (+1) or bottom (-1) edge in screen pixels.
    static float BoardEdgePx(int side) {
        const eng::Canvas* canvas = eng::Scene::Current().FindFirst<eng::Canvas>();
        const float y = core_scene::kBoardCentre.y + side * core_scene::BoardFrameSize(10) / 2;
        return canvas->CanvasToScreen(canvas->WorldToCanvas({0, y})).y;
    }
};

TEST_F(SceneSafeAreaTest, TheHudKeepsClearOfANotchAndTheBoardOfTheHud) {
    struct Case {
        const char* name;
        int w, h;
        eng::Rect safe;  // pixels from the top-left
    } cases[] = {
        {"no notch", 1080, 2340, {0, 0, 1080, 2340}},
        {"a notch of 130 and a rounded bottom of 60", 1080, 2340, {0, 130, 1080, 2150}},
        {"a deep notch on a 2:1 phone", 1080, 2160, {0, 160, 1080, 2000}},
    };
    const char* top[] = {"BestScore", "Score", "Gold", "Physical", "BtnSetting"};
    const char* bottom[] = {"BtnRotate", "BtnBack", "BtnHammer"};
    float lowestTopWithoutNotch = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::Log::SetConsoleEnabled(false);
        SkipTutorial();
        eng::Screen::Set(c.w, c.h, c.safe);
        Launch();
        Frames(2);
        float lowestTop = 0;
        for (const char* name : top) {
            SCOPED_TRACE(name);
            const eng::Rect r = ScreenRect(name);
            EXPECT_GE(r.y, c.safe.y) << "below the notch";
            lowestTop = std::max(lowestTop, r.yMax());
        }
        for (const char* name : bottom) {
            SCOPED_TRACE(name);
            EXPECT_LE(ScreenRect(name).yMax(), c.safe.yMax()) << "above the rounded bottom";
        }
        EXPECT_GT(BoardTopPx(), lowestTop) << "the board starts below the HUD's top row";
        if (c.safe.y == 0) lowestTopWithoutNotch = lowestTop;
        else EXPECT_GT(lowestTop, lowestTopWithoutNotch) << "the HUD came down for the notch";
    }
}

// The first game's line telling the player what to do stays clear of the board and of every HUD control on
// tall phones and on squat tablets alike.
TEST_F(SceneSafeAreaTest, TheTutorialHintKeepsClearOfTheBoardAndTheHud) {
    const std::pair<int, int> shapes[] = {{1080, 2340}, {1080, 1920}, {720, 1280}, {1536, 2048}};
    const char* controls[] = {"Score", "Physical", "Balance", "BtnSetting", "BtnRotate", "BtnBack", "BtnHammer"};
    for (const auto& [w, h] : shapes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        TearDown();
        SetUp();
        eng::Log::SetConsoleEnabled(false);
        eng::Screen::Set(w, h, eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        Launch();
        Frames(2);
        eng::GameObject* hint = eng::Scene::Current().Find("TutorialHint");
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->activeInHierarchy()) << "the tutorial shows its line";
        const eng::Rect r = ScreenRect("TutorialHint");
        EXPECT_TRUE(r.yMax() <= BoardTopPx() || r.y >= BoardEdgePx(-1)) << "the line lies on the board";
        for (const char* name : controls) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(r.Overlaps(ScreenRect(name)));
        }
    }
}

}  // namespace
