#pragma once
// The running game over the host simulator with the cash layer switched on or off by its attribution
// answer, and the reward economy's dialogs opened and answered as a player would.
#include "economy/add_prop_popup.h"
#include "economy/double_reward.h"
#include "economy/money_manager.h"
#include "economy/wangzhuan_popup.h"
#include "platform/resources.h"
#include "tests/endgame/endgame_fixture.h"

#include <filesystem>
#include <optional>

#include <fstream>
#include <string>
#include <vector>

enum class Cash { On, Off };

class RewardTest : public EndgameTest {
protected:
    // A returning player in `country` whose launch hears the attribution answer at once; `scenario` adds
    // lines to the simulator's scenario (videos, for example).
    void LaunchWith(Cash cash, const std::string& country = "America", const std::string& scenario = "") {
        eng::Prefs::Get().SetString("Language", country);
        UseSimulator(std::string("attribution = ") + (cash == Cash::On ? "1" : "0") + "\nattribution_after = 0\n" + scenario);
        Launch();
        Seconds(0.5f);
        ASSERT_EQ(Public::Instance().isWangzhuan, cash == Cash::On);
        ASSERT_EQ(Public::Instance().MoneyInfo.size(), Public::kTokenTableSize) << "the shipped money tables were not loaded";
    }

    // Opens the reward popup as a full score bar does and waits until it can be pressed (and any
    // interstitial it asked for has ended).
    WangzhuanPopup* OpenReward() {
        PopupManager::instance->Show(WangzhuanPopup::kId);
        Frames(2);  // the host's pause for an interstitial arrives on the next frames
        RunUntil([] { return eng::Time::timeScale() > 0; }, 5);
        Seconds(0.5f);
        WangzhuanPopup* popup = WangzhuanPopup::Instance;
        EXPECT_TRUE(popup && popup->isShowing);
        return popup;
    }
    // Presses the closing button the open view shows, and lets the coins fly.
    void CloseReward() {
        WangzhuanPopup* popup = WangzhuanPopup::Instance;
        ASSERT_TRUE(popup && popup->isShowing);
        if (Shown(popup->view_Normal.get())) Press("BtnRewardOKNormal");
        else if (Shown(popup->firstEndBut.get())) Press("BtnRewardFirstOK");
        else Press("BtnRewardOK");
        Seconds(1.5f);
        EXPECT_FALSE(popup->isShowing);
    }

    // Launches the game over these money table files (none for a missing one) with the cash layer on, checks
    // the loader's log line, and opens one reward: it pays gold only and leaves the money untouched.
    void ExpectGoldOnlyOver(const std::filesystem::path& assets, const std::optional<std::string>& money,
                            const std::optional<std::string>& tokens, const std::string& logged) {
        // The shipped tables come back whatever happens in a case.
        struct ShippedRoot {
            std::string root = eng::Resources::Root();
            ~ShippedRoot() { eng::Resources::SetRoot(root); }
        } shipped;
        std::filesystem::create_directories(assets / "JSON");
        if (money) std::ofstream(assets / "JSON" / "EndlessMoney.json") << *money;
        if (tokens) std::ofstream(assets / "JSON" / "TokenMoney.txt") << *tokens;
        eng::Resources::SetRoot(assets.string());
        eng::LogCapture log;
        eng::Prefs::Get().SetString("Language", "America");
        UseSimulator("attribution = 1\nattribution_after = 0\n");
        Launch();
        Seconds(0.5f);
        eng::Resources::SetRoot(shipped.root);
        EXPECT_TRUE(log.Contains(logged)) << logged;
        const int gold = Gold();
        WangzhuanPopup* popup = OpenReward();
        EXPECT_TRUE(Shown(popup->view_Normal.get()));
        EXPECT_EQ(Public::Instance().localStorage.MaxLevel(), 0);
        EXPECT_FALSE(eng::Prefs::Get().HasKey("TokenMoney"));
        CloseReward();
        EXPECT_EQ(Gold(), gold + popup->rewardNumber);
    }

    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    static int Gold() { return Public::Instance().localStorage.Gold(); }
    static DoubleReward* PayoutView() { return eng::Scene::Current().FindFirstIncludingInactive<DoubleReward>(); }

    // The analytics lines of one channel ("track_level", "track_luck_balance", ...), in order.
    std::vector<eng::Json> ChannelLines(const std::string& channel) const {
        std::ifstream in(dir.File(AnalyticsLog::kFileName));
        std::vector<eng::Json> lines;
        for (std::string line; std::getline(in, line);) {
            eng::Json j = eng::Json::parse(line, nullptr, false);
            if (j.is_object() && j.value("channel", "") == channel) lines.push_back(j);
        }
        return lines;
    }
};
