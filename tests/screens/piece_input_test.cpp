// Piece input stays off while any popup is open or the wait overlay shows, and comes back with the last.
#include "tests/screens/screens_fixture.h"

#include "core/playing_manager.h"
#include "presentation/ui_wait.h"
#include "scene/play_event_links.h"

namespace {
constexpr float kDuration = 0.2f;

// Puts two popups and a wait overlay under the canvas. The tests drive them through PopupManager
// and UIWait and read the outcome from one flag, CanClickPiece.
class PieceInputTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Only its input flag is read here: its frame step (which plays) stays off.
        LinkPlayEvents();
        playing = eng::CreateObject("PlayingManager")->AddComponent<PlayingManager>();
        playing->SetEnabled(false);

        eng::GameObject* root = eng::CreateObject("Popups", canvas->gameObject());
        popups = root->AddComponent<PopupManager>();
        for (const char* id : {"one", "two"}) {
            eng::GameObject* object = eng::CreateObject(id, root);
            // Deactivated before its component is added, so the popup begins closed and the first
            // Show really opens it.
            object->SetActive(false);
            auto* popup = object->AddComponent<Popup>();
            popup->animDuration = kDuration;
            popups->Register(id, popup);
        }

        eng::GameObject* overlay = eng::CreateObject("Wait", canvas->gameObject());
        overlay->SetActive(false);
        wait = overlay->AddComponent<UIWait>();
        spinner = eng::CreateObject("Spinner", overlay)->AddComponent<eng::UIImage>();
        wait->loading = spinner;
    }
    Popup* Get(const char* id) { return popups->GetPopupById(id); }

    PlayingManager* playing = nullptr;
    PopupManager* popups = nullptr;
    UIWait* wait = nullptr;
    eng::UIImage* spinner = nullptr;
};

TEST_F(PieceInputTest, EveryPopupHoldsInputOffUntilTheLastOneCloses) {
    popups->Show("one");
    EXPECT_FALSE(playing->CanClickPiece);
    popups->Show("two");
    // "one" is still open below, so closing the newer popup must not give input back yet.
    Get("two")->Hide(Cancelled::No);
    EXPECT_FALSE(playing->CanClickPiece);
    // No frame runs before the next check, so input has to return as soon as the last popup is
    // told to close, not when its animation ends.
    popups->CloseActivePopup();
    EXPECT_TRUE(playing->CanClickPiece);
}

TEST_F(PieceInputTest, TheWaitOverlayAndAPopupEachKeepInputOffWhileTheOtherGoes) {
    struct Case {
        const char* name;
        bool popupClosesFirst;
    };
    // Both orders are tried because either holder could wrongly release input for the other; the
    // flag may turn true only after the second close.
    for (const Case k : {Case{"popup closes first", true}, Case{"overlay closes first", false}}) {
        SCOPED_TRACE(k.name);
        popups->Show("one");
        wait->open();
        EXPECT_TRUE(wait->gameObject()->activeSelf());
        EXPECT_FALSE(playing->CanClickPiece);
        if (k.popupClosesFirst) Get("one")->Hide(Cancelled::No);
        else wait->close();
        EXPECT_FALSE(playing->CanClickPiece);
        if (k.popupClosesFirst) wait->close();
        else Get("one")->Hide(Cancelled::No);
        EXPECT_TRUE(playing->CanClickPiece);
        EXPECT_FALSE(wait->gameObject()->activeSelf());
        // Lets the popup's closing animation run out before the next pass shows it again: 0.2 s is
        // 12 steps of 1/60 s, plus one.
        Seconds(kDuration);
    }
}

TEST_F(PieceInputTest, TheSpinnerTurnsOneDegreeAFrameAndStartsUprightOnEveryOpening) {
    wait->open();
    Frames(30);
    EXPECT_FLOAT_EQ(spinner->gameObject()->localRotationZ(), -30.f);
    wait->close();
    Frames(5);
    wait->open();
    // No frame has passed since the reopening, so open itself must clear the angle left from
    // before.
    EXPECT_FLOAT_EQ(spinner->gameObject()->localRotationZ(), 0.f);
}
}  // namespace
