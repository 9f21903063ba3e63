// A flipped bit in the bytes of a stored amount used to reach the player as another amount (TokenMoney 3,476
// read as 227,803,136, a wallet of $2,278,031) with no log line. The game now never reads such a row: the
// dump leaves it out and says so, and a run sets the store aside, keeps the rest of the progress and names the
// value as lost.
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/store_file.h"

#include <filesystem>

namespace {

TEST(DamagedValue, AFlippedBitInAStoredAmountIsLostAndNamedNeverReadChanged) {
    struct Case {
        const char* key;
        const char* type;
        double stored;
    } cases[] = {
        {"TokenMoney", "float", 3476},
        {"Gold", "int", 1250},
        {"MaxLevel", "int", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TempDir dir;
        const std::string data = dir.File("data");
        const std::optional<eng::Json> played = PlayUntilScored(data, dir.File("first.json"));
        ASSERT_TRUE(played.has_value());
        {
            auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
            ASSERT_NE(store, nullptr);
            const bool set = std::string(c.type) == "float" ? store->SetFloat(c.key, static_cast<float>(c.stored))
                                                            : store->SetInt(c.key, static_cast<int>(c.stored));
            ASSERT_TRUE(set);
            store->Checkpoint();
        }
        std::string bytes = ReadBytes(data + "/prefs.sqlite");
        const std::optional<Span> row = RecordOf(bytes, c.key, c.type);
        ASSERT_TRUE(row.has_value()) << "the row of " << c.key << " is not in the main file";
        bytes[row->value] = static_cast<char>(bytes[row->value] ^ 0x10);  // the value's first byte
        WriteBytes(data + "/prefs.sqlite", bytes);

        GameLaunch dump;
        dump.args = {"--headless", "--data-dir", data, "--dump-prefs"};
        dump.outputFile = dir.File("dump.json");
        dump.logFile = dir.File("dump.log");
        ASSERT_EQ(RunGame(dump), 0);
        const auto looked = eng::ParseJson(ReadText(dump.outputFile));
        ASSERT_TRUE(looked.has_value());
        EXPECT_FALSE(looked->contains(c.key)) << "the damaged value is read: " << (*looked)[c.key];
        EXPECT_NE(ReadText(dump.logFile).find(std::string("the stored value of \"") + c.key + "\" does not match its check"),
                  std::string::npos)
            << ReadText(dump.logFile);

        GameLaunch run;
        run.args = {"--headless", "--frames", "120", "--dump-state", "--data-dir", data};
        run.outputFile = dir.File("run.json");
        run.logFile = dir.File("run.log");
        ASSERT_EQ(RunGame(run), 0);
        const std::string log = ReadText(run.logFile);
        EXPECT_NE(log.find(std::string("Among them: ") + c.key), std::string::npos) << log;
        const auto shown = eng::ParseJson(ReadText(run.outputFile));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ((*shown)["best"], (*played)["best"]) << "the rest of the progress was not kept";
        const std::optional<eng::Json> after = DumpPrefs(data);
        ASSERT_TRUE(after.has_value());
        if (std::string(c.key) == "Gold") {
            // Gold that is gone reads as a fresh install's, which is stored at once.
            EXPECT_EQ((*after)[c.key], 500);
        } else {
            EXPECT_FALSE(after->contains(c.key)) << c.key << " is back as " << (*after)[c.key];
        }
    }
}

}  // namespace
