// The settings popup played through the pointer: the sound and vibration switches are saved and take effect
// at once, the labels follow the country key and their underlines follow the labels, the document links
// open their pages and closing always sends its event.
#include "core/board_container.h"
#include "host/host_protocol.h"
#include "i18n/arabic_shaper.h"
#include "i18n/countries.h"
#include "i18n/setting_popup.h"
#include "platform/audio.h"
#include "platform/utf8.h"
#include "presentation/sound_manager.h"
#include "save/saved_json.h"
#include "startup/under_line_text.h"
#include "tests/startup/startup_fixture.h"
#include "ui/popup_manager.h"

#include <gtest/gtest.h>

namespace {

// Each test starts a game from stored settings, works the popup by pressing named buttons, and
// then compares three places: the running game, the stored settings and the calls the host
// recorded. Settings and host have to be in place before Launch, so a test picks them through
// LaunchWith and not afterwards.
class SettingPopupTest : public StartupTest {
protected:
    // A returning player's game with the given settings, over the recording host, loading screen gone.
    void LaunchWith(bool muted, bool vibration) {
        GameSetting setting = GameSetting::FirstLaunch();
        setting.tutorialClassic = false;
        // Sound effects and music are muted together because the popup has one switch for both; a
        // start with only one of them muted is not covered here.
        setting.muteSound = setting.muteMusic = muted;
        setting.machineShock = vibration;
        eng::Prefs::Get().SetString("GameSetting", ToJson(setting));
        // The recording host shares the fixture's record, so calls made by the game can be read
        // back through it after the transport itself has been handed over.
        CrossAndroidObject::InstallTransport(std::make_unique<RecordingHost>(record));
        Launch();
        Seconds(0.5f);
    }
    SettingPopup* Open() {
        Press("BtnSetting");
        Seconds(0.5f);
        // The result is null when there is no popup manager or no popup of this type. EXPECT does
        // not stop the test, so callers check the pointer themselves before using it.
        auto* popup = PopupManager::instance ? dynamic_cast<SettingPopup*>(PopupManager::instance->GetPopupById("Setting")) : nullptr;
        EXPECT_TRUE(popup && popup->isShowing);
        return popup;
    }
    // Reads the settings back from the preferences, not from the running game, so a switch that
    // changed only memory would be noticed.
    GameSetting Stored() const {
        GameSetting stored;
        std::string error;
        EXPECT_TRUE(ParseGameSetting(eng::Prefs::Get().GetString("GameSetting", ""), stored, error)) << error;
        return stored;
    }
    // Counts calls by method and first argument, which is the address for a page and the event's
    // name for a log call. That argument must be a string for each call of the method, or std::get
    // throws.
    int Calls(std::string_view method, const std::string& firstArgument) const {
        int n = 0;
        for (const RecordedCall& c : record->CallsTo(method))
            if (!c.args.empty() && std::get<std::string>(c.args[0]) == firstArgument) ++n;
        return n;
    }
    // The first ten cells of the board, filled, then cleared as a completed line is.
    void ClearALine() {
        BoardContainer* board = playing->boardClassic10x10.get();
        ASSERT_NE(board, nullptr);
        std::vector<eng::Ref<BlockBoard>> line;
        for (int i = 0; i < 10; ++i) line.emplace_back(board->VisibleBlock(i, true));
        playing->DestroyBlock(line, false, true);
        Seconds(0.2f);
    }
    // The underline overlay of a document button and the label it underlines.
    static std::pair<eng::Text*, eng::Text*> Underline(eng::GameObject* button) {
        auto* underline = button->GetComponent<UnderLineText>();
        // The label comes first and its overlay second, and callers unpack the pair in that order.
        // The overlay may be null if it has not been made, so they check both.
        return {underline->text.get(), underline->linkText.get()};
    }
    // The width of one underscore at the document labels' size: an underline may be off by about that.
    static float UnderscoreWidth(const SettingPopup& popup) {
        // Measured with a loose text that belongs to no object. The size is copied from the
        // privacy label before measuring, and the result serves the terms label too, so both
        // labels are taken to have the same size.
        eng::Text one;
        one.fontSize = popup.privateText->fontSize;
        one.SetText("_");
        return one.preferredWidth();
    }
};

TEST_F(SettingPopupTest, TheSoundSwitchFlipsBothChannelsSavesAndMutesAtOnce) {
    struct Case {
        const char* name;
        bool mutedAtStart;
    } cases[] = {{"muted at start: one press brings sound back", true}, {"sound at start: one press mutes it", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework sets up the fixture once per test, so each case tears it down and sets it
        // up again by hand. Without this the second case would start with the settings and the
        // popup of the first.
        TearDown();
        SetUp();
        LaunchWith(c.mutedAtStart, true);
        SettingPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        const bool mutedNow = !c.mutedAtStart;
        EXPECT_EQ(popup->soundIcon->sprite, c.mutedAtStart ? popup->sound_off : popup->sound_on);
        // Picture 0 stands for off and picture 1 for on, in the sound row and the vibration row
        // alike.
        EXPECT_EQ(popup->soundState->sprite, popup->soundImages[c.mutedAtStart ? 0 : 1]);

        Press("SoundSwitch");
        EXPECT_EQ(game->gameSetting.muteSound, mutedNow);
        EXPECT_EQ(game->gameSetting.muteMusic, mutedNow);
        EXPECT_EQ(Stored().muteSound, mutedNow) << "saved at once";
        EXPECT_EQ(Stored().muteMusic, mutedNow);
        EXPECT_EQ(popup->soundIcon->sprite, mutedNow ? popup->sound_off : popup->sound_on);
        EXPECT_EQ(popup->soundState->sprite, popup->soundImages[mutedNow ? 0 : 1]);
        SoundManager* sounds = SoundManager::Instance();
        ASSERT_NE(sounds, nullptr);
        EXPECT_EQ(sounds->soundSource->mute(), mutedNow);
        EXPECT_EQ(sounds->musicSource->mute(), mutedNow);
        // The log is emptied first, so a sound played by the launch or by the press itself cannot
        // pass for the one played next.
        eng::Audio::Reset();
        SoundManager::Play("block_place");
        EXPECT_EQ(eng::Audio::PlayedLog().empty(), mutedNow) << "the next sound is heard only with sound on";
        // Vibration was on at launch, so its row has to show the on picture still.
        EXPECT_EQ(popup->shockState->sprite, popup->shockImages[1]) << "the vibration row is left alone";
    }
}

TEST_F(SettingPopupTest, VibrationOffKeepsALineClearFromAskingTheHostToVibrate) {
    struct Case {
        const char* name;
        bool switchOff;
        std::size_t vibrations;
    } cases[] = {{"vibration left on", false, 1}, {"vibration switched off", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LaunchWith(false, true);
        if (c.switchOff) {
            SettingPopup* popup = Open();
            ASSERT_NE(popup, nullptr);
            Press("ShockSwitch");
            EXPECT_FALSE(game->gameSetting.machineShock);
            EXPECT_FALSE(Stored().machineShock) << "saved at once";
            EXPECT_EQ(popup->shockIcon->sprite, popup->shock_off);
            EXPECT_EQ(popup->shockState->sprite, popup->shockImages[0]);
            // The popup is closed before the line is cleared, so both cases clear it with no popup
            // open.
            Press("BtnSettingClose");
            Seconds(0.5f);
        }
        // The count is taken just before the clear and subtracted after it, so vibrations asked
        // for by the launch or by the switch do not matter.
        const std::size_t before = record->CallsTo(HostMethod::startVibrator).size();
        ClearALine();
        EXPECT_EQ(record->CallsTo(HostMethod::startVibrator).size() - before, c.vibrations);
    }
}

TEST_F(SettingPopupTest, QatarLabelsAreShapedAndTheDocumentLinksUnderlinedToTheirWidth) {
    LaunchWith(false, true);
    SettingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float step = UnderscoreWidth(*popup);
    ASSERT_GT(step, 0);
    // Opening in English first makes the overlays. The later opening in Arabic then has to resize
    // them, which a first opening in Arabic would not test.
    const auto [englishLabel, englishLine] = Underline(popup->privateBut.get());
    ASSERT_TRUE(englishLabel && englishLine);
    EXPECT_NEAR(englishLine->preferredWidth(), englishLabel->preferredWidth(), 1.5f * step);
    Press("BtnSettingClose");
    Seconds(0.5f);

    // The key changes while the popup is closed, so the labels checked below show that opening it
    // applies the current language.
    Public::Instance().Language = "Qatar";
    popup = Open();
    ASSERT_NE(popup, nullptr);
    // The expected text goes through the same shaper as the label, so these lines prove that the
    // right words were shaped but not that the shaping works. The loop below looks at the
    // characters themselves for that.
    EXPECT_EQ(popup->lab_title->text(), ShapeArabic("الإعدادات"));
    EXPECT_EQ(popup->lab_language->text(), ShapeArabic("اللغة"));
    EXPECT_EQ(popup->privateText->text(), ShapeArabic("سياسة الخصوصية"));
    EXPECT_EQ(popup->teamText->text(), ShapeArabic("شروط الاستخدام"));
    // Display form: no letter is left in its base form.
    for (eng::Text* label : {popup->lab_title.get(), popup->lab_language.get(), popup->privateText.get(), popup->teamText.get()}) {
        const std::string& text = label->text();
        for (std::size_t i = 0; i < text.size();) {
            const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(text, i);
            // U+0621 to U+064A are the Arabic letters in their base form; the joined shapes have
            // codes in another block, so a shaped label has none from this range.
            EXPECT_FALSE(d.codepoint >= 0x0621 && d.codepoint <= 0x064A) << text << " keeps U+" << std::hex << static_cast<std::uint32_t>(d.codepoint);
            // The step is the character's length in bytes, because these letters take more than
            // one byte each.
            i += d.length;
        }
    }
    for (eng::GameObject* button : {popup->privateBut.get(), popup->teamBut.get()}) {
        SCOPED_TRACE(button->name());
        const auto [label, line] = Underline(button);
        ASSERT_TRUE(label && line);
        // The overlay is a child of its own label, so it moves and hides with it.
        EXPECT_EQ(line->gameObject()->parent(), label->gameObject());
        int overlays = 0;
        for (int i = 0; i < label->gameObject()->childCount(); ++i) overlays += label->gameObject()->GetChild(i)->name() == "Underline";
        // The popup has been opened twice by now, so an overlay made on each opening would show up
        // as two.
        EXPECT_EQ(overlays, 1) << "the overlay is reused, not made again";
        // As wide as the label's words: one underscore more than the nearest whole number of them.
        EXPECT_NEAR(line->preferredWidth(), label->preferredWidth(), 1.5f * step);
        EXPECT_EQ(line->text().find_first_not_of('_'), std::string::npos);
    }
}

TEST_F(SettingPopupTest, EveryKeysDocumentLinksAreUnderlinedToTheirWidth) {
    LaunchWith(false, true);
    SettingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float step = UnderscoreWidth(*popup);
    ASSERT_GT(step, 0);
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        Public::Instance().Language = std::string(country.key);
        // The labels are redrawn in the open popup without closing it. All keys share the same two
        // overlays, so each underline has to shrink or grow from the width the key before it left.
        popup->i18n();
        for (eng::GameObject* button : {popup->privateBut.get(), popup->teamBut.get()}) {
            SCOPED_TRACE(button->name());
            const auto [label, line] = Underline(button);
            ASSERT_TRUE(label && line);
            // An empty label would pass the width check below: no repeats and one more give a
            // single underscore, which is within one and a half.
            EXPECT_FALSE(label->text().empty());
            // One underscore more than the nearest whole number of them: at most one and a half too wide.
            EXPECT_NEAR(line->preferredWidth(), label->preferredWidth(), 1.5f * step);
        }
    }
}

TEST_F(SettingPopupTest, TheDocumentLinksOpenTheirPages) {
    LaunchWith(false, true);
    ASSERT_NE(Open(), nullptr);
    Press("BtnPrivacy");
    Press("BtnTerms");
    // Exactly one call for each address: a button opening the other's page would leave one count
    // at zero.
    EXPECT_EQ(Calls(HostMethod::webPageShow, Public::privateStr), 1);
    EXPECT_EQ(Calls(HostMethod::webPageShow, Public::teamStr), 1);
    EXPECT_TRUE(PopupManager::instance->GetPopupById("Setting")->isShowing) << "the popup stays open";
}

TEST_F(SettingPopupTest, ClosingAlwaysSendsItsEventAndLetsPiecesBack) {
    struct Case {
        // The last case ends with both settings as they were before it, and the event is still
        // expected, so it cannot depend on whether anything changed.
        const char* name;
        std::vector<std::string> presses;  // before the close
    } cases[] = {{"nothing changed", {}}, {"sound switched", {"SoundSwitch"}}, {"both switched twice", {"SoundSwitch", "ShockSwitch", "SoundSwitch", "ShockSwitch"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LaunchWith(false, true);
        // Both rounds play in the same game, and the record is not emptied between them, so the
        // count of events has to equal the number of the round.
        for (int round = 1; round <= 2; ++round) {
            ASSERT_NE(Open(), nullptr);
            EXPECT_FALSE(playing->CanClickPiece) << "pieces wait while the popup is open";
            for (const std::string& name : c.presses) Press(name);
            Press("BtnSettingClose");
            Seconds(0.5f);
            EXPECT_EQ(Calls(HostMethod::LogEvent, "coral_interstitial_show_closemenu"), round);
            EXPECT_TRUE(playing->CanClickPiece);
        }
        // The event's name speaks of an interstitial, but closing only logs it; the host method
        // that shows one must not have been called in either round.
        EXPECT_TRUE(record->CallsTo(HostMethod::showInterstitialAd).empty()) << "no advert is asked for";
    }
}

}  // namespace
