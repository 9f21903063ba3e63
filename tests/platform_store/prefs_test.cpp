// Both preference stores must behave the same to the game: the memory store stands in for the SQLite one
// in every other test suite.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <functional>

namespace {
using eng::PrefStore;
using eng::PrefType;

// The directory goes unused, but both backends take it so that the fixture can call either Open in
// the same way.
struct MemoryBackend {
    static std::unique_ptr<PrefStore> Open(const TempDir&) { return eng::MakeMemoryPrefStore(); }
};
struct SqliteBackend {
    static std::unique_ptr<PrefStore> Open(const TempDir& dir) { return eng::OpenSqlitePrefStore(dir.File("prefs.db")); }
};

// Each typed test below is run once per backend. The test framework builds a new fixture for every
// run, so no test sees values another one stored.
template <typename Backend>
class PrefStoreTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, which is why the bodies can
    // dereference the store without checking it.
    void SetUp() override {
        store = Backend::Open(dir);
        ASSERT_NE(store, nullptr);
    }
    // Members are destroyed in reverse order, so keeping the directory above the store means the
    // store goes first, while its directory object still exists.
    TempDir dir;
    std::unique_ptr<PrefStore> store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefStoreTest, Backends);

TYPED_TEST(PrefStoreTest, AbsentKeysGiveTheCallersDefault) {
    // The fixture is a template base class, so its members are found only through this->; a plain
    // "store" would not compile.
    PrefStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("Gold"));
    // The defaults are neither zero nor empty, so a store that answered an absent key with a blank
    // value would fail here.
    EXPECT_EQ(s.GetInt("Gold", 500), 500);
    EXPECT_EQ(s.GetFloat("TokenMoney", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("Language", "America"), "America");
    // Asking with a default must not store that default as an entry.
    EXPECT_TRUE(s.AllEntries().empty());
}

TYPED_TEST(PrefStoreTest, ValuesRoundTripExactly) {
    PrefStore& s = *this->store;
    struct Case {
        int i;
        float f;
        std::string text;
    };
    // The explicit length 10 counts 3 characters, the NUL and 6 more; without it the string would
    // end at the NUL and hold only "nul". 0.1f has no exact binary form, so it shows up any
    // rounding on the way through the store.
    const Case cases[] = {
        {0, 0.0f, ""},
        {INT_MAX, 0.1f, "plain"},
        {INT_MIN, -3.4e38f, std::string("nul\0inside", 10)},
        {-5, 1e-30f, "ünïcødé 漢字 🙂"},
    };
    // The keys stay the same from case to case, so from the second pass on each set also has to
    // replace an earlier value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        ASSERT_TRUE(s.SetInt("i", c.i));
        ASSERT_TRUE(s.SetFloat("f", c.f));
        ASSERT_TRUE(s.SetString("s", c.text));
        EXPECT_EQ(s.GetInt("i"), c.i);
        // This compares the floats exactly, with no tolerance.
        EXPECT_EQ(s.GetFloat("f"), c.f);
        EXPECT_EQ(s.GetString("s"), c.text);
    }
}

TYPED_TEST(PrefStoreTest, ReadingWithAnotherTypeGivesTheNearestNumberOrTheDefault) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.SetInt("int", 7));
    ASSERT_TRUE(s.SetFloat("float", 2.5f));
    ASSERT_TRUE(s.SetString("string", "12"));
    // A number keeps its amount across the two kinds of number; a text is never taken for one.
    EXPECT_EQ(s.GetFloat("int", -1), 7);
    EXPECT_EQ(s.GetString("int", "d"), "d");
    // The fraction is dropped: 2.5 reads as 2, not 3.
    EXPECT_EQ(s.GetInt("float", -1), 2);
    EXPECT_EQ(s.GetString("float", "d"), "d");
    // Even a text made only of digits gives the default, so "12" reads as -1 here and not as 12.
    EXPECT_EQ(s.GetInt("string", -1), -1);
    EXPECT_EQ(s.GetFloat("string", -1), -1);
    // HasKey answers for an entry of any type, so a true result does not promise that a numeric
    // read will find a number.
    EXPECT_TRUE(s.HasKey("string"));

    // A set with another type replaces the entry and its type.
    ASSERT_TRUE(s.SetString("int", "now text"));
    // The 7 stored earlier must be gone: getting it back here would mean the old number outlived
    // the change of type.
    EXPECT_EQ(s.GetInt("int", -1), -1);
    EXPECT_EQ(s.GetString("int"), "now text");
}

TYPED_TEST(PrefStoreTest, DeleteAndListEntries) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.SetInt("b", 2));
    ASSERT_TRUE(s.SetInt("a", 1));
    ASSERT_TRUE(s.SetString("c", "x"));
    ASSERT_TRUE(s.DeleteKey("b"));
    // Deleting a key that is not there counts as success, since the key is absent afterwards
    // either way.
    EXPECT_TRUE(s.DeleteKey("never stored"));
    EXPECT_FALSE(s.HasKey("b"));
    const auto all = s.AllEntries();
    // This one is fatal because the lines below index the list. They expect "a" before "c", which
    // is both the key order and the order of the sets.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_EQ(all[0].intValue, 1);
    EXPECT_EQ(all[1].key, "c");
    EXPECT_EQ(all[1].type, PrefType::String);
}

// Keys and values are data: text that looks like SQL is stored as it stands and changes nothing else.
const std::string kHostileTexts[] = {
    "it's",
    "\"quoted\"",
    "a; DROP TABLE prefs; --",
    "' OR '1'='1",
    "Robert'); DELETE FROM prefs; --",
    "?1 ?2 :name @x $y",
    "",
    std::string("nul\0key", 7),
};

TYPED_TEST(PrefStoreTest, KeysThatLookLikeSqlAreStoredLiterally) {
    PrefStore& s = *this->store;
    // If one of the texts ran as SQL and dropped or emptied the table, this unrelated entry would
    // be lost with it.
    ASSERT_TRUE(s.SetInt("guard", 1));
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(s.SetString(text, text));
    }
    // Reading waits until every text is set, so a key that overwrote or removed another one is
    // noticed.
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(s.GetString(text, "missing"), text);
    }
    EXPECT_EQ(s.GetInt("guard"), 1);
    // The eight texts and the guard make nine entries. Two keys taken for the same one would give
    // fewer.
    EXPECT_EQ(s.AllEntries().size(), std::size(kHostileTexts) + 1);
}

// Unlike the typed fixture, this one opens nothing by itself: each test decides when the store is
// opened, closed and opened again.
class SqlitePrefStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<PrefStore> Open() { return eng::OpenSqlitePrefStore(path); }
    TempDir dir;
    std::string path = dir.File("data/prefs.db");  // the data folder does not exist yet
};

TEST_F(SqlitePrefStoreTest, ReopenFindsEveryValue) {
    {
        // The inner scope closes this store, so the values checked below come from the file and
        // not from its memory.
        auto s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->SetInt("Gold", 380));
        ASSERT_TRUE(s->SetFloat("TokenMoney", 12.34f));
        ASSERT_TRUE(s->SetString("Language", "Japan"));
        ASSERT_TRUE(s->SetInt("gone", 1));
        ASSERT_TRUE(s->DeleteKey("gone"));
        for (const std::string& text : kHostileTexts) ASSERT_TRUE(s->SetString(text, text));
    }
    auto s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("Gold"), 380);
    EXPECT_EQ(s->GetFloat("TokenMoney"), 12.34f);
    EXPECT_EQ(s->GetString("Language"), "Japan");
    EXPECT_FALSE(s->HasKey("gone"));
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(s->GetString(text, "missing"), text);
    }
}

TEST_F(SqlitePrefStoreTest, CheckpointKeepsTheValues) {
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->SetString("DataInGame", std::string(5000, 'x')));
        s->Checkpoint();
    }
    // A text this long is stored packed and equal characters shrink to very little, so the size
    // reached here comes from whole database pages, not from the text's own 5000 bytes.
    EXPECT_GT(std::filesystem::file_size(path), 5000u);
    auto s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetString("DataInGame"), std::string(5000, 'x'));
}

// A damaged file (text, a cut header) is set aside instead: prefs_damage_test.cpp.
TEST_F(SqlitePrefStoreTest, FilesThatAreNotAStoreAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directories(p); }},
        {"foreign database",
         [](const std::string& p) {
             // A real SQLite file whose prefs table is someone else's.
             sqlite3* db = nullptr;
             // A fatal assertion returns only from this lambda, and it compiles only because the
             // lambda returns void. The loop below still goes on to the open.
             ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
             // The file is valid and its table has the right name, but it lacks the key, type and
             // value columns. It must be refused, not set aside as damaged.
             EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, note TEXT)", nullptr, nullptr,
                                    nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = dir.File(std::string("bad_") + c.name);
        c.make(p);
        // The capture starts after the file is made, so the count below covers the open alone.
        eng::LogCapture log;
        EXPECT_EQ(eng::OpenSqlitePrefStore(p), nullptr);
        EXPECT_EQ(log.Count("Cannot open the preference store"), 1);
    }
}
TEST_F(SqlitePrefStoreTest, ReadOnlyAccessReadsWhatAWriterHoldsAndNeverChangesIt) {
    auto writer = Open();
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->SetInt("Gold", 380));
    ASSERT_TRUE(writer->SetString("DataInGame", std::string(9000, 'x')));  // in the log, not yet in the file
    EXPECT_TRUE(writer->Saves());

    // The writer stays open, so the reader has to work beside a live connection and find values
    // that are still in the log.
    auto reader = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->Saves());
    EXPECT_EQ(reader->GetInt("Gold"), 380);
    EXPECT_EQ(reader->GetString("DataInGame"), std::string(9000, 'x'));
    EXPECT_FALSE(reader->SetInt("Gold", 1)) << "a read-only store must not report a set as saved";
    EXPECT_EQ(reader->GetInt("Gold"), 1) << "play goes on from memory";
    // Asking a read-only store for a checkpoint must not carry its changed Gold to the disk.
    reader->Checkpoint();
    reader.reset();

    // The writer could be answering from its own memory, so the store is closed and opened again
    // below to check the file as well.
    EXPECT_EQ(writer->GetInt("Gold"), 380);
    writer.reset();
    auto again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInt("Gold"), 380);
}

TEST_F(SqlitePrefStoreTest, ReadOnlyAccessToAFileThatIsNotThereIsRefused) {
    eng::LogCapture log;
    EXPECT_EQ(eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path)) << "a look must create nothing";
}
TEST_F(SqlitePrefStoreTest, HeldWritesReachTheDiskTogetherWhenTheOutermostHoldEnds) {
    auto s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->SetInt("Gold", 1));
    // Opening the store and the first set may already have counted, so the checks below compare
    // differences from this point.
    const long long before = s->Transactions();
    // Each call opens a new read-only store, which sees only what has been committed. It gives -1
    // for a key not on disk and -2 if the store could not be opened.
    auto onDisk = [&](const std::string& key) {
        auto reader = eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked, eng::StoreAccess::ReadOnly);
        return reader ? reader->GetInt(key, -1) : -2;
    };
    {
        eng::PrefWriteGroup step(*s);
        EXPECT_TRUE(s->SetInt("Gold", 2));
        {
            // Holds nest: the end of this inner one must write nothing, so Score is still -1 on
            // disk after its scope closes.
            eng::PrefWriteGroup inner(*s);
            EXPECT_TRUE(s->SetInt("Score", 7));
        }
        EXPECT_EQ(s->GetInt("Gold"), 2) << "a held value is read back at once";
        EXPECT_EQ(onDisk("Gold"), 1) << "a held write reached the disk before its step ended";
        EXPECT_EQ(onDisk("Score"), -1);
    }
    EXPECT_EQ(onDisk("Gold"), 2);
    EXPECT_EQ(onDisk("Score"), 7);
    EXPECT_EQ(s->Transactions() - before, 1) << "a step is one transaction";

    // A step that sets nothing new writes nothing; outside a step every set is written at once again.
    {
        // Gold is already 2, so this set succeeds with nothing to write and the count stays at 1.
        eng::PrefWriteGroup quiet(*s);
        EXPECT_TRUE(s->SetInt("Gold", 2));
    }
    EXPECT_EQ(s->Transactions() - before, 1);
    EXPECT_TRUE(s->SetInt("Gold", 4));
    EXPECT_EQ(onDisk("Gold"), 4);
    EXPECT_EQ(s->Transactions() - before, 2);

    // Held writes of a store closed before the hold ends are not lost.
    s->HoldWrites();
    EXPECT_TRUE(s->SetInt("Gold", 3));
    s.reset();
    EXPECT_EQ(onDisk("Gold"), 3);
}
}  // namespace
