/*
 * Presses a button through simulated pointer input and checks its size and its click sound. Each
 * Pointer call posts the pointer's state and runs one frame, so the scale and the play log can be
 * read right after it. A press adds 0.1 to the control's own scale rather than multiplying it: 1
 * becomes 1.1 and 0.8 becomes 0.9. The tests then end the press in different ways and look for the
 * original size.
 */
#include "presentation_fixture.h"

#include "platform/ui.h"
#include "presentation/button_feedback.h"
#include "presentation/sound_manager.h"

namespace {

// A 200 x 200 button in the middle of a 1080 x 1920 canvas, with the press swell and the click sound.
class ButtonFeedbackTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        SetScreen(1080, 1920);
        AddGameManager();
        eng::GameObject* soundObject = eng::CreateObject("SoundManager", root);
        auto* sounds = soundObject->AddComponent<SoundManager>();
        sounds->soundSource = soundObject->AddComponent<eng::AudioSource>();
        // The play log holds clip names, not ids, so the clip is named like its id for TimesPlayed
        // to find it.
        sounds->soundClipInfors = {{"Button", Clip("Button")}};
        canvas = eng::CreateObject("Canvas", root)->AddComponent<eng::Canvas>();
        button = MakeButton("Button", {0, 0});
        // Lets the components run their start steps before the first press.
        Frame();
    }
    eng::Button* MakeButton(const std::string& name, eng::Vec2 at) {
        eng::GameObject* object = eng::CreateObject(name, canvas->gameObject());
        auto* rect = object->AddComponent<eng::RectTransform>();
        rect->sizeDelta = {200, 200};
        rect->SetAnchoredPosition(at);
        object->AddComponent<eng::UIImage>();
        auto* b = object->AddComponent<eng::Button>();
        AddButtonFeedback(object);
        return b;
    }
    // Takes canvas units with the origin in the middle and converts them to pixels. Down and up
    // have to be posted between BeginFrame and RunFrame; Frame() would begin another input frame
    // after them. With both flags set, down goes first, which makes a whole tap in one frame.
    void Pointer(eng::Vec2 at, bool down, bool up) {
        eng::Input::BeginFrame();
        const eng::Vec2 px = canvas->CanvasToScreen(at);
        eng::Input::SetPointerPosition(px);
        if (down) eng::Input::PointerDown(px);
        if (up) eng::Input::PointerUp(px);
        eng::RunFrame(kStep);
    }
    float Scale(const eng::Button* b) const { return b->gameObject()->localScale().x; }

    eng::Canvas* canvas = nullptr;
    eng::Button* button = nullptr;
};

TEST_F(ButtonFeedbackTest, APressSwellsTheControlAndClicksAtOnceAndTheReleaseRestoresIt) {
    // A size other than 1 shows that the swell starts from the control's own scale and that the
    // release goes back to it.
    button->gameObject()->SetLocalScale(0.8f);
    // The recorded scale is the one the control has when it is switched on.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    Pointer({0, 0}, true, false);
    EXPECT_FLOAT_EQ(Scale(button), 0.9f);
    EXPECT_EQ(TimesPlayed("Button"), 1);  // on the way down, before any release
    // A second frame with the pointer held must not swell the control again.
    Pointer({0, 0}, false, false);
    EXPECT_FLOAT_EQ(Scale(button), 0.9f);
    Pointer({300, 300}, false, true);  // released away from it: no click, but it shrinks back
    EXPECT_FLOAT_EQ(Scale(button), 0.8f);
    EXPECT_EQ(TimesPlayed("Button"), 1);
}

TEST_F(ButtonFeedbackTest, AQuickTapWithinOneFrameStillClicksAndEndsAtItsOwnSize) {
    Pointer({0, 0}, true, true);
    EXPECT_EQ(TimesPlayed("Button"), 1);
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
}

TEST_F(ButtonFeedbackTest, AControlSwitchedOffWhileHeldComesBackAtItsOwnSize) {
    Pointer({0, 0}, true, false);
    ASSERT_FLOAT_EQ(Scale(button), 1.1f);
    // Switching off has to undo the swell at once, since no frame runs before the next check.
    button->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    // The release comes while the control is off, so the control cannot count on it to get its
    // size back.
    Pointer({0, 0}, false, true);
    button->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    // Had the swollen size been recorded as the control's own, this press would end at 1.2.
    Pointer({0, 0}, true, false);
    EXPECT_FLOAT_EQ(Scale(button), 1.1f);
}

TEST_F(ButtonFeedbackTest, ACopiedControlReactsOnItsOwnAndLeavesItsTemplateAlone) {
    eng::GameObject* copy = eng::Instantiate(button->gameObject(), canvas->gameObject());
    // The template covers -100 to 100 vertically and the copy 300 to 500, so a press at 400
    // touches only the copy.
    copy->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, 400});
    Frame();
    Pointer({0, 400}, true, false);
    EXPECT_FLOAT_EQ(copy->localScale().x, 1.1f);
    // Feedback still bound to the object it was copied from would swell the template here.
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_EQ(TimesPlayed("Button"), 1);
    Pointer({0, 400}, false, true);
    EXPECT_FLOAT_EQ(copy->localScale().x, 1.f);
}

TEST_F(ButtonFeedbackTest, AControlThatRefusesInputGivesNoFeedback) {
    button->interactable = false;
    Pointer({0, 0}, true, false);
    EXPECT_FLOAT_EQ(Scale(button), 1.f);
    EXPECT_EQ(TimesPlayed("Button"), 0);
}

}  // namespace
