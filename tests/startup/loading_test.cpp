// The loading screen of a launch: how it ends (the host's status, the polling giving up, its own bar) with
// the events each sends, the first launch's tick box and consent question, and the per-country drawing.
#include "host/host_protocol.h"
#include "i18n/countries.h"
#include "i18n/texts.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "save/public.h"
#include "startup/consent_line.h"
#include "startup/loading.h"
#include "startup/textlink.h"
#include "tests/startup/startup_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Events = std::vector<std::string>;

// Telling sprites per country index.
void NameLogos(Loading& loading) {
    for (std::size_t i = 0; i < loading.loadIcons.size(); ++i) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = "logo " + std::to_string(i);
        loading.loadIcons[i] = sprite;
    }
}

TEST_F(StartupTest, TheLoadingEndsByTheHostsStatusByThePollingOrByTheBar) {
    struct Case {
        const char* name;
        Host host;
        double statusAt;  // seconds after launch the host sends its status; < 0 never
        double goneAt;    // when the screen is gone, give or take a few frames
        Events events;
    } cases[] = {
        {"status at 2 s", Host::Recording, 2.0, 3.0, {"coral_loading_finish"}},
        {"polling gives up at 15 s", Host::Recording, -1, 16.0, {"coral_loading_timeout", "coral_loading_finish"}},
        {"no host: the bar fills at 15.5 s", Host::None, -1, 16.5, {"coral_loading_timeout", "coral_loading_finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SkipTutorial();
        const std::size_t earlier = VersionEvents().size();  // the cases share one log
        LaunchWithLoading(c.host);
        EXPECT_FALSE(playing->CanClickPiece) << "the game waits beneath the loading screen";
        if (c.statusAt >= 0) {
            Seconds(static_cast<float>(c.statusAt));
            record->Send(std::string(HostMessageName::OnAppsFlyerReturnStatus), "1");
        }
        const double gone = SecondsUntilGone(20) + (c.statusAt >= 0 ? c.statusAt : 0) + 0.05;
        EXPECT_NEAR(gone, c.goneAt, 0.15);
        // Only the loading's own events: the end of the loading also lets the balance icon report itself.
        const Events events = VersionEvents();
        Events loading;
        for (auto e = events.begin() + static_cast<std::ptrdiff_t>(std::min(earlier, events.size())); e != events.end(); ++e)
            if (e->rfind("coral_loading", 0) == 0) loading.push_back(*e);
        EXPECT_EQ(loading, c.events);
        EXPECT_TRUE(playing->CanClickPiece) << "the game takes pieces once the screen is gone";
        EXPECT_EQ(eng::Prefs::Get().GetInt("loadingPolicyShow", 0), 1);
    }
}

TEST_F(StartupTest, TheBarStartsHalfASecondInAndFillsAtTheSteadyRate) {
    LaunchWithLoading(Host::None);
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    Seconds(0.5f + 1.5f);  // 1.5 s of the bar: 90 of its 900 steps
    EXPECT_NEAR(Fill(), 0.1f, 0.004f);
    Seconds(6.f);
    EXPECT_NEAR(Fill(), 0.5f, 0.004f);
}

// A window shows a frame only when it changed, so the bar shows its progress only when its edge has moved by
// a whole pixel of the screen, on a phone and in a small window alike; it never trails the steady rate by
// a pixel or more, and it still fills on its last step.
TEST_F(StartupTest, TheBarMovesOnlyByWholePixelsAndKeepsItsRate) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"phone", 1080, 2340}, {"small window", 444, 962}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::Screen::Set(c.width, c.height, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        LaunchWithLoading(Host::None);
        ASSERT_TRUE(loading->gress);
        const eng::Canvas* canvas = eng::Canvas::RootOf(loading->gress->gameObject());
        ASSERT_NE(canvas, nullptr);
        const float widthPx =
            loading->gress->gameObject()->GetComponent<eng::RectTransform>()->WorldRect().width * canvas->scaleFactor();
        ASSERT_GT(widthPx, 100.f);
        Seconds(0.5f);
        int changes = 0, steps = 0;
        float shown = Fill();
        while (!LoadingGone() && Fill() < 1.f && steps < 1200) {
            Frames(1);
            ++steps;
            const float now = Fill();
            const float due = std::min(1.f, steps * Loading::kStepFill);
            EXPECT_LT((due - now) * widthPx, 1.001f) << "step " << steps;
            if (now != shown) {
                ++changes;
                if (now < 1.f) {
                    EXPECT_GE(std::floor(now * widthPx) - std::floor(shown * widthPx), 1.f) << "step " << steps;
                }
                shown = now;
            }
        }
        EXPECT_FLOAT_EQ(Fill(), 1.f) << "the bar fills";
        EXPECT_NEAR(steps, 900, 3) << "in its 900 steps";
        // One change per pixel of the bar, not one per step.
        EXPECT_LE(changes, static_cast<int>(widthPx) + 2);
    }
}

TEST_F(StartupTest, FirstLaunchWithTheBoxLeftTickedAsksNothing) {
    LaunchWithLoading(Host::None);
    ASSERT_TRUE(loading->privatySelectBut->activeSelf()) << "the tick box shows on a first launch";
    loading->close();
    Seconds(0.5f);
    EXPECT_FALSE(loading->policyView->activeSelf());
    Seconds(0.6f);
    EXPECT_TRUE(LoadingGone());
    EXPECT_EQ(eng::Prefs::Get().GetInt("loadingPolicyShow", 0), 1);
}

TEST_F(StartupTest, FirstLaunchWithTheBoxClearedAsksAndYesEntersAtOnce) {
    LaunchWithLoading(Host::None);
    loading->privatySelectBut->GetComponent<eng::Button>()->Click();
    EXPECT_FALSE(Public::loadingPolicyAgree);
    EXPECT_EQ(loading->privatySelectBut->GetComponent<eng::UIImage>()->sprite, loading->privatySelectImage[0]);
    loading->close();
    Seconds(2.f);
    ASSERT_FALSE(LoadingGone()) << "without agreement the loading does not end by itself";
    ASSERT_TRUE(loading->policyView->activeInHierarchy()) << "the consent question is asked";
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(eng::Prefs::Get().GetInt("loadingPolicyShow", 0), 0);

    loading->policyViewBut(1);
    Frames(1);
    EXPECT_TRUE(LoadingGone()) << "yes ends the loading without the second's wait";
    EXPECT_TRUE(Public::loadingPolicyAgree);
    EXPECT_EQ(eng::Prefs::Get().GetInt("loadingPolicyShow", 0), 1);
    EXPECT_FALSE(eng::Application::QuitRequested());
}

TEST_F(StartupTest, AnEndBeforeTheBarStartsKeepsItFullAndSendsNoTimeout) {
    LaunchWithLoading(Host::None);
    loading->agreeBut();
    loading->close();  // before the bar's start at 0.5 s
    Seconds(20.f);
    ASSERT_FALSE(LoadingGone());
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_TRUE(VersionEvents().empty());
}

TEST_F(StartupTest, NoQuitsTheGameAndLosesNothing) {
    SkipTutorial();
    LaunchWithLoading(Host::None);
    Seconds(0.5f);
    const std::string savedGame = eng::Prefs::Get().GetString("DataInGame", "");
    const std::string settings = eng::Prefs::Get().GetString("GameSetting", "");
    ASSERT_FALSE(settings.empty());
    const int checkpointsBefore = store->checkpoints;
    loading->agreeBut();
    loading->close();
    Frames(2);
    loading->policyViewBut(0);
    EXPECT_TRUE(eng::Application::QuitRequested());
    EXPECT_GT(store->checkpoints, checkpointsBefore) << "the store is folded into its file before the process ends";
    EXPECT_FALSE(eng::Prefs::Get().HasKey("loadingPolicyShow")) << "the next launch offers the tick box again";
    EXPECT_EQ(eng::Prefs::Get().GetString("DataInGame", ""), savedGame);
    EXPECT_EQ(eng::Prefs::Get().GetString("GameSetting", ""), settings);
}

TEST_F(StartupTest, SecondLaunchHidesTheTickBoxAndItsPressDoesNothing) {
    eng::Prefs::Get().SetInt("loadingPolicyShow", 1);
    LaunchWithLoading(Host::None);
    EXPECT_FALSE(loading->privatySelectBut->activeSelf());
    loading->agreeBut();
    EXPECT_TRUE(Public::loadingPolicyAgree);
    loading->close();
    EXPECT_GT(SecondsUntilGone(2), 0) << "no question on a later launch";
}

TEST_F(StartupTest, TheHostsCountryRedrawsTheLogoAndTheConsentLine) {
    record->replies[std::string(HostMethod::getCountry)] = eng::HostReply::Text("LANG_TR");
    record->replies[std::string(HostMethod::getLanguage)] = eng::HostReply::Text("tr");
    LaunchWithLoading(Host::Recording, [&] {
        NameLogos(*loading);
    });
    EXPECT_EQ(Public::Instance().Language, "Turkey");
    EXPECT_EQ(loading->loadIcon->sprite->name, "logo 12");
    EXPECT_EQ(loading->privatyLabel->text(), *ConsentLine("Turkey", Public::privateStr, Public::teamStr));
    EXPECT_NE(loading->privatyLabel->text().find("Gizlilik Politikası"), std::string::npos);
}

TEST_F(StartupTest, ConsentLineAndLogoByKey) {
    LaunchWithLoading(Host::None, [&] {
        NameLogos(*loading);
    });
    struct Case {
        const char* key;
        const char* logo;
    } cases[] = {{"America", "logo 2"}, {"IndiaEnglish", "logo 2"}, {"Kuwait", "logo 34"}, {"Japan", "logo 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Public::Instance().Language = c.key;
        loading->ShowLogo();
        EXPECT_EQ(loading->loadIcon->sprite->name, c.logo);
        EXPECT_EQ(loading->privatyLabel->text(), *ConsentLine(c.key, Public::privateStr, Public::teamStr));
    }
    // A key of no country changes neither.
    Public::Instance().Language = "Atlantis";
    loading->ShowLogo();
    EXPECT_EQ(loading->loadIcon->sprite->name, "logo 3");
    EXPECT_EQ(loading->privatyLabel->text(), *ConsentLine("Japan", Public::privateStr, Public::teamStr));
}

TEST_F(StartupTest, TheTickBoxStandsWhereReadingStarts) {
    LaunchWithLoading(Host::None);
    struct Case {
        const char* key;
        bool boxAtTheRight;
    } cases[] = {{"America", false}, {"Kuwait", true}, {"Pakistan", true}, {"Japan", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Public::Instance().Language = c.key;
        loading->ShowLogo();
        Frames(2);
        const float box = loading->privatySelectBut->position().x, line = loading->privatyLabel->gameObject()->position().x;
        EXPECT_EQ(box > line, c.boxAtTheRight);
    }
}

TEST(ConsentLine, EveryKeyHasBothLinksInItsColourAndRightToLeftKeysShowTheTermsFirst) {
    const std::string privacy = "https://p.example/x", terms = "https://t.example/y";
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        auto line = ConsentLine(country.key, privacy, terms);
        ASSERT_TRUE(line.has_value());
        const auto color = ConsentLinkColor(country.key);
        ASSERT_TRUE(color.has_value());
        const std::size_t p = line->find("<a href=" + privacy + "><color=#" + std::string(*color) + ">");
        const std::size_t t = line->find("<a href=" + terms + "><color=#" + std::string(*color) + ">");
        ASSERT_NE(p, std::string::npos);
        ASSERT_NE(t, std::string::npos);
        if (country.direction == TextDirection::RightToLeft) EXPECT_LT(t, p) << "the terms link is leftmost";
        else EXPECT_LT(p, t);
        // Both links are found with words of their own.
        eng::GameObject* object = eng::CreateObject("Line");
        auto* label = object->AddComponent<Textlink>();
        label->SetText(*line);
        label->GetOutputText(*line);
        eng::Scene::Current().Clear();
    }
    EXPECT_EQ(*ConsentLinkColor("Qatar"), "7DF9E6");
    EXPECT_EQ(*ConsentLinkColor("Egypt"), "F5B856");
    EXPECT_EQ(*ConsentLinkColor("Pakistan"), "F9F256");
    EXPECT_FALSE(ConsentLine("Atlantis", privacy, terms).has_value());
    EXPECT_EQ(*ConsentLine("America", privacy, terms),
              "I accept the <a href=" + privacy + "><color=#F9F256>Privacy Policy</color></a> and <a href=" + terms +
                  "><color=#F9F256>Terms of Use</color></a>");
    // The Urdu line puts its closing words on a second line.
    EXPECT_NE(ConsentLine("Pakistan", privacy, terms)->find("</a>\n"), std::string::npos);
}

// Arabic writes its «و» onto the word after it («وشروط الاستخدام»), which on a line drawn left to right is
// the terms link at its left: the line read «و شروط», a space inside a word. Urdu's «اور» is a word and keeps
// its spaces.
TEST(ConsentLine, TheRightToLeftAndStandsAsItsLanguageWritesIt) {
    const std::string privacy = "https://p.example/x", terms = "https://t.example/y";
    struct Case {
        const char* key;
        const char* between;  // what stands between the terms link's end and the conjunction
    } cases[] = {{"Egypt", ""}, {"Qatar", ""}, {"Kuwait", ""}, {"SaudiArabia", ""}, {"UnitedArabEmirates", ""}, {"Pakistan", " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto texts = ConsentLineTexts().Lookup(c.key);
        ASSERT_TRUE(texts);
        const std::string conjunction = (*texts)[ConsentSlot::And];
        const auto line = ConsentLine(c.key, privacy, terms);
        ASSERT_TRUE(line);
        EXPECT_NE(line->find("</color></a>" + std::string(c.between) + conjunction + " <a href=" + privacy), std::string::npos) << *line;
    }
}

}  // namespace
