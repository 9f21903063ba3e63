// A saved game the game cannot read is kept under "DataInGame.corrupt". One over 64 MiB (a plain row a tool
// wrote) used to be copied there in full, a text the store itself refuses to read back: the next launch set
// the whole store aside. Now the copy is refused, the log says the text cannot be kept, and the next launch
// reads the store with everything else in it.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

#include <sqlite3.h>

namespace {

TEST(OversizedText, AnUnreadableSavedGameTooLongToKeepLeavesTheStoreReadable) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::optional<eng::Json> played = PlayUntilScored(data, dir.File("first.json"));
    ASSERT_TRUE(played.has_value());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
        // 65 MiB of zeros: not JSON, and more than the store keeps.
        const int rc = sqlite3_exec(db,
                                    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('DataInGame', 'string',"
                                    " CAST(hex(zeroblob(34078720)) AS TEXT))",
                                    nullptr, nullptr, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    GameLaunch run;
    run.args = {"--headless", "--frames", "120", "--data-dir", data};
    run.logFile = dir.File("run.log");
    ASSERT_EQ(RunGame(run), 0);
    const std::string log = ReadText(run.logFile);
    EXPECT_NE(log.find("cannot be kept"), std::string::npos) << log.substr(0, 4000);
    EXPECT_EQ(log.find("is kept under"), std::string::npos) << "the log claims a copy that is not there";

    GameLaunch next;
    next.args = {"--headless", "--frames", "120", "--dump-state", "--data-dir", data};
    next.logFile = dir.File("next.log");
    next.outputFile = dir.File("next.json");
    ASSERT_EQ(RunGame(next), 0);
    const std::string nextLog = ReadText(next.logFile);
    EXPECT_EQ(nextLog.find("damaged"), std::string::npos) << "the store was set aside:\n" << nextLog.substr(0, 4000);
    const auto shown = eng::ParseJson(ReadText(next.outputFile));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ((*shown)["gold"], (*played)["gold"]) << "what the store held beside the saved game was lost";
}

}  // namespace
