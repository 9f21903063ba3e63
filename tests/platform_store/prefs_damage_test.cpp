// A damaged store is set aside, never kept in the way: the game used to refuse it and play every later launch
// in memory, so nothing was ever saved again. Now the file moves aside with its log, whatever still reads is
// copied into a fresh store at the same path, the log says what was kept, and saving goes on.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

namespace {
namespace fs = std::filesystem;

class DamagedStoreTest : public ::testing::Test {
public:  // the damage table reaches in
    std::unique_ptr<eng::PrefStore> Open() { return eng::OpenSqlitePrefStore(path, eng::Checkpoints::OnlyWhenAsked); }
    // The files in the folder whose names start with the store's set-aside name.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Overwrites `count` bytes at `offset` of the store's main file.
    void Damage(std::uintmax_t offset, std::size_t count, char byte) const {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        f << std::string(count, byte);
    }
    TempDir dir;
    std::string path = dir.File("prefs.sqlite");
};

TEST_F(DamagedStoreTest, ADamagedHeaderIsSetAsideAndTheGameSavesAgain) {
    struct Case {
        const char* name;
        std::function<void(DamagedStoreTest&)> damage;
        int goldRead;  // -1: nothing could be read
    };
    const Case cases[] = {
        // Everything behind the header's fixed fields still reads.
        {"the header's magic overwritten", [](DamagedStoreTest& t) { t.Damage(0, 16, 'x'); }, 380},
        {"the magic and the page size", [](DamagedStoreTest& t) { t.Damage(0, 18, '\x07'); }, 380},
        {"the whole file text", [](DamagedStoreTest& t) { std::ofstream(t.path) << std::string(8192, 'z'); }, -1},
        {"a cut header", [](DamagedStoreTest& t) { std::ofstream(t.path) << "SQLite format 3" << std::string(200, '\x01'); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& damage = c.damage;
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        {
            auto s = Open();
            ASSERT_NE(s, nullptr);
            ASSERT_TRUE(s->SetInt("Gold", 380));
            s->Checkpoint();
        }
        damage(*this);
        const std::string damagedBytes = [&] {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        eng::LogCapture log;
        {
            auto s = Open();
            ASSERT_NE(s, nullptr) << "a damaged store must not leave the game without one";
            EXPECT_TRUE(s->Saves());
            EXPECT_EQ(log.Count("was damaged"), 1);
            EXPECT_EQ(s->GetInt("Gold", -1), c.goldRead);
            EXPECT_EQ(log.Count("nothing was lost"), c.goldRead >= 0 ? 1 : 0);
            ASSERT_TRUE(s->SetInt("Gold", 412));
        }
        // The damaged file is kept, byte for byte, for whoever wants to look at it; the salvage copy is gone.
        EXPECT_FALSE(fs::exists(path + ".salvage"));
        const auto aside = SetAside();
        ASSERT_FALSE(aside.empty());
        std::ifstream in(dir.File(aside.front()), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damagedBytes);
        auto again = Open();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetInt("Gold"), 412) << "the fresh store did not keep what was saved after the damage";
    }
}

TEST_F(DamagedStoreTest, EveryEntryThatStillReadsIsKeptAndTheLogNamesThem) {
    // Entries large enough for the table to span many pages, so damage to one page leaves most of them readable.
    constexpr int kEntries = 120;
    auto keyOf = [](int i) {
        char key[16];
        std::snprintf(key, sizeof key, "k%03d", i);
        return std::string(key);
    };
    {
        auto s = Open();
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < kEntries; ++i) ASSERT_TRUE(s->SetString(keyOf(i), std::string(900, static_cast<char>('a' + i % 26))));
        ASSERT_TRUE(s->SetInt("Gold", 380));
        s->Checkpoint();
    }
    // A page in the middle of the table, filled with garbage.
    const auto size = fs::file_size(path);
    ASSERT_GT(size, 16u * 4096u);
    Damage((size / 4096 / 2) * 4096, 4096, '\x5a');
    eng::LogCapture log;
    auto s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Saves());
    EXPECT_EQ(log.Count("was damaged"), 1);
    EXPECT_EQ(log.Count("could not be read and are lost"), 1);
    int kept = 0;
    for (int i = 0; i < kEntries; ++i) {
        if (!s->HasKey(keyOf(i))) continue;
        ++kept;
        EXPECT_EQ(s->GetString(keyOf(i)), std::string(900, static_cast<char>('a' + i % 26))) << keyOf(i);
        EXPECT_TRUE(log.Contains(keyOf(i))) << "kept but not named: " << keyOf(i);
    }
    // Both ends of the table read: the scans from either side meet the damage.
    EXPECT_GT(kept, kEntries / 2);
    EXPECT_LT(kept, kEntries);
    EXPECT_TRUE(s->HasKey(keyOf(0)));
    EXPECT_TRUE(s->HasKey(keyOf(kEntries - 1)));
    EXPECT_EQ(s->GetInt("Gold"), 380);
    // What was kept is on disk in the fresh store.
    s.reset();
    auto again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetInt("Gold"), 380);
    EXPECT_TRUE(again->HasKey(keyOf(0)));
}

TEST_F(DamagedStoreTest, ASetAsideStoreTakesItsLogAlong) {
    {
        // The files as a crash leaves them: the last write still in the log, not folded in.
        auto s = Open();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->SetInt("Gold", 380));
        s->Checkpoint();
        ASSERT_TRUE(s->SetInt("Gold", 381));
        ASSERT_TRUE(fs::exists(path + "-wal"));
        fs::create_directories(dir.File("crashed"));
        fs::copy_file(path, dir.File("crashed/prefs.sqlite"));
        fs::copy_file(path + "-wal", dir.File("crashed/prefs.sqlite-wal"));
    }
    path = dir.File("crashed/prefs.sqlite");
    Damage(0, 16, 'x');
    auto s = Open();
    ASSERT_NE(s, nullptr);
    const auto aside = SetAside();
    EXPECT_TRUE(std::find_if(aside.begin(), aside.end(), [](const std::string& n) { return n.ends_with("-wal"); }) != aside.end())
        << "the damaged store's log stayed behind, to be replayed into the fresh one";
    EXPECT_EQ(s->GetInt("Gold", -1), 381) << "the latest save, still in the log, was not read from it";
}

}  // namespace
