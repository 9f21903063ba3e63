// One flipped bit in the bytes of a stored value used to read back as another value with no word: TokenMoney
// 3,476 became 227,803,136. Every row now carries a check of its key, type and value, and a row that fails it
// is damage: left out, named in the log, never read changed. The campaign flips random bits anywhere in the
// stored rows of the money and progress values (their record headers, keys, types, values and checks).
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/store_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <map>
#include <random>

namespace {
namespace fs = std::filesystem;

struct Stored {
    std::string key;
    eng::PrefType type;
    long long intValue = 0;
    float floatValue = 0;
    std::string text;
};

const char* TypeText(eng::PrefType type) {
    return type == eng::PrefType::Int ? "int" : type == eng::PrefType::Float ? "float" : "string";
}

// The values a player would lose money or progress by: the wallet, the gold, the reward count, stamina, the
// settings (a short text) and the saved game (a long, packed text, whose row is its header).
std::vector<Stored> Values() {
    std::string savedGame = R"({"dataGameModes":[)";
    for (int i = 0; i < 60; ++i) savedGame += R"({"dataGameMode":)" + std::to_string(i) + R"(,"currentScore":)" + std::to_string(i * 37) + "},";
    savedGame += "{}]}";
    return {
        {"TokenMoney", eng::PrefType::Float, 0, 3476.f, ""},
        {"MoneyUSD", eng::PrefType::Float, 0, 34.76f, ""},
        {"Gold", eng::PrefType::Int, 1250, 0, ""},
        {"MaxLevel", eng::PrefType::Int, 37, 0, ""},
        {"physicalNumber", eng::PrefType::Int, 1, 0, ""},  // a one has no bytes of its own: its header says it
        {"GameSetting", eng::PrefType::String, 0, 0, R"({"muteMusic":false,"fillTimer":0.75})"},
        {"DataInGame", eng::PrefType::String, 0, 0, savedGame},
    };
}

bool Same(const Stored& want, const eng::PrefEntry& got) {
    if (got.type != want.type) return false;
    switch (want.type) {
        case eng::PrefType::Int: return got.intValue == want.intValue;
        case eng::PrefType::Float: return static_cast<float>(got.floatValue) == want.floatValue;
        case eng::PrefType::String: return got.stringValue == want.text;
    }
    return false;
}

TEST(RowCheck, RandomBitFlipsInStoredValuesNeverChangeThemSilently) {
    TempDir dir;
    const std::string pristine = dir.File("pristine.sqlite");
    const std::vector<Stored> values = Values();
    {
        auto store = eng::OpenSqlitePrefStore(pristine, eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(store, nullptr);
        for (const Stored& v : values) {
            const bool set = v.type == eng::PrefType::Int     ? store->SetInt(v.key, static_cast<int>(v.intValue))
                             : v.type == eng::PrefType::Float ? store->SetFloat(v.key, v.floatValue)
                                                              : store->SetString(v.key, v.text);
            ASSERT_TRUE(set) << v.key;
        }
        store->Checkpoint();
    }
    ASSERT_FALSE(fs::exists(pristine + "-wal") && fs::file_size(pristine + "-wal") > 0) << "the log was not folded in";
    const std::string bytes = ReadBytes(pristine);
    std::vector<Span> spans;
    for (const Stored& v : values) {
        const std::optional<Span> span = RecordOf(bytes, v.key, TypeText(v.type));
        ASSERT_TRUE(span.has_value()) << "the row of " << v.key << " is not found in the file";
        spans.push_back(*span);
    }

    std::mt19937 random(20270104);
    int lost = 0, untouched = 0;
    constexpr int kFlips = 300;
    for (int flip = 0; flip < kFlips; ++flip) {
        const Span& span = spans[random() % spans.size()];
        const std::size_t at = span.from + random() % (span.to - span.from);
        const int bit = static_cast<int>(random() % 8);
        SCOPED_TRACE("flip " + std::to_string(flip) + ": bit " + std::to_string(bit) + " of byte " + std::to_string(at));
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
        const std::string folder = dir.File("flip" + std::to_string(flip));
        fs::create_directories(folder);
        WriteBytes(folder + "/prefs.sqlite", damaged);

        eng::LogCapture log;
        auto store = eng::OpenSqlitePrefStore(folder + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(store, nullptr);
        std::map<std::string, eng::PrefEntry> read;
        for (eng::PrefEntry& e : store->AllEntries()) read.emplace(e.key, std::move(e));
        const bool said = log.Contains("does not match") || log.Contains("damaged");
        bool allSame = read.size() == values.size();
        for (const Stored& v : values) {
            const auto it = read.find(v.key);
            if (it == read.end()) {
                allSame = false;
                EXPECT_TRUE(said) << v.key << " is gone without a word";
                continue;
            }
            EXPECT_TRUE(Same(v, it->second)) << v.key << " reads as another value";
        }
        for (const auto& [key, entry] : read) {
            EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const Stored& v) { return v.key == key; }))
                << "a row reads under a key nothing stored: \"" << key << "\"";
        }
        lost += !allSame;
        untouched += allSame && !said;
        store.reset();
        fs::remove_all(folder);
    }
    // A flip that reads the same (a key's text marked as bytes of the same length) changes nothing; any other
    // is seen by the check.
    RecordProperty("flips_noticed", lost);
    std::printf("%d of %d flips noticed (the row lost and named), %d read everything unchanged\n", lost, kFlips, untouched);
}

}  // namespace

namespace {

// Runs SQL on a store's file from a connection of its own; the first column of the first row, or "".
std::string Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        if (statement && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

// A file from before the checks keeps reading as it did: its rows are taken as they stand, each gets its
// check when it is next written, and a tool that changes a row in place leaves it unchecked, not damaged.
TEST(RowCheck, RowsWithoutACheckReadAsTheyStandAndGetOneAtTheirNextWrite) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    Sql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID");
    Sql(path, "INSERT INTO prefs VALUES('Gold', 'int', 380), ('TokenMoney', 'float', 3476.5), ('MaxLevel', 'int', 12)");
    {
        auto readOnly = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly);
        ASSERT_NE(readOnly, nullptr);
        EXPECT_EQ(readOnly->GetInt("Gold"), 380);
    }
    {
        eng::LogCapture log;
        auto store = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("Gold"), 380);
        EXPECT_EQ(store->GetFloat("TokenMoney"), 3476.5f);
        EXPECT_EQ(store->GetInt("MaxLevel"), 12);
        EXPECT_FALSE(log.Contains("damaged"));
        ASSERT_TRUE(store->SetInt("Gold", 400));
    }
    EXPECT_NE(Sql(path, "SELECT checksum FROM prefs WHERE key = 'Gold'"), "") << "the row written has no check";
    EXPECT_EQ(Sql(path, "SELECT checksum FROM prefs WHERE key = 'TokenMoney'"), "") << "a row nothing wrote was changed";

    // A tool's edit in place, as an older tool makes it: the row reads as edited, without a check.
    Sql(path, "UPDATE prefs SET value = 450 WHERE key = 'Gold'");
    eng::LogCapture log;
    auto store = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Gold"), 450);
    EXPECT_EQ(store->GetFloat("TokenMoney"), 3476.5f);
    EXPECT_FALSE(log.Contains("damaged")) << "an edit in place was taken as damage";
}

}  // namespace
