// Whole runs of the game binary over the host simulator: the bot fills the score bar and answers the
// reward popup, with the cash layer switched on ("1") or off ("0") by the attribution answer.
#include "platform/json.h"
#include "platform/prefs.h"
#include "save/saved_json.h"
#include "save/saved_records.h"
#include "tests/app/run_coral.h"
#include "tests/support/returning_player.h"
#include "tests/support/temp_dir.h"
#include "tests/support/money_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kStartGold = 500;

eng::Json Parsed(const CoralRun& run) {
    auto j = eng::ParseJson(run.out);
    EXPECT_TRUE(j) << run.out;
    return j ? *j : eng::Json::object();
}

std::vector<eng::Json> AnalyticsLines(const std::string& folder) {
    std::ifstream in(folder + "/analytics.jsonl");
    std::vector<eng::Json> lines;
    for (std::string line; std::getline(in, line);) {
        eng::Json j = eng::Json::parse(line, nullptr, false);
        if (j.is_object()) lines.push_back(j);
    }
    return lines;
}

int Count(const std::vector<eng::Json>& lines, const std::string& field, const std::string& value) {
    int n = 0;
    for (const eng::Json& j : lines) n += j.value(field, "") == value;
    return n;
}

// A store in `data` of a returning player whose score bar stands at `fill` (1 is full), with `gold` when
// given. False when the store cannot be written.
bool StoreReturningPlayer(const std::string& data, float fill, std::optional<int> gold = std::nullopt) {
    auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
    if (!store) return false;
    if (gold && !store->SetInt("Gold", *gold)) return false;
    return store->SetString("GameSetting", ReturningPlayerSetting(fill));
}

struct PlayedRun {
    eng::Json state, prefs;
    std::vector<eng::Json> analytics;
};

// A returning player in Japan whose score bar is nearly full; the bot plays 20 seconds with the cash layer
// answer `attribution`.
PlayedRun PlayWithAttribution(const TempDir& dir, const std::string& attribution) {
    const std::string data = dir.Path().string();
    {
        auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        EXPECT_TRUE(store);
        if (!store) return {};
        store->SetString("GameSetting", ReturningPlayerSetting(0.97f));
        store->SetInt("Gold", kStartGold);
    }
    std::ofstream(dir.File("scenario.txt")) << "country = LANG_JP\nattribution = " << attribution << "\nattribution_after = 0.5\n";
    PlayedRun run;
    const CoralRun played = Coral("--headless --autoplay --seed 4 --frames 1200 --host sim --host-scenario " +
                                  dir.File("scenario.txt") + " --data-dir " + data + " --dump-state");
    EXPECT_EQ(played.status, 0) << played.out;
    run.state = Parsed(played);
    run.prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    run.analytics = AnalyticsLines(data);
    return run;
}

TEST(RewardProcess, WithTheCashLayerOnAFullBarPaysMoneyShownInTheLocalCurrency) {
    TempDir dir;
    const PlayedRun run = PlayWithAttribution(dir, "1");
    ASSERT_GE(run.prefs.value("MaxLevel", 0), 1) << "no cash reward was paid";
    const int rewards = run.prefs["MaxLevel"].get<int>();
    EXPECT_EQ(run.prefs.value("LostCount", 0), rewards);
    EXPECT_GT(run.prefs.value("Gold", 0), kStartGold);
    const float tokens = run.prefs.value("TokenMoney", 0.f);
    EXPECT_GE(tokens, 312.f) << "the first row pays 312 tokens";
    EXPECT_FLOAT_EQ(run.prefs.value("MoneyJPY", 0.f), tokens) << "the yen total agrees with the token balance";
    EXPECT_EQ(Count(run.analytics, "channel", "track_luck_balance"), rewards);
    EXPECT_GE(Count(run.analytics, "event", "coral_balance_display"), 2) << "shown at the answer and again after the reward";

    // Japan's balance is in yen, one yen a token, written as Japan writes yen: the full-width sign, no
    // decimals, a comma between thousands.
    const eng::Json& money = run.state["money"];
    EXPECT_EQ(money["balanceShown"], true);
    std::string digits = std::to_string(static_cast<long>(tokens));
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    const std::string expected = "￥" + digits;
    EXPECT_EQ(money["balance"], expected);
    EXPECT_EQ(money["rewardTotal"].get<std::string>().rfind(std::string("<color=#FFFFFF> = </color>") + expected),
              money["rewardTotal"].get<std::string>().size() - std::string("<color=#FFFFFF> = </color>").size() - expected.size());
    EXPECT_EQ(money["rewardMoney"].get<std::string>().rfind("+￥", 0), 0u);
}

TEST(RewardProcess, WithTheCashLayerOffOnlyGoldChangesAndNoBalanceShows) {
    TempDir dir;
    const PlayedRun run = PlayWithAttribution(dir, "0");
    ASSERT_GE(run.prefs.value("LostCount", 0), 1) << "the bar never filled";
    EXPECT_GT(run.prefs.value("Gold", 0), kStartGold);
    EXPECT_FALSE(run.prefs.contains("MaxLevel") && run.prefs["MaxLevel"] != 0);
    for (const char* key : {"TokenMoney", "MoneyUSD", "MoneyJPY"}) EXPECT_FALSE(run.prefs.contains(key)) << key;
    EXPECT_EQ(Count(run.analytics, "channel", "track_luck_balance"), 0);
    EXPECT_EQ(Count(run.analytics, "event", "coral_balance_display"), 0);
    EXPECT_GE(Count(run.analytics, "channel", "track_level"), 1) << "the first reward popup is a level milestone";
    EXPECT_EQ(run.state["money"]["balanceShown"], false);
    EXPECT_EQ(run.state["money"]["rewardMoney"], "");
}

}  // namespace

namespace {

TEST(RewardProcess, AScriptPressesTheRewardDialogsButtonsByName) {
    TempDir dir;
    const std::string data = dir.Path().string();
    ASSERT_TRUE(StoreReturningPlayer(data, 0.99f));
    std::ofstream(dir.File("scenario.txt")) << "attribution = 1\nattribution_after = 0.5\n";
    // One placement fills the bar; the video doubles the reward and closes the popup; then a payout
    // method is picked on the card button's view and the free-gold popup is opened and closed.
    std::ofstream(dir.File("script.txt")) << "wait 60\nplace 0 44\nwait 90\npress reward_video\nwait 400\n"
                                             "press payout_card\npress payout_b\npress payout_close\n"
                                             "press getgold\npress freegold_close\n";
    const CoralRun run = Coral("--headless --seed 7 --frames 1500 --host sim --host-scenario " + dir.File("scenario.txt") +
                               " --data-dir " + data + " --script " + dir.File("script.txt"));
    ASSERT_EQ(run.status, 0) << "the script did not run through";
    const eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    EXPECT_EQ(prefs.value("MaxLevel", 0), 1);
    EXPECT_EQ(prefs.value("rewardStr", ""), "America2");
    const std::vector<eng::Json> analytics = AnalyticsLines(data);
    EXPECT_EQ(Count(analytics, "event", "coral_video_show_reward"), 1);
    EXPECT_EQ(Count(analytics, "event", "coral_video_show_freeprops"), 0);
}

// Two full bars stored at once (left by a build that paid a bar only when its animation ended) pay two
// rewards, each shown in its own popup, the second once the first is closed; they used to pay one and
// drop the other without a word.
TEST(RewardProcess, TwoFullBarsStoredPayTwoRewardsEachInItsOwnPopup) {
    TempDir dir;
    const std::string data = dir.Path().string();
    ASSERT_TRUE(StoreReturningPlayer(data, 2.f, kStartGold));
    // The cash layer is on before the start-of-game animation shows the bar full.
    std::ofstream(dir.File("scenario.txt")) << "attribution = 1\nattribution_after = 0\n";
    // Each press waits for its popup; a second popup that never opened fails the script.
    std::ofstream(dir.File("script.txt")) << "wait 30\npress reward_ok\npress reward_ok\nwait 60\n";
    const CoralRun run = Coral("--headless --seed 5 --frames 1500 --host sim --host-scenario " + dir.File("scenario.txt") +
                               " --data-dir " + data + " --script " + dir.File("script.txt"));
    ASSERT_EQ(run.status, 0) << "the script did not run through";
    const eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    EXPECT_EQ(prefs.value("MaxLevel", 0), 2);
    EXPECT_EQ(prefs.value("LostCount", 0), 2);
    EXPECT_FLOAT_EQ(prefs.value("TokenMoney", 0.f), 312 + 282) << "the first two rows of the token table";
    EXPECT_FLOAT_EQ(prefs.value("MoneyUSD", 0.f), 5.94f) << "the dollar total is the token balance converted";
    const int gold = prefs.value("Gold", 0) - kStartGold;
    EXPECT_GE(gold, 2 * 30);
    EXPECT_LE(gold, 2 * 39);
    GameSetting setting;
    std::string error;
    ASSERT_TRUE(ParseGameSetting(prefs.value("GameSetting", std::string()), setting, error)) << error;
    EXPECT_EQ(setting.fillTimer, 0.f);
    EXPECT_EQ(Count(AnalyticsLines(data), "channel", "track_luck_balance"), 2);
}

}  // namespace

namespace {

// The player closes the reward popup while its video loads: the video they then watch to the end pays the
// gold its button promised, as two runs alike but for the video tell.
TEST(RewardProcess, AVideoWatchedAfterThePopupClosedPaysWhatItPromised) {
    struct Played {
        int gold = 0;
        int videoEvents = 0;
        std::string log;
    };
    auto play = [](const std::string& presses) {
        TempDir dir;
        const std::string data = dir.Path().string();
        EXPECT_TRUE(StoreReturningPlayer(data, 0.99f));
        std::ofstream(dir.File("scenario.txt")) << "attribution = 1\nattribution_after = 0.5\nvideo_loading = 1\nvideo_length = 3\n";
        std::ofstream(dir.File("script.txt")) << "wait 60\nplace 0 44\nwait 90\n" << presses << "wait 400\n";
        Played out;
        const CoralRun run = Coral("--headless --seed 7 --frames 900 --host sim --host-scenario " + dir.File("scenario.txt") +
                                       " --data-dir " + data + " --script " + dir.File("script.txt"),
                                   Stderr::Keep);
        EXPECT_EQ(run.status, 0) << run.out;
        out.log = run.out;
        const eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
        out.gold = prefs.value("Gold", 0);
        out.videoEvents = Count(AnalyticsLines(data), "event", "coral_video_show_reward");
        return out;
    };
    const Played closedOnly = play("wait 70\npress reward_ok\n");
    const Played watched = play("press reward_video\nwait 70\npress reward_ok\n");
    const int promised = watched.gold - closedOnly.gold;
    EXPECT_GE(promised, 2 * 30);
    EXPECT_LE(promised, 2 * 39);
    EXPECT_EQ(promised % 2, 0) << "twice the drawn gold";
    EXPECT_NE(watched.log.find("completed after its reward popup closed; its " + std::to_string(promised) + " gold is paid"),
              std::string::npos)
        << watched.log;
    EXPECT_EQ(watched.videoEvents, 1);
    EXPECT_EQ(closedOnly.videoEvents, 0);
}

}  // namespace

namespace {

// The game binary run beside a copy of its content whose token table is cut at byte 101 (30 of its 600
// rows): the loader says so, and the full bar's reward pays gold only.
TEST(RewardProcess, AMoneyTableCutShortIsLoggedAndTheCashLayerPaysGoldOnly) {
    TempDir dir;
    const std::filesystem::path bin = dir.Path() / "bin";
    std::filesystem::create_directories(bin / "assets" / "JSON");
    std::error_code ec;
    std::filesystem::create_hard_link(CORAL_BINARY, bin / "coral", ec);
    if (ec) std::filesystem::copy_file(CORAL_BINARY, bin / "coral", ec);
    ASSERT_FALSE(ec) << ec.message();
    const MoneyTableTexts shipped = ShippedMoneyTables();
    std::ofstream(bin / "assets" / "JSON" / "EndlessMoney.json") << shipped.money;
    std::ofstream(bin / "assets" / "JSON" / "TokenMoney.txt") << shipped.tokens.substr(0, 101);
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    ASSERT_TRUE(StoreReturningPlayer(data, 0.97f));
    std::ofstream(dir.File("scenario.txt")) << "attribution = 1\nattribution_after = 0.5\n";
    const CoralRun run = RunShell((bin / "coral").string() + " --headless --autoplay --seed 4 --frames 1200 --host sim --host-scenario " +
                                  dir.File("scenario.txt") + " --data-dir " + data + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("the money tables are damaged (the token table has 30 amounts, not 600); rewards pay gold only"),
              std::string::npos)
        << run.out;
    const eng::Json prefs = Parsed(Coral("--headless --data-dir " + data + " --dump-prefs"));
    ASSERT_GE(prefs.value("LostCount", 0), 1) << "the bar never filled";
    EXPECT_GT(prefs.value("Gold", 0), kStartGold) << "the reward's gold is paid";
    EXPECT_EQ(prefs.value("MaxLevel", 0), 0) << "no row is used up while the tables are damaged";
    for (const char* key : {"TokenMoney", "MoneyUSD", "MoneyJPY"}) EXPECT_FALSE(prefs.contains(key)) << key;
}

}  // namespace
