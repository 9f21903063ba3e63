// A power cut loses what the operating system had not yet put on the device. With a write-ahead log synced
// only at checkpoints, that is some tail of the log written since the last checkpoint: cut short at any byte,
// or with a sector in it never written. These tests rebuild the files a power cut could leave behind from
// the real files of a running store and check that every one of them opens to the state after one of the
// completed sets (the latest whose log frames all survived), never a mix, and never older than the last
// checkpoint.
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

namespace {

// A whole store as text: key -> type and value, so two states compare exactly.
using State = std::map<std::string, std::string>;

State Snapshot(eng::PrefStore& store) {
    State state;
    for (const eng::PrefEntry& e : store.AllEntries()) {
        switch (e.type) {
            case eng::PrefType::Int: state[e.key] = "int " + std::to_string(e.intValue); break;
            case eng::PrefType::Float: state[e.key] = "float " + std::to_string(e.floatValue); break;
            case eng::PrefType::String: state[e.key] = "string " + e.stringValue; break;
        }
    }
    return state;
}

// The first difference between two states, short enough to read even for values of many kilobytes.
std::string Difference(const State& got, const State& want) {
    for (const auto& [key, value] : want) {
        auto it = got.find(key);
        if (it == got.end()) return "key " + key + " is missing";
        if (it->second != value) {
            return "key " + key + " holds " + std::to_string(it->second.size()) + " bytes starting \"" +
                   it->second.substr(0, 24) + "\" instead of " + std::to_string(value.size()) + " bytes starting \"" +
                   value.substr(0, 24) + "\"";
        }
    }
    for (const auto& [key, value] : got) {
        if (!want.count(key)) return "key " + key + " should not be there";
    }
    return "";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Where the commits of the log's current generation end. A frame belongs to the generation when it carries
// the salts of the log header; older frames past the end, left from before the last restart, do not.
struct WalLayout {
    static constexpr std::size_t kHeaderBytes = 32, kFrameHeaderBytes = 24;
    std::size_t frameBytes = 0;
    std::vector<std::size_t> commitEnds;  // byte offset just past each commit frame, in order
    std::size_t generationEnd = kHeaderBytes;

    static WalLayout Read(const std::string& wal) {
        WalLayout layout;
        if (wal.size() < kHeaderBytes) return layout;
        layout.frameBytes = kFrameHeaderBytes + BigEndian32(wal, 8);
        const std::uint32_t salt1 = BigEndian32(wal, 16), salt2 = BigEndian32(wal, 20);
        for (std::size_t at = kHeaderBytes; at + layout.frameBytes <= wal.size(); at += layout.frameBytes) {
            if (BigEndian32(wal, at + 8) != salt1 || BigEndian32(wal, at + 12) != salt2) break;
            layout.generationEnd = at + layout.frameBytes;
            // A commit frame records the size of the database after the transaction; other frames hold 0.
            if (BigEndian32(wal, at + 4) != 0) layout.commitEnds.push_back(layout.generationEnd);
        }
        return layout;
    }
    // The number of commits all of whose frames lie before `offset`.
    std::size_t CommitsBefore(std::size_t offset) const {
        return static_cast<std::size_t>(std::upper_bound(commitEnds.begin(), commitEnds.end(), offset) -
                                        commitEnds.begin());
    }
    std::size_t FrameStart(std::size_t offset) const {
        if (offset < kHeaderBytes) return 0;
        return kHeaderBytes + (offset - kHeaderBytes) / frameBytes * frameBytes;
    }
};

std::string QueryText(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string result = "<cannot open>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        result = "<query failed>";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// What the disk holds at one moment of a running store: the main file and the log. The shared-memory index
// is not part of it; it lives in memory and is lost with the power.
struct DiskImage {
    std::string database, wal;
};

class PowerLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetConsoleEnabled(false);
        // Folds happen only where the test asks, so it knows what the main file holds.
        store_ = eng::OpenSqlitePrefStore(dir_.File("prefs.db"), eng::Checkpoints::OnlyWhenAsked);
        ASSERT_NE(store_, nullptr);
    }

    // One set of a random kind; values from a few bytes to several pages, so a value can span many frames
    // and a torn write would show as a value of the wrong length or content.
    void RandomSet(std::mt19937& random, int step) {
        static const char* const kKeys[] = {"DataInGame", "GameSetting", "Gold", "MaxLevel", "TokenMoney",
                                            "rewardStr", "Language", "physicalAddTime"};
        static const std::size_t kSizes[] = {8, 300, 3000, 9000, 21000};
        const std::string key = kKeys[random() % std::size(kKeys)];
        switch (random() % 5) {
            case 0: ASSERT_TRUE(store_->SetInt(key, step * 7 - 100)); break;
            case 1: ASSERT_TRUE(store_->SetFloat(key, static_cast<float>(step) / 4)); break;
            case 2: ASSERT_TRUE(store_->DeleteKey(key)); break;
            default: {
                const std::size_t size = kSizes[random() % std::size(kSizes)];
                std::string value = "step " + std::to_string(step) + " ";
                value += std::string(size, static_cast<char>('a' + step % 26));
                ASSERT_TRUE(store_->SetString(key, value));
            }
        }
        // Deleting an absent key changes nothing and writes nothing, so it is no new state.
        State now = Snapshot(*store_);
        if (states_.empty() || now != states_.back()) states_.push_back(std::move(now));
    }

    DiskImage Capture() const {
        return {ReadFile(dir_.File("prefs.db")), ReadFile(dir_.File("prefs.db-wal"))};
    }

    // Lays `image` out in a fresh folder, opens a store on it and checks it holds `want`, passes SQLite's
    // own check, and goes on taking writes.
    void ExpectRecovers(const DiskImage& image, const State& want, const std::string& what) {
        SCOPED_TRACE(what);
        TempDir copy;
        const std::string path = copy.File("prefs.db");
        WriteFile(path, image.database);
        WriteFile(path + "-wal", image.wal);
        {
            auto recovered = eng::OpenSqlitePrefStore(path);
            ASSERT_NE(recovered, nullptr);
            const State got = Snapshot(*recovered);
            const std::string difference = Difference(got, want);
            if (!difference.empty()) {
                auto match = std::find(states_.begin(), states_.end(), got);
                ADD_FAILURE() << difference << "; the state is "
                              << (match == states_.end() ? "none of the completed ones"
                                                         : "completed state " + std::to_string(match - states_.begin()));
            }
            ASSERT_TRUE(recovered->SetString("after recovery", what));
        }
        EXPECT_EQ(QueryText(path, "PRAGMA integrity_check"), "ok");
        auto reopened = eng::OpenSqlitePrefStore(path);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetString("after recovery"), what);
    }

    // Every way the unsynced tail of `image` can be lost: cut at each commit boundary and a byte either side
    // of it, inside the log header, at random bytes, and with one 512-byte sector of the tail holding other
    // bytes than were written (never written, or still its old content).
    // `base` is the index in states_ of the state at the last checkpoint.
    void ExpectEveryLossRecovers(const DiskImage& image, std::size_t base, std::mt19937& random) {
        const WalLayout layout = WalLayout::Read(image.wal);
        ASSERT_EQ(layout.commitEnds.size(), states_.size() - 1 - base) << "every change is one commit";
        auto stateAt = [&](std::size_t offset) { return states_[base + layout.CommitsBefore(offset)]; };

        std::vector<std::size_t> cuts = {0, 16, WalLayout::kHeaderBytes, image.wal.size()};
        for (std::size_t end : layout.commitEnds) cuts.insert(cuts.end(), {end - 1, end, end + 1});
        std::uniform_int_distribution<std::size_t> anywhere(0, image.wal.size());
        for (int i = 0; i < 30; ++i) cuts.push_back(anywhere(random));
        for (std::size_t cut : cuts) {
            cut = std::min(cut, image.wal.size());
            ExpectRecovers({image.database, image.wal.substr(0, cut)}, stateAt(cut),
                           "log cut at byte " + std::to_string(cut) + " of " + std::to_string(image.wal.size()));
        }

        std::uniform_int_distribution<std::size_t> sector(0, (layout.generationEnd - 1) / 512);
        for (int i = 0; i < 20; ++i) {
            const std::size_t at = i == 0 ? 0 : sector(random) * 512;
            DiskImage holed = image;
            for (std::size_t i = at; i < std::min(at + 512, holed.wal.size()); ++i) holed.wal[i] ^= 0x5a;
            ExpectRecovers(holed, stateAt(layout.FrameStart(at)),
                           "log sector at byte " + std::to_string(at) + " not as written");
        }
    }

    TempDir dir_;
    std::unique_ptr<eng::PrefStore> store_;
    std::vector<State> states_;  // the state after each completed set that changed something
};

TEST_F(PowerLossTest, EveryLostLogTailRecoversACompletedState) {
    std::mt19937 random(20261222);
    for (int step = 0; step < 8; ++step) RandomSet(random, step);
    store_->Checkpoint();
    const std::size_t firstBase = states_.size() - 1;
    for (int step = 8; step < 48; ++step) RandomSet(random, step);
    const DiskImage longRun = Capture();
    ASSERT_GT(longRun.wal.size(), 100u * 1024) << "the run should span many frames";
    ExpectEveryLossRecovers(longRun, firstBase, random);

    // After the next checkpoint the log starts over from its first frame; a shorter run leaves frames of the
    // previous one behind it, which must never be taken for new ones.
    store_->Checkpoint();
    const std::size_t secondBase = states_.size() - 1;
    for (int step = 48; step < 60; ++step) RandomSet(random, step);
    const DiskImage shortRun = Capture();
    ASSERT_LT(WalLayout::Read(shortRun.wal).generationEnd, shortRun.wal.size()) << "older frames should remain";
    ExpectEveryLossRecovers(shortRun, secondBase, random);
}

TEST_F(PowerLossTest, ACheckpointMakesEverythingBeforeItSurviveLosingTheWholeLog) {
    std::mt19937 random(7);
    for (int step = 0; step < 20; ++step) RandomSet(random, step);
    store_->Checkpoint();
    // The store keeps its journal mode in the file, so a later open recovers through the log too.
    EXPECT_EQ(QueryText(dir_.File("prefs.db"), "PRAGMA journal_mode"), "wal");
    ExpectRecovers({ReadFile(dir_.File("prefs.db")), ""}, states_.back(), "the whole log lost after a checkpoint");
}

}  // namespace
