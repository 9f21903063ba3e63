// Popups: opening by id with data, fade and zoom, closing with the callback, the back action, unknown and
// duplicate ids, and reopening a popup while it fades out.
#include "tests/screens/screens_fixture.h"

#include <any>
#include <vector>

namespace {
// Fifteen steps of 1/60 s. Seconds(kDuration) runs 16 frames, one past the end, which is why the
// tests can compare the final alpha and scale exactly.
constexpr float kDuration = 0.25f;

// Records what the framework tells it.
class RecordingPopup : public eng::ComponentOf<RecordingPopup, Popup> {
public:
    void Initialize() override { ++initialized; }
    // Counts the calls and keeps its own copy of the data, so a test can tell a real opening from
    // a Show that did not open the popup again.
    void OnShowing(const PopupData& inData) override {
        ++showings;
        received = inData;
    }
    using Popup::OnShowing;
    int initialized = 0;
    int showings = 0;
    PopupData received;
};

// A snapshot taken inside the close callback. Active state and alpha change in later frames, so
// they have to be read at that moment to prove that the callback comes before the fade-out.
struct Closing {
    Cancelled cancelled;
    PopupData outData;
    bool activeWhenTold;
    float alphaWhenTold;
};

class PopupTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        root = eng::CreateObject("Popups", canvas->gameObject());
        // Holds the manager back until both popups are in popupInfos. Switching the root on at the
        // end of SetUp starts it with a full list, and it then initialises each of them.
        root->SetActive(false);
        manager = root->AddComponent<PopupManager>();
        first = AddPopup("first");
        second = AddPopup("second");
        root->SetActive(true);
    }

    // Builds a closed popup that fills the root, with a child panel as the part that zooms. It
    // only appends to popupInfos and does not call Register, so a popup added after SetUp can be
    // found by its id but has not gone through Register's checks.
    RecordingPopup* AddPopup(const std::string& id, Popup::AnimType type = Popup::AnimType::Fade) {
        eng::GameObject* object = eng::CreateObject(id, root);
        object->AddComponent<eng::RectTransform>()->Stretch();
        object->SetActive(false);
        auto* popup = object->AddComponent<RecordingPopup>();
        popup->animDuration = kDuration;
        popup->animType = type;
        eng::GameObject* panel = eng::CreateObject("Panel", object);
        popup->animContainer = panel->AddComponent<eng::RectTransform>();
        manager->popupInfos.push_back({id, popup});
        return popup;
    }

    // The returned callback keeps a reference to the caller's vector, which must therefore outlive
    // any close that can still call it. The snapshot is of "first" whichever popup the callback
    // was given to, so use it with that one only.
    PopupClosed Recorder(std::vector<Closing>& into) {
        return [&into](Cancelled cancelled, const PopupData& outData) {
            Popup* p = PopupManager::instance->GetPopupById("first");
            into.push_back({cancelled, outData, p->gameObject()->activeSelf(), p->CG()->alpha});
        };
    }

    // The press has to fall between BeginFrame and RunFrame, so that exactly this frame step sees
    // it as new input.
    void BackAction() {
        eng::Input::BeginFrame();
        eng::Input::PressBack();
        eng::RunFrame(kStep);
    }

    static bool Active(Popup* p) { return p->gameObject()->activeSelf(); }

    eng::GameObject* root = nullptr;
    PopupManager* manager = nullptr;
    RecordingPopup *first = nullptr, *second = nullptr;
};

TEST_F(PopupTest, TheManagerRegistersItselfAndInitialisesEveryPopupOnce) {
    EXPECT_EQ(PopupManager::instance, manager);
    EXPECT_EQ(first->initialized, 1);
    EXPECT_EQ(second->initialized, 1);
    EXPECT_FALSE(Active(first));
}

TEST_F(PopupTest, OpeningWithDataShowsThePopupAtOnceAndFadesItIn) {
    manager->Show("first", {120, 340});
    EXPECT_TRUE(Active(first));
    EXPECT_TRUE(first->isShowing);
    // No frame has run yet: the popup is active at once but still fully transparent.
    EXPECT_EQ(first->CG()->alpha, 0.f);
    ASSERT_EQ(first->received.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(first->received[0]), 120);
    EXPECT_EQ(std::any_cast<int>(first->received[1]), 340);
    ASSERT_EQ(manager->activePopups.size(), 1u);
    EXPECT_EQ(manager->activePopups[0].get(), first);
    Seconds(kDuration / 2);
    // Half the duration is 7.5 steps and Seconds adds a frame, so the middle of the fade can only
    // be checked as a band.
    EXPECT_GT(first->CG()->alpha, 0.3f);
    EXPECT_LT(first->CG()->alpha, 0.7f);
    Seconds(kDuration / 2);
    EXPECT_EQ(first->CG()->alpha, 1.f);
}

TEST_F(PopupTest, ZoomGrowsThePanelFromNothingAlongTheCurve) {
    RecordingPopup* zoom = AddPopup("zoom", Popup::AnimType::Zoom);
    manager->Register("late", zoom);  // a second id for the same popup is fine
    // A square curve is easy to tell from a linear one: half-way it gives 0.25 where a straight
    // line would give 0.5. The tolerance accepts 0.15 to 0.35, which is t from about 0.39 to 0.59.
    zoom->animCurve = [](float t) { return t * t; };
    manager->Show("zoom");
    eng::GameObject* panel = zoom->animContainer->gameObject();
    EXPECT_EQ(panel->localScale().x, 0.f);
    EXPECT_EQ(panel->localScale().y, 0.f);
    Seconds(kDuration / 2);
    EXPECT_NEAR(panel->localScale().x, 0.25f, 0.1f);  // t² at about t = 0.5
    Seconds(kDuration / 2);
    EXPECT_EQ(panel->localScale().x, 1.f);
    EXPECT_EQ(panel->localScale().y, 1.f);
    EXPECT_EQ(zoom->CG()->alpha, 1.f);
}

TEST_F(PopupTest, ClosingTellsTheCallbackBeforeTheFadeThenSwitchesThePopupOff) {
    std::vector<Closing> closings;
    manager->Show("first", {}, Recorder(closings));
    Seconds(kDuration);
    // The action name travels to the callback as the only entry of outData, and the close counts
    // as not cancelled.
    first->HideWithAction("replay");
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].cancelled, Cancelled::No);
    EXPECT_TRUE(closings[0].activeWhenTold);
    EXPECT_EQ(closings[0].alphaWhenTold, 1.f);
    ASSERT_EQ(closings[0].outData.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(closings[0].outData[0]), "replay");
    // The manager's list and isShowing change at once, while the object stays active until the
    // fade-out has run. Code that asks whether a popup is open must not rely on the active state
    // alone.
    EXPECT_TRUE(manager->activePopups.empty());
    EXPECT_FALSE(first->isShowing);
    EXPECT_TRUE(Active(first));
    Seconds(kDuration);
    EXPECT_FALSE(Active(first));

    // A second close is ignored and tells nobody.
    first->Hide(Cancelled::No);
    EXPECT_EQ(closings.size(), 1u);
}

TEST_F(PopupTest, BackActionClosesOnlyTheTopPopupAsCancelledUntilNoneIsLeft) {
    std::vector<Closing> closings;
    manager->Show("first", {}, Recorder(closings));
    // Opened last, so it is the top entry. The first back action must close it and leave "first",
    // whose recorder stays silent until the second one.
    manager->Show("second");
    BackAction();
    EXPECT_TRUE(first->isShowing);
    EXPECT_FALSE(second->isShowing);
    BackAction();
    EXPECT_FALSE(first->isShowing);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].cancelled, Cancelled::Yes);
    EXPECT_FALSE(manager->CloseActivePopup());
}

TEST_F(PopupTest, APopupThatRefusesTheBackActionStillTakesIt) {
    first->canAndroidBackClosePopup = false;
    manager->Show("first");
    // True means that the back action was used up, not that something closed. A popup that refuses
    // it still keeps it from whatever lies below.
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_TRUE(first->isShowing);
    BackAction();
    EXPECT_TRUE(first->isShowing);
}

// Two Show calls leave two entries in activePopups but only one OnShowing. The close removes one
// entry and calls the late callback alone, so one entry stays behind for a popup that is no longer
// showing.
TEST_F(PopupTest, OpeningAnOpenPopupOnlyReplacesTheCallbackAndItsLeftoverEntryTakesNoBackAction) {
    std::vector<Closing> early, late;
    manager->Show("first", {}, Recorder(early));
    manager->Show("first", {}, Recorder(late));
    EXPECT_EQ(first->showings, 1);
    EXPECT_EQ(manager->activePopups.size(), 2u);
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_TRUE(early.empty());
    EXPECT_EQ(late.size(), 1u);
    EXPECT_EQ(manager->activePopups.size(), 1u);
    // The popup is closed: the back action finds nothing left to close.
    EXPECT_FALSE(manager->CloseActivePopup());
}

TEST_F(PopupTest, ReopeningWhileTheFadeOutRunsKeepsThePopupOpen) {
    manager->Show("first");
    Seconds(kDuration);
    first->Hide(Cancelled::No);
    Seconds(kDuration / 2);
    manager->Show("first");
    // Runs well past the moment when the first fade-out would have ended. If that fade were still
    // alive, it would switch the reopened popup off here.
    Seconds(kDuration * 2);
    EXPECT_TRUE(Active(first));
    EXPECT_TRUE(first->isShowing);
    EXPECT_EQ(first->CG()->alpha, 1.f);
}

TEST_F(PopupTest, UnknownAndDuplicateIdsAreLoggedAndChangeNothing) {
    eng::LogCapture log;
    manager->Show("nowhere", {1});
    EXPECT_EQ(log.Count("[PopupController] Popup with id nowhere does not exist"), 1);
    EXPECT_TRUE(manager->activePopups.empty());

    EXPECT_FALSE(manager->Register("first", second));
    EXPECT_FALSE(manager->Register("", second));
    // One line for the unknown id above and one for each refused Register, the duplicate id and
    // the empty one.
    EXPECT_EQ(log.Count("[PopupController]"), 3);
    EXPECT_EQ(manager->GetPopupById("first"), first);
}

TEST_F(PopupTest, APopupRegisteredAfterTheManagerStartsIsInitialisedAndOpens) {
    RecordingPopup* late = AddPopup("unused");
    manager->popupInfos.pop_back();  // built but not yet listed
    // With the entry from AddPopup taken out, Register alone has to list the popup, initialise it
    // at once and make it open by id.
    ASSERT_TRUE(manager->Register("late", late));
    EXPECT_EQ(late->initialized, 1);
    manager->Show("late");
    EXPECT_TRUE(late->isShowing);
}
}  // namespace
