// The back button: it goes back to its screen when clicked, fades out whenever the home screen comes in
// and fades in again when the player leaves home.
#include "tests/screens/screens_fixture.h"

#include "ui/screen_back_button.h"

namespace {
class ScreenBackButtonTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        home = MakeScreen("home");
        shop = MakeScreen("shop");
        manager = MakeScreenManager("home", {home, shop});
        eng::RectTransform* rect = Element("Back", canvas->gameObject(), {-400, 800}, {120, 120});
        rect->gameObject()->AddComponent<eng::UIImage>();
        clickable = rect->gameObject()->AddComponent<eng::Button>();
        back = rect->gameObject()->AddComponent<ScreenBackButton>();
        back->scene = "home";
        back->fadeDuration = 0.2f;
        Frame();  // its start step
    }
    float Alpha() { return back->CG()->alpha; }

    Screen *home = nullptr, *shop = nullptr;
    ScreenManager* manager = nullptr;
    eng::Button* clickable = nullptr;
    ScreenBackButton* back = nullptr;
};

TEST_F(ScreenBackButtonTest, ShowsOnlyAwayFromHomeAndTakesThePlayerBack) {
    EXPECT_EQ(Alpha(), 0.f);  // alphaStart

    manager->Show("shop");
    EXPECT_TRUE(back->CG()->interactable);
    Seconds(0.2f);
    EXPECT_EQ(Alpha(), 1.f);

    clickable->Click();
    EXPECT_EQ(manager->CurrentScreenId(), "home");
    EXPECT_TRUE(manager->backStack.empty());
    EXPECT_FALSE(back->CG()->interactable);
    Seconds(0.2f);
    EXPECT_EQ(Alpha(), 0.f);
}

TEST_F(ScreenBackButtonTest, StopsListeningWhenDestroyed) {
    eng::Scene::Current().DestroyImmediate(back->gameObject());
    Frame();  // its memory is released at the end of the frame
    manager->Show("shop");  // must not reach the destroyed button
    manager->Home();
    EXPECT_EQ(manager->CurrentScreenId(), "home");
}
}  // namespace
