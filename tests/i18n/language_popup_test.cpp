/*
 * Runs the language popup in a small scene and checks what opening it and picking a country
 * change. Opening reads the key in Public::Instance().Language and sets the button sprites and the
 * title; a pick writes that key and the preference store, then redraws the popup while it stays
 * open. The fixture builds the managers, a recording mode and the popup, and runs one frame before
 * it sets up play. The key, the cash flag and the store are global, so they are reset before and
 * after each test.
 */
#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "tests/core/core_fixture.h"
#include "i18n/arabic_shaper.h"
#include "i18n/language_popup.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "save/public.h"
#include "ui/popup_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The core's recording mode, also counting the redraws of the currency-dependent icons.
class IconMode : public RecordingMode {
public:
    int iconRedraws = 0;
    void ShowIcon2() override { ++iconRedraws; }
};

// The tests compare sprites by pointer, so each call makes one that equals no other; the name
// takes no part in it.
eng::SpritePtr NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    return sprite;
}

class LanguagePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        eng::Scene::Current().Clear();
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        Public::Instance().Language = "America";
        Public::Instance().isWangzhuan = false;

        eng::GameObject* root = eng::CreateObject("Game");
        eng::CreateObject("GameManager", root)->AddComponent<GameManager>();
        playing = eng::CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
        mode = eng::CreateObject("Mode", root)->AddComponent<IconMode>();
        eng::GameObject* popups = eng::CreateObject("Popups", root);
        auto* manager = popups->AddComponent<PopupManager>();

        eng::GameObject* object = eng::CreateObject("Language", popups);
        object->SetActive(false);
        popup = object->AddComponent<LanguagePopup>();
        popup->animDuration = 0.1f;
        // Sixteen pairs serve 22 buttons: buttons 16 to 21 have no sprites in these lists, so a
        // redraw that ran past 15 would index beyond both.
        for (int i = 0; i < 16; ++i) {
            popup->ResNormal.push_back(NamedSprite("normal " + std::to_string(i)));
            popup->ResChoose.push_back(NamedSprite("choose " + std::to_string(i)));
        }
        popup->lab_Language = eng::CreateObject("Title", object)->AddComponent<eng::Text>();
        popup->lab_Language->SetText("layout title");
        // Buttons() gives the addresses of the popup's own fields, so assigning through them fills
        // the popup itself. All start with layoutSprite, which lets ExpectButtons see whether a
        // button was redrawn.
        for (eng::Ref<eng::UIImage>* button : Buttons()) {
            *button = eng::CreateObject("Button", object)->AddComponent<eng::UIImage>();
            (*button)->sprite = layoutSprite;
        }
        manager->Register("Language", popup);

        eng::RunFrame(kStep);  // start steps: the mode registers
        playing->SetupPlayGame();
    }
    void TearDown() override {
        eng::Scene::Current().Clear();
        eng::Prefs::Install(nullptr);
        Public::Instance().Language = "America";
        Public::Instance().isWangzhuan = false;
    }

    std::vector<eng::Ref<eng::UIImage>*> Buttons() {
        LanguagePopup* p = popup;
        // The order has to match the country index, since ExpectButtons uses the position in this
        // list as the index into ResChoose and ResNormal: Pakistan is 14 in both.
        return {&p->btn_Russia,      &p->btn_Korea,       &p->btn_America,     &p->btn_Japan,
                &p->btn_Brazil,      &p->btn_Thailand,    &p->btn_Philippines, &p->btn_Indonesia,
                &p->btn_Mexico,      &p->btn_VietNam,     &p->btn_France,      &p->btn_Germany,
                &p->btn_Turkey,      &p->btn_India,       &p->btn_Pakistan,    &p->btn_Bengal,
                &p->btn_SouthAfrica, &p->btn_Nigeria,     &p->btn_Colombia,    &p->btn_Argentina,
                &p->btn_SaudiArabia, &p->btn_UnitedArabEmirates};
    }

    // Every button's look: the chosen one (if any) in its chosen sprite, the rest of the first sixteen
    // normal, the last six as the layout drew them.
    void ExpectButtons(std::optional<int> chosen) {
        auto buttons = Buttons();
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            SCOPED_TRACE("button " + std::to_string(i));
            const eng::SpritePtr& sprite = (*buttons[static_cast<std::size_t>(i)])->sprite;
            if (i >= 16) {
                EXPECT_EQ(sprite, layoutSprite);
            } else if (chosen == i) {
                // An empty optional never equals i, so nullopt sends all sixteen to the ResNormal
                // check.
                EXPECT_EQ(sprite, popup->ResChoose[static_cast<std::size_t>(i)]);
            } else {
                EXPECT_EQ(sprite, popup->ResNormal[static_cast<std::size_t>(i)]);
            }
        }
    }

    void Open() {
        PopupManager::instance->Show("Language");
        eng::RunFrame(kStep);
    }
    void Close() {
        popup->btn_close();
        // Ten frames of 1/60 second are about 0.17 seconds, enough for the closing animation of
        // 0.1 to end and the popup to be deactivated.
        for (int i = 0; i < 10; ++i) eng::RunFrame(kStep);
    }

    static constexpr float kStep = 1.f / 60.f;
    const eng::SpritePtr layoutSprite = NamedSprite("layout");
    PlayingManager* playing = nullptr;
    IconMode* mode = nullptr;
    LanguagePopup* popup = nullptr;
};

TEST_F(LanguagePopupTest, OpeningShowsTheCurrentCountry) {
    struct Case {
        const char* key;
        std::optional<int> chosen;
        std::string title;
    };
    // All cases reuse one popup, and the last depends on the order: Atlantis has no title, so the
    // label still shows the one Qatar left there.
    const Case cases[] = {
        {"Russia", 0, "Язык"},
        {"Bengal", 15, "ভাষা"},
        {"Pakistan", 14, ShapeArabic("زبان")},
        {"IndiaEnglish", std::nullopt, "Language"},
        {"Ghana", std::nullopt, "Language"},
        {"Nigeria", std::nullopt, "Language"},
        {"Qatar", std::nullopt, ShapeArabic("اللغة")},
        // A key of no country: no highlight, and the title of the key before stays.
        {"Atlantis", std::nullopt, ShapeArabic("اللغة")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Public::Instance().Language = c.key;
        Open();
        EXPECT_TRUE(popup->isShowing);
        EXPECT_FALSE(playing->CanClickPiece);
        ExpectButtons(c.chosen);
        EXPECT_EQ(popup->lab_Language->text(), c.title);
        Close();
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_TRUE(playing->CanClickPiece);
    }
}

TEST_F(LanguagePopupTest, PickingACountryTakesEffectAndIsStored) {
    Open();
    ExpectButtons(2);
    popup->btn_language("Pakistan");
    EXPECT_EQ(Public::Instance().Language, "Pakistan");
    EXPECT_EQ(eng::Prefs::Get().GetString("Language"), "Pakistan");
    ExpectButtons(14);
    EXPECT_EQ(popup->lab_Language->text(), ShapeArabic("زبان"));
    // A pick does not close the popup, so clicks on the pieces stay blocked until it is closed.
    EXPECT_TRUE(popup->isShowing);
    EXPECT_FALSE(playing->CanClickPiece);

    // A country past the redrawn buttons: the popup's own buttons all go back to normal.
    popup->btn_language("Sweden");
    ExpectButtons(std::nullopt);
    EXPECT_EQ(popup->lab_Language->text(), "Språk");
    EXPECT_EQ(eng::Prefs::Get().GetString("Language"), "Sweden");
}

TEST_F(LanguagePopupTest, AKeyOfNoCountryIsRefused) {
    Open();
    eng::LogCapture log;
    popup->btn_language("Atlantis");
    EXPECT_EQ(Public::Instance().Language, "America");
    // The store holds no key at all, not even America: a refused pick must not turn the default
    // into a stored choice, which would then win over the host's country.
    EXPECT_FALSE(eng::Prefs::Get().HasKey("Language"));
    ExpectButtons(2);
    EXPECT_TRUE(log.Contains("not a country key"));
}

TEST_F(LanguagePopupTest, MoneyIconsFollowThePickOnlyWithTheCashLayer) {
    Open();
    popup->btn_language("Japan");
    EXPECT_EQ(mode->iconRedraws, 0);
    Public::Instance().isWangzhuan = true;
    popup->btn_language("Korea");
    // Only the pick made with the flag on counts; the earlier pick of Japan is not made up for
    // when the flag is set.
    EXPECT_EQ(mode->iconRedraws, 1);
}

}  // namespace
