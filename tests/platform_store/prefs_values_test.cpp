// Stored values out of range or of the wrong type: they used to be changed without a word (a Gold of 2^32+7
// read as 7, INT64_MAX as -1, a Gold stored with a fraction as the default 500). Each now reads as the nearest
// value the game can hold, or the default where there is none, and the log names the key and the value used.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Writes one row the way another program might have: any type name, any value.
void WriteRow(const std::string& path, const std::string& key, const std::string& type, const std::string& valueSql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('" + key + "', '" + type + "', " + valueSql + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

TEST(StoredValues, OutOfRangeAndWrongTypeReadAsTheNearestValueAndAreLoggedOnce) {
    struct Case {
        const char* what;
        const char* type;
        const char* valueSql;
        int expectInt;            // GetInt(key, 500)
        const char* logFragment;  // nullptr: the read needs no word
        int linesNamingTheKey = 1;  // a row whose type name disagrees is said at load as well
    };
    const Case cases[] = {
        {"in range", "int", "380", 380, nullptr},
        {"2^32 + 7", "int", "4294967303", INT_MAX, "(4294967303) is out of the range"},
        {"INT64_MAX", "int", "9223372036854775807", INT_MAX, "is out of the range"},
        {"below INT_MIN", "int", "-4294967303", INT_MIN, "is out of the range"},
        {"a fraction", "float", "750.75", 750, "is a fractional number (750.75)"},
        {"an int marked float", "float", "12", 12, "is a fractional number"},
        {"a huge float", "float", "1e300", INT_MAX, "is a fractional number"},
        {"a float under an int's name", "int", "12.5", 12, "is marked \"int\" but holds a float", 2},
        {"text", "string", "'lots'", 500, "is a text (\"lots\"), not a whole number; 500 is used instead"},
        {"raw bytes", "string", "CAST(x'ff0a41' AS TEXT)", 500, "(\"\\xFF\\x0AA\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        ASSERT_NE(eng::OpenSqlitePrefStore(path), nullptr);  // creates the table
        WriteRow(path, "Gold", c.type, c.valueSql);
        eng::LogCapture log;
        auto store = eng::OpenSqlitePrefStore(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("Gold", 500), c.expectInt);
        EXPECT_EQ(store->GetInt("Gold", 500), c.expectInt);
        if (!c.logFragment) {
            EXPECT_EQ(log.Count("Gold"), 0);
            continue;
        }
        EXPECT_EQ(log.Count(c.logFragment), 1) << "said once, with the stored value";
        EXPECT_EQ(log.Count("\"Gold\""), c.linesNamingTheKey) << "the key is named, once per kind of fault";
    }
}

TEST(StoredValues, NumbersReadAcrossKindsAndTextsNeverPassForNumbers) {
    auto s = eng::MakeMemoryPrefStore();
    ASSERT_TRUE(s->SetInt("int", 7));
    ASSERT_TRUE(s->SetFloat("float", -2.5f));
    ASSERT_TRUE(s->SetString("text", "12"));
    eng::LogCapture log;
    EXPECT_EQ(s->GetFloat("int", -1), 7.f);  // the same amount, no word needed
    EXPECT_EQ(s->GetInt("float", -1), -2);   // truncated toward zero, like a cast
    EXPECT_EQ(s->GetInt("text", -1), -1);
    EXPECT_EQ(s->GetFloat("text", -1), -1.f);
    EXPECT_EQ(s->GetString("int", "d"), "d");
    EXPECT_EQ(s->GetString("float", "d"), "d");
    EXPECT_EQ(log.Count("\"int\""), 1);  // once per key, though it was read wrongly once as a text
    EXPECT_EQ(log.Count("\"float\""), 1);
    EXPECT_EQ(log.Count("\"text\""), 1);
    ASSERT_TRUE(s->SetFloat("nan", std::nanf("")));
    EXPECT_EQ(s->GetInt("nan", 9), 9);
    EXPECT_EQ(s->GetFloat("nan", 9), 9.f);
}

}  // namespace
