// The scene's screens, popup root and wait overlay as the game builds them: a dialog added with AddPopup
// opens by id, zooms in, and keeps the pointer from the game screen below it, and the overlay lies on top.
#include "tests/screens/screens_fixture.h"

#include "presentation/ui_wait.h"
#include "scene/screens_content.h"

namespace {
class ScreensContentTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        canvas->gameObject()->AddComponent<eng::RectTransform>();
        content = BuildScreensContent(canvas->gameObject(), nullptr);
    }
    ScreensContent content;
};

TEST_F(ScreensContentTest, ADialogAddedByIdOpensZoomsInAndKeepsThePointerFromTheScreenBelow) {
    // A button in the middle of the game screen, under where the dialog will open.
    eng::RectTransform* under = Element("Under", content.gameScreen, {0, 0}, {300, 300});
    under->gameObject()->AddComponent<eng::UIImage>();
    auto* button = under->gameObject()->AddComponent<eng::Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Seconds(0.5f);  // the game screen has faded in
    Tap({0, 0});
    ASSERT_EQ(clicks, 1);

    auto* dialog = AddPopup<Popup>(content.popupRoot, "dialog", {600, 400});
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    PopupManager::instance->Show("dialog");
    EXPECT_EQ(dialog->animContainer->gameObject()->localScale().x, 0.f);
    Seconds(dialog->animDuration);
    EXPECT_EQ(dialog->animContainer->gameObject()->localScale().x, 1.f);
    EXPECT_EQ(dialog->CG()->alpha, 1.f);

    Tap({0, 0});
    Tap({500, 900});  // on the backdrop, outside the panel
    EXPECT_EQ(clicks, 1);

    dialog->Hide(Cancelled::No);
    Seconds(dialog->animDuration);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreensContentTest, TheWaitOverlayStartsClosedAndLiesAboveThePopups) {
    ASSERT_NE(content.wait, nullptr);
    EXPECT_FALSE(content.wait->gameObject()->activeSelf());
    EXPECT_GT(content.wait->gameObject()->GetSiblingIndex(), content.popupRoot->GetSiblingIndex());
    EXPECT_GT(content.popupRoot->GetSiblingIndex(), content.gameScreen->GetSiblingIndex());
    EXPECT_NE(content.wait->loading.get(), nullptr);
}
}  // namespace
