// What the player sees around a rewarded video that does not come: a wait that can be cancelled once it
// has lasted, a line saying no video is available, and the dialog beneath exactly as it was.
#include "i18n/texts.h"
#include "presentation/ui_wait.h"
#include "presentation/video_notice.h"
#include "tests/economy/reward_fixture.h"

namespace {

class VideoWaitTest : public RewardTest {
protected:
    AddPropPopup* PressFreeGoldVideo() {
        Press("BtnGetGold");
        Seconds(0.5f);
        AddPropPopup* popup = AddPropPopup::Instance;
        EXPECT_TRUE(popup && popup->isShowing);
        Press("BtnFreeGold");
        return popup;
    }
    static UIWait* Wait() { return CrossAndroidObject::Instance()->UIWait.get(); }
    static VideoNotice* Notice() { return CrossAndroidObject::Instance()->noVideoNotice.get(); }
    static eng::GameObject* CancelButton() { return Wait()->cancelButton.get(); }
    static std::string Line(const std::string& key, std::size_t slot) { return (*VideoWaitTexts().Lookup(key))[slot]; }
    // The dialog as the player sees it: open, on top, fully opaque, its dim layer over the game.
    static void ExpectShownAsBefore(const AddPropPopup* popup) {
        ASSERT_TRUE(popup->isShowing);
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
        const auto* group = popup->gameObject()->GetComponent<eng::CanvasGroup>();
        EXPECT_EQ(group ? group->alpha : 1.f, 1.f);
        const auto* dim = popup->gameObject()->GetComponent<eng::UIImage>();
        ASSERT_NE(dim, nullptr);
        EXPECT_TRUE(dim->enabled());
        EXPECT_GT(dim->color.a, 0.f);
        ASSERT_FALSE(PopupManager::instance->activePopups.empty());
        EXPECT_EQ(PopupManager::instance->activePopups.back().get(), popup);
        EXPECT_FALSE(UIWait::AnyOpen());
    }
};

TEST_F(VideoWaitTest, AWaitThatLastsCanBeCancelledAndLeavesTheDialogAsItWas) {
    for (const char* country : {"America", "Germany", "Egypt", "Japan"}) {
        SCOPED_TRACE(country);
        SetUp();
        LaunchWith(Cash::Off, country, "videos = slow\nslow_loading = 20\n");
        eng::LogCapture log;
        const int gold = Gold();
        AddPropPopup* popup = PressFreeGoldVideo();
        Seconds(1);
        ASSERT_TRUE(Wait()->isOpen);
        EXPECT_FALSE(Shown(CancelButton())) << "a video that loads normally is not offered a way out";
        Seconds(UIWait::kCancelAfterSeconds);
        ASSERT_TRUE(Shown(CancelButton()));
        EXPECT_EQ(Wait()->cancelLabel->text(), Line(country, VideoWaitSlot::Cancel));

        Press("BtnVideoCancel");
        Frames(2);
        EXPECT_FALSE(Wait()->isOpen);
        EXPECT_EQ(log.Count("[HostSimulator] hideLoadingRewardVideoWindow()"), 1) << "the host's window goes too";
        EXPECT_FALSE(Shown(Notice()->gameObject())) << "the player chose to stop: nothing to be told";
        ExpectShownAsBefore(popup);
        EXPECT_FALSE(playing->CanClickPiece) << "the dialog still holds the tray";
        Seconds(25);  // past the host's slow loading and the game's own timeout
        EXPECT_EQ(Gold(), gold);
        ExpectShownAsBefore(popup);

        // The dialog works as before: its video can be asked for again, and it closes.
        Press("BtnFreeGold");
        Seconds(1);
        EXPECT_TRUE(Wait()->isOpen);
        EXPECT_FALSE(Shown(CancelButton())) << "each wait starts its own count";
        Seconds(UIWait::kCancelAfterSeconds);
        Press("BtnVideoCancel");
        Frames(2);
        Press("BtnFreeGoldClose");
        Seconds(0.5f);
        EXPECT_FALSE(popup->isShowing);
        EXPECT_TRUE(playing->CanClickPiece);
        TearDown();
    }
}

// A failure the host reports, and a loading window the game gives up on, both tell the player that no
// video is available; the line takes no touch and goes by itself. A video that plays says nothing.
TEST_F(VideoWaitTest, AVideoThatFailsOrHangsSaysThatNoVideoIsAvailable) {
    struct Case {
        const char* videos;
        float resultAfter;  // seconds after the press
        bool noticed;
    };
    const Case cases[] = {
        {"fail", 1.f, true},
        {"slow", CrossAndroidObject::kVideoTimeoutSeconds, true},
        {"success", 4.f, false},
    };
    for (const char* country : {"Germany", "Egypt"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(country) + " " + c.videos);
            SetUp();
            LaunchWith(Cash::Off, country, std::string("videos = ") + c.videos + "\nslow_loading = 20\nvideo_length = 3\n");
            AddPropPopup* popup = PressFreeGoldVideo();
            Seconds(c.resultAfter - 0.5f);
            EXPECT_FALSE(Shown(Notice()->gameObject())) << "said before the video's end";
            Seconds(1.f);
            ASSERT_EQ(Shown(Notice()->gameObject()), c.noticed);
            if (!c.noticed) {
                EXPECT_FALSE(popup->isShowing) << "the video paid and closed the dialog";
                TearDown();
                continue;
            }
            EXPECT_EQ(Notice()->label->text(), Line(country, VideoWaitSlot::NoVideo));
            ExpectShownAsBefore(popup);
            // With the line up, the dialog answers at once.
            Press("BtnFreeGoldClose");
            Seconds(0.5f);
            EXPECT_FALSE(popup->isShowing);
            Seconds(VideoNotice::kHoldSeconds + VideoNotice::kFadeSeconds);
            EXPECT_FALSE(Shown(Notice()->gameObject())) << "the line stayed up";
            TearDown();
        }
    }
}

}  // namespace
