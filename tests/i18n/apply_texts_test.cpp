/*
 * Checks how translated words reach the two labels of the game over texts, and how the host's
 * codes set the key that such words are looked up by. ApplyTexts takes a table, a key and the
 * labels in slot order, and returns an empty optional when the key has no row or the number of
 * labels is wrong. The label tests share a scene that is cleared before and after each one. The
 * detection test works on the global preference store and Public::Instance().Language, so both are
 * put back afterwards.
 */
#include "i18n/apply_texts.h"
#include "i18n/arabic_shaper.h"
#include "i18n/country_detection.h"
#include "i18n/texts.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "save/public.h"

#include <gtest/gtest.h>

namespace {

class ApplyTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        eng::Scene::Current().Clear();
        receive = Label("lab_Receive", "layout receive");
        replay = Label("lab_replay", "layout replay");
    }
    void TearDown() override { eng::Scene::Current().Clear(); }

    static eng::Text* Label(const std::string& name, const std::string& words) {
        auto* text = eng::CreateObject(name)->AddComponent<eng::Text>();
        text->SetText(words);
        return text;
    }

    eng::Text* receive = nullptr;
    eng::Text* replay = nullptr;
};

TEST_F(ApplyTextsTest, EachOpeningSetsTheWholeTextsOfTheKey) {
    struct Case {
        const char* key;
        std::string receive, replay;
    };
    // Applied one after the other, as the popup opens under each key in turn; an unknown key keeps the
    // words of the key before it.
    const Case cases[] = {
        {"IndiaEnglish", "Continue", "Restart"},
        {"France", "Continuer", "Recommencer"},
        {"Atlantis", "Continuer", "Recommencer"},
        {"egypt", "Continuer", "Recommencer"},
        {"Egypt", ShapeArabic("متابعة"), ShapeArabic("البدء من جديد")},
        {"Pakistan", ShapeArabic("جاری رکھیں"), ShapeArabic("دوبارہ شروع کریں")},
        {"Mexico", "Continuar", "Reiniciar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto applied = ApplyTexts(GameOverTexts(), c.key, {receive, replay});
        // Success follows from the key having a row, not from a label changing: Atlantis and egypt
        // return nothing and leave the French words, since keys match by exact case.
        EXPECT_EQ(applied.has_value(), GameOverTexts().FindRow(c.key) != nullptr);
        EXPECT_EQ(receive->text(), c.receive);
        EXPECT_EQ(replay->text(), c.replay);
    }
}

TEST_F(ApplyTextsTest, UnknownKeyLeavesTheLayoutWords) {
    EXPECT_FALSE(ApplyTexts(GameOverTexts(), "Atlantis", {receive, replay}).has_value());
    EXPECT_EQ(receive->text(), "layout receive");
    EXPECT_EQ(replay->text(), "layout replay");
}

TEST_F(ApplyTextsTest, MiswiredLabelsAreReported) {
    eng::LogCapture log;
    // A list of the wrong length changes nothing, not even the label it does hold; a null entry in
    // a list of the right length only costs its own slot.
    EXPECT_FALSE(ApplyTexts(GameOverTexts(), "America", {receive}).has_value());
    EXPECT_EQ(receive->text(), "layout receive");
    EXPECT_TRUE(log.Contains("1 labels for 2 text slots"));

    // A missing label is skipped; the others are still set.
    EXPECT_TRUE(ApplyTexts(GameOverTexts(), "America", {nullptr, replay}).has_value());
    EXPECT_EQ(replay->text(), "Restart");
    EXPECT_TRUE(log.Contains("no label for the text slot lab_Receive"));
}

class DetectCountryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Instance().Language = "America";
    }
    void TearDown() override {
        eng::Prefs::Install(nullptr);
        Public::Instance().Language = "America";
    }
};

TEST_F(DetectCountryTest, SetsTheGlobalKey) {
    DetectCountry("LANG_IN", "hi");
    EXPECT_EQ(Public::Instance().Language, "India");
    DetectCountry("LANG_IN", "en");
    EXPECT_EQ(Public::Instance().Language, "IndiaEnglish");
    // The two calls above leave nothing in the store, or the second would have kept India. With
    // "Japan" stored, the host's Turkish codes no longer count.
    eng::Prefs::Get().SetString("Language", "Japan");
    DetectCountry("LANG_TR", "tr");
    EXPECT_EQ(Public::Instance().Language, "Japan");
}

}  // namespace
