// A long text is stored packed (deflated, in rows of a table of its own, with a checksum in the value's own
// row): what a reader gets back must be byte for byte what was set, through a reopen; files written before
// texts were packed must read the same; and a packed text that was damaged anywhere must be taken as damage,
// never read changed.
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/prefs_packed.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// A saved game's shape: the same fields again and again, with numbers that differ from save to save.
std::string SavedGameText(int seed, int modes) {
    std::string text = "{\"dataGameModes\":[";
    for (int m = 0; m < modes; ++m) {
        text += std::string(m ? "," : "") + "{\"dataGameMode\":" + std::to_string(m) + ",\"currentScore\":" +
                std::to_string(seed * 37 % 1000) + ",\"blocksModeIndex\":[";
        for (int c = 0; c < 40; ++c) text += std::to_string((seed * 7 + c * 13 + m) % 100) + (c < 39 ? "," : "");
        text += "],\"jsonPlacePieces\":\"{\\\"private_ad\\\":[" + std::to_string(seed % 17) + "]}\"}";
    }
    return text + "]}";
}

class PackedStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::PrefStore> Open(eng::StoreAccess access = eng::StoreAccess::ReadWrite) {
        return eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, access);
    }
    // Runs SQL on the store's file from a connection of its own; the answer's first column, or "".
    std::string Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::string answer;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW &&
                sqlite3_column_text(statement, 0)) {
                answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            EXPECT_TRUE(statement != nullptr) << sqlite3_errmsg(db) << " in " << sql;
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return answer;
    }
    // Runs statements on the store's file from a connection of its own.
    void Exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    std::string PackedRows(const std::string& key) const { return Sql("SELECT count(*) FROM prefs_parts WHERE key = '" + key + "'"); }
    std::uintmax_t LogBytes() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path + "-wal", ec);
        return ec ? 0 : size;
    }

    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
};

TEST_F(PackedStoreTest, EveryTextReadsBackByteForByteThroughAReopen) {
    std::string binary;
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i * 131 % 256);  // NUL bytes and bytes that are no UTF-8
    struct Case {
        const char* name;
        std::string text;
        bool packed;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"the longest plain text", std::string(eng::prefs_packed::kPackAbove, 'p'), false},
        {"one byte longer", std::string(eng::prefs_packed::kPackAbove + 1, 'p'), true},
        {"a saved game", SavedGameText(1, 7), true},
        {"any bytes", binary, true},
        {"text in other scripts", [] { std::string t; for (int i = 0; i < 200; ++i) t += "ذهب 金币 Золото "; return t; }(), true},
        {"a megabyte", std::string(1 << 20, 'm') + "end", true},
    };
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        for (const Case& c : cases) ASSERT_TRUE(s->SetString(c.name, c.text)) << c.name;
    }
    auto s = Open();
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s->GetString(c.name, "<absent>"), c.text);
        EXPECT_EQ(PackedRows(c.name) != "0", c.packed);
    }
    auto readOnly = Open(eng::StoreAccess::ReadOnly);
    ASSERT_NE(readOnly, nullptr);
    for (const Case& c : cases) EXPECT_EQ(readOnly->GetString(c.name, "<absent>"), c.text) << c.name;
}

TEST_F(PackedStoreTest, AValueThatChangesShapeLeavesNoRowsBehind) {
    // Each step sets the key, then the store is reopened: what it reads and how many packed rows it holds.
    struct Step {
        const char* what;
        std::function<bool(eng::PrefStore&)> set;
        std::string read;  // "<absent>" once deleted
        bool packed;
    };
    const std::string large = SavedGameText(3, 40), larger = SavedGameText(4, 90), small = "short again";
    const Step steps[] = {
        {"a long text", [&](eng::PrefStore& s) { return s.SetString("DataInGame", larger); }, larger, true},
        {"a shorter long text", [&](eng::PrefStore& s) { return s.SetString("DataInGame", large); }, large, true},
        {"a short text", [&](eng::PrefStore& s) { return s.SetString("DataInGame", small); }, small, false},
        {"long again", [&](eng::PrefStore& s) { return s.SetString("DataInGame", large); }, large, true},
        // A number read as a text gives the default.
        {"a number", [&](eng::PrefStore& s) { return s.SetInt("DataInGame", 7); }, "<absent>", false},
        {"long again", [&](eng::PrefStore& s) { return s.SetString("DataInGame", larger); }, larger, true},
        {"deleted", [&](eng::PrefStore& s) { return s.DeleteKey("DataInGame"); }, "<absent>", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        {
            auto s = Open();
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(step.set(*s));
        }
        auto s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetString("DataInGame", "<absent>"), step.read);
        EXPECT_EQ(PackedRows("DataInGame") != "0", step.packed);
    }
}

TEST_F(PackedStoreTest, AFileFromBeforePackingReadsTheSameAndIsPackedOnTheNextSave) {
    // The file as the build before packing wrote it: one table, the saved game a plain text row.
    const std::string saved = SavedGameText(5, 7);
    Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID");
    Sql("INSERT INTO prefs VALUES('DataInGame', 'string', '" + saved + "'), ('Gold', 'int', 380)");
    ASSERT_EQ(Sql("SELECT count(*) FROM sqlite_master WHERE name = 'prefs_parts'"), "0");
    {
        auto readOnly = Open(eng::StoreAccess::ReadOnly);  // makes no table
        ASSERT_NE(readOnly, nullptr);
        EXPECT_EQ(readOnly->GetString("DataInGame"), saved);
    }
    const std::string next = SavedGameText(6, 7);
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetString("DataInGame"), saved);
        EXPECT_EQ(s->GetInt("Gold"), 380);
        EXPECT_EQ(PackedRows("DataInGame"), "0") << "opening alone rewrote the value";
        ASSERT_TRUE(s->SetString("DataInGame", next));
    }
    auto s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetString("DataInGame"), next);
    EXPECT_NE(PackedRows("DataInGame"), "0");
}

TEST_F(PackedStoreTest, APackedTextDamagedAnywhereIsSetAsideNotReadChanged) {
    const std::string saved = SavedGameText(8, 60);  // several packed rows
    struct Case {
        const char* name;
        std::string sql;
    };
    const Case cases[] = {
        {"a byte of a row changed", "UPDATE prefs_parts SET bytes = CAST(substr(bytes, 1, 300) || 'x' || substr(bytes, 302) AS BLOB) WHERE place = 0"},
        {"a byte of the last row changed", "UPDATE prefs_parts SET bytes = CAST(substr(bytes, 1, length(bytes) - 1) || 'x' AS BLOB) WHERE place = (SELECT max(place) FROM prefs_parts)"},
        {"a row missing", "DELETE FROM prefs_parts WHERE place = 1"},
        {"a row too many", "INSERT INTO prefs_parts VALUES('DataInGame', 99, x'00')"},
        {"the rows swapped",
         "UPDATE prefs_parts SET place = -1 WHERE place = 0; UPDATE prefs_parts SET place = 0 WHERE place = 1;"
         " UPDATE prefs_parts SET place = 1 WHERE place = -1"},
        {"the header's checksum changed", "UPDATE prefs SET value = CAST(substr(value, 1, 20) || 'zzzz' AS BLOB) WHERE key = 'DataInGame'"},
        {"the header's length changed", "UPDATE prefs SET value = CAST(substr(value, 1, 8) || x'01' || substr(value, 10) AS BLOB) WHERE key = 'DataInGame'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        {
            auto s = Open();
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->SetString("DataInGame", saved));
            ASSERT_TRUE(s->SetInt("Gold", 380));
            s->Checkpoint();
        }
        ASSERT_GE(std::stoi(PackedRows("DataInGame")), 2);
        Exec(c.sql);
        {
            // Read-only, the damaged value is left out and said so; everything else shows.
            eng::LogCapture log;
            auto readOnly = Open(eng::StoreAccess::ReadOnly);
            ASSERT_NE(readOnly, nullptr);
            EXPECT_FALSE(readOnly->HasKey("DataInGame"));
            EXPECT_EQ(readOnly->GetInt("Gold"), 380);
            EXPECT_EQ(log.Count("do not match their checksum"), 1);
        }
        eng::LogCapture log;
        auto s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Saves());
        EXPECT_EQ(log.Count("was damaged"), 1);
        EXPECT_EQ(log.Count("could not be read and are lost"), 1);
        EXPECT_EQ(log.Count("Among them: DataInGame."), 1) << "the lost saved game is not named";
        EXPECT_FALSE(s->HasKey("DataInGame")) << "a damaged saved game was read as " << s->GetString("DataInGame").substr(0, 60);
        EXPECT_EQ(s->GetInt("Gold"), 380);
        // The damaged file is kept aside; the fresh store saves again.
        bool aside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            aside |= entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0;
        EXPECT_TRUE(aside);
        ASSERT_TRUE(s->SetString("DataInGame", saved));
        s.reset();
        auto again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetString("DataInGame"), saved);
    }
}

TEST_F(PackedStoreTest, APackedTextOutsideTheDamageIsSalvagedWhole) {
    // Damage that leaves the packed rows readable (the file's header): the salvage keeps the text, byte for
    // byte, and the fresh store holds it packed again.
    const std::string saved = SavedGameText(9, 60);
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->SetString("DataInGame", saved));
        ASSERT_TRUE(s->SetInt("Gold", 380));
        s->Checkpoint();
    }
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f << std::string(16, 'x');
    }
    eng::LogCapture log;
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(log.Count("was damaged"), 1);
        EXPECT_EQ(log.Count("nothing was lost"), 1);
        EXPECT_EQ(s->GetString("DataInGame"), saved);
    }
    auto again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetString("DataInGame"), saved);
    EXPECT_EQ(again->GetInt("Gold"), 380);
    EXPECT_NE(PackedRows("DataInGame"), "0");
}

TEST_F(PackedStoreTest, ASaveOfTheSavedGameTakesTwoPagesOfTheLog) {
    // Plain, a 10 KB saved game filled its row's page, three overflow pages and the free-page bookkeeping:
    // five or six 4 KB pages of the log every save. Packed, it is its header's page and one page of rows.
    auto s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->SetInt("Gold", 380));
    ASSERT_TRUE(s->SetString("DataInGame", SavedGameText(0, 40)));
    ASSERT_GT(SavedGameText(0, 40).size(), 8000u);
    const int pageSize = std::stoi(Sql("PRAGMA page_size"));
    const auto before = LogBytes();
    constexpr int kSaves = 50;
    for (int i = 1; i <= kSaves; ++i) {
        eng::PrefWriteGroup step(*s);
        ASSERT_TRUE(s->SetString("DataInGame", SavedGameText(i, 40)));
        ASSERT_TRUE(s->SetInt("Gold", 380 + i));
    }
    const double pagesPerSave = static_cast<double>(LogBytes() - before) / kSaves / (pageSize + 24);
    EXPECT_LE(pagesPerSave, 2.0);
    s.reset();
    EXPECT_EQ(Open()->GetString("DataInGame"), SavedGameText(kSaves, 40));
}

}  // namespace

namespace {

// The store used to write a text of any length, then refuse it at the next open as damage and set the whole
// store aside. A set keeps to what the reader takes: the longest text is stored and read back, one byte more
// is refused with a log line and the value stays as it was, on disk and in memory.
TEST_F(PackedStoreTest, ATextLongerThanTheReaderTakesIsRefusedAndTheStoredValueStays) {
    const std::string before = SavedGameText(3, 7);
    struct Case {
        const char* name;
        std::size_t bytes;
        bool stored;
    } cases[] = {
        {"the longest text kept", eng::kMostTextBytes, true},
        {"one byte more", eng::kMostTextBytes + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const std::string text(c.bytes, 'x');
        {
            auto s = Open();
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->SetString("DataInGame.corrupt", before));
            eng::LogCapture log;
            EXPECT_EQ(s->SetString("DataInGame.corrupt", text), c.stored);
            EXPECT_EQ(log.Contains("more than the store keeps"), !c.stored);
            EXPECT_TRUE(s->GetString("DataInGame.corrupt") == (c.stored ? text : before));
        }
        eng::LogCapture log;
        auto s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(log.Contains("damaged")) << "the store was set aside at the next open";
        EXPECT_TRUE(s->GetString("DataInGame.corrupt") == (c.stored ? text : before));
    }
}

}  // namespace
