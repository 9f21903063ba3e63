// Switching screens by id: the back stack, Back and Home, unknown ids and repeated requests.
#include "tests/screens/screens_fixture.h"

#include <vector>

namespace {
using Strings = std::vector<std::string>;

class ScreenManagerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        a = MakeScreen("a");
        b = MakeScreen("b");
        c = MakeScreen("c");
        manager = MakeScreenManager("a", {a, b, c});
        manager->OnSwitchingScreens.Add([this](std::string from, std::string to) { switches.push_back(from + ">" + to); });
        manager->OnShowingScreen.Add([this](std::string id) { shown.push_back(id); });
    }
    Screen *a = nullptr, *b = nullptr, *c = nullptr;
    ScreenManager* manager = nullptr;
    Strings switches, shown;
};

TEST_F(ScreenManagerTest, StartsOnTheHomeScreenWithEveryOtherScreenHidden) {
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_TRUE(IsVisible(a));
    EXPECT_TRUE(IsInvisible(b));
    EXPECT_TRUE(IsInvisible(c));
    EXPECT_TRUE(manager->backStack.empty());
    EXPECT_EQ(ScreenManager::Instance(), manager);
}

TEST_F(ScreenManagerTest, ForwardNavigationStacksTheScreensLeftAndBackTakesTheArgumentNotTheTop) {
    manager->Show("b");
    manager->Show("c");
    EXPECT_EQ(manager->CurrentScreenId(), "c");
    EXPECT_EQ(manager->backStack, (Strings{"a", "b"}));
    EXPECT_EQ(switches, (Strings{"a>b", "b>c"}));
    EXPECT_EQ(shown, (Strings{"b", "c"}));

    // Going back to "a" drops the newest entry ("b"), not the entry of the screen gone back to.
    manager->Back("a");
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_EQ(manager->backStack, (Strings{"a"}));

    // Forward again: an id already on the stack is not stacked twice.
    manager->Show("b");
    EXPECT_EQ(manager->backStack, (Strings{"a"}));
    Seconds(0.1f);
    EXPECT_TRUE(IsVisible(b));
    EXPECT_TRUE(IsInvisible(a));
    EXPECT_TRUE(IsInvisible(c));
}

TEST_F(ScreenManagerTest, HomeEmptiesTheStackAndDoesNothingWhenHomeIsCurrent) {
    manager->Show("b");
    manager->Show("c");
    manager->Home();
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_TRUE(manager->backStack.empty());
    switches.clear();
    manager->Home();
    EXPECT_TRUE(switches.empty());
}

TEST_F(ScreenManagerTest, ShowingTheCurrentScreenAgainIsIgnored) {
    manager->Show("b");
    manager->Show("b");
    EXPECT_EQ(shown, (Strings{"b"}));
    EXPECT_EQ(manager->backStack, (Strings{"a"}));
}

TEST_F(ScreenManagerTest, UnknownIdsAndAnEmptyStackAreLoggedAndChangeNothing) {
    eng::LogCapture log;
    manager->Show("nowhere");
    EXPECT_EQ(log.Count("[ScreenTransitionController] No Screen exists with the id nowhere"), 1);
    EXPECT_EQ(log.Count("[ScreenController] Could not find screen with the given screenId: nowhere"), 1);
    EXPECT_EQ(manager->CurrentScreenId(), "a");
    EXPECT_TRUE(manager->backStack.empty());

    manager->Back("b");
    EXPECT_EQ(log.Count("[ScreenController] There is no screen on the back stack to go back to."), 1);
    EXPECT_EQ(manager->CurrentScreenId(), "a");

    // A failed Back keeps the stack as it was.
    manager->Show("b");
    manager->Back("nowhere");
    EXPECT_EQ(manager->CurrentScreenId(), "b");
    EXPECT_EQ(manager->backStack, (Strings{"a"}));
    // An empty target does nothing at all.
    manager->Back("");
    EXPECT_EQ(manager->CurrentScreenId(), "b");
    EXPECT_EQ(manager->backStack, (Strings{"a"}));
    EXPECT_EQ(switches, (Strings{"a>b"}));
}

}  // namespace
