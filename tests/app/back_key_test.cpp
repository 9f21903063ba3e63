// The device's back key (Escape on the desktop) closes a popup exactly as the popup's own close button
// does. It used to only hide the popup: the settings and the wallet sent no event and the wallet asked for
// no interstitial, a reward flew no coins or banknotes to the counters, and the first cash reward in
// Germany and France never led on to the choice of a payout method. On the payout-method view and the
// account form the back key did nothing at all.
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/app/run_coral.h"
#include "tests/support/returning_player.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Closed {
    std::vector<std::string> events;  // the analytics events of the whole run, in order
    int interstitials = 0;            // adverts asked of the host
    eng::Json dialogs;                // what is open once the popup has closed
    int flying = 0;                   // coins and banknotes in flight then
};

// A returning player in `country` with `rewards` cash rewards paid and the score bar one point short of
// full; the script `open` opens a popup and `close` closes it, then the run ends soon after (the
// popup has faded out; its coins are still on their way).
Closed Play(const std::string& country, int rewards, const std::string& attribution, const std::string& open, const std::string& close) {
    TempDir dir;
    const std::string data = dir.Path().string();
    {
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        EXPECT_TRUE(store);
        if (!store) return {};
        store->SetString("GameSetting", ReturningPlayerSetting(0.99f));
        store->SetString("Language", country);
        store->SetInt("MaxLevel", rewards);
    }
    std::ofstream(dir.File("scenario.txt")) << "attribution = " << attribution << "\nattribution_after = 0.5\n";
    std::ofstream(dir.File("script.txt")) << "wait 60\n" << open << "\n" << close << "\nwait 5\n";
    const CoralRun run = RunShell(std::string(CORAL_BINARY) + " --headless --seed 7 --frames 3000 --host sim --host-scenario " +
                                  dir.File("scenario.txt") + " --data-dir " + data + " --script " + dir.File("script.txt") +
                                  " --dump-state 2> " + dir.File("game.log"));
    std::ifstream logFile(dir.File("game.log"));
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_EQ(run.status, 0) << log.str();
    Closed out;
    const auto state = eng::ParseJson(run.out);
    EXPECT_TRUE(state) << run.out;
    if (!state) return out;
    out.dialogs = (*state)["dialogs"];
    out.flying = (*state)["flying"].get<int>();
    std::ifstream analytics(dir.File("analytics.jsonl"));
    for (std::string line; std::getline(analytics, line);) {
        const eng::Json j = eng::Json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("event")) out.events.push_back(j["event"].get<std::string>());
    }
    for (std::string line; std::getline(log, line);) out.interstitials += line.find("[HostSimulator] showInterstitialAd(") != std::string::npos;
    return out;
}

TEST(BackKey, ClosesEachPopupAsItsCloseButtonDoes) {
    const std::string fullBar = "place 0 44\nwait 90";
    struct Case {
        const char* popup;
        const char* country;
        int rewards;
        const char* attribution;
        std::string open;
        const char* button;
        const char* event;  // the close button's own event, if any
        int interstitials;
        std::vector<std::string> dialogs;
        bool flight;
    } cases[] = {
        {"settings", "America", 3, "1", "press settings", "press close", "coral_interstitial_show_closemenu", 0, {}, false},
        {"wallet", "America", 3, "1", "press wallet", "press wallet_close", "coral_interstitial_show_closewallet", 1, {}, false},
        {"cash reward", "America", 3, "1", fullBar, "press reward_ok", nullptr, 0, {}, true},
        {"gold reward", "America", 3, "0", fullBar, "press reward_ok_plain", nullptr, 0, {}, true},
        {"first cash reward in Germany", "Germany", 0, "1", fullBar, "press reward_first_ok", nullptr, 0, {"payoutMethod"}, true},
        {"first cash reward in France", "France", 0, "1", fullBar, "press reward_first_ok", nullptr, 0, {"payoutMethod"}, true},
        {"free gold", "America", 3, "1", "press getgold", "press freegold_close", nullptr, 0, {}, false},
        {"language", "America", 3, "1", "press settings\npress language", "press languageclose", nullptr, 0, {}, false},
        // The payout-method view and the account form are views over the game, not popups.
        {"payout-method view", "America", 3, "1", "press payout_card", "press payout_close", nullptr, 0, {}, false},
        {"payout-method view in Germany", "Germany", 3, "1", "press payout_card", "press payout_close", nullptr, 0, {}, false},
        {"account form", "Germany", 3, "1", "press payout_card\npress payout_a", "press bind_back", nullptr, 0, {"payoutMethod"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        const Closed button = Play(c.country, c.rewards, c.attribution, c.open, c.button);
        const Closed back = Play(c.country, c.rewards, c.attribution, c.open, "back");
        // What the button does, first, so that the back key's sameness means something.
        if (c.event) {
            EXPECT_EQ(std::count(button.events.begin(), button.events.end(), c.event), 1);
        }
        EXPECT_EQ(button.interstitials, c.interstitials);
        EXPECT_EQ(button.dialogs, eng::Json(c.dialogs));
        EXPECT_EQ(button.flying > 0, c.flight) << button.flying;

        EXPECT_EQ(back.events, button.events);
        EXPECT_EQ(back.interstitials, button.interstitials);
        EXPECT_EQ(back.dialogs, button.dialogs);
        EXPECT_EQ(back.flying > 0, c.flight) << back.flying;
    }
}

}  // namespace
