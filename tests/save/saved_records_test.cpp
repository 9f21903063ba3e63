/*
 * Pins down how steps, mode records, the whole container and the settings are written as JSON,
 * read back, repaired and refused. Game data exists twice: as structured fields, and as JSON text
 * wrapped inside string fields. Save() fills the text from the fields, ToJson writes both, the
 * Parse functions read both as they stand, and Load() rebuilds the fields from the text. A change
 * to a field therefore reaches the next Load() only if Save() or SaveDataMode() ran in between.
 * Many tests start from Played(), a container filled with values that differ from mode to mode.
 */
#include "save/saved_json.h"

#include "platform/log.h"
#include "save/local_storage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 3-square piece placed on cells 45, 46, 47 with the tray 12, -1, 3, clearing no line.
const char kStepRecord[] =
    R"({"blocksShowIndex":[],"blocksHideIndex":[45,46,47],"pieces":[12,-1,3],"DestroyLine":false,)"
    R"("dataPosition":"","dataPieces":"{\"private_ad\":[12,-1,3]}","dataPiecesShape":"",)"
    R"("datablocksHideIndex":"{\"private_ad\":[45,46,47]}","datablocksShowIndex":"{\"private_ad\":[]}",)"
    R"("dataBombsIndex":""})";

// Fills the structured fields only. The wrapped texts, such as dataPieces, keep their defaults
// until the step, or the record that holds it, is saved.
DataPlacePiece Step(std::vector<int> show, std::vector<int> hide, std::array<int, 3> tray, bool line) {
    DataPlacePiece p;
    p.blocksShowIndex = std::move(show);
    p.blocksHideIndex = std::move(hide);
    p.pieces = tray;
    p.DestroyLine = line;
    return p;
}

// A container with something different in every structured field of every record.
DataInGame Played() {
    DataInGame d;
    // With no stored copy yet, Load() creates the seven records that the loop below fills.
    d.Load();
    for (DataMode& m : d.dataGameModes) {
        // Deriving values from the mode number makes records tell themselves apart, so a mix-up
        // between modes shows. Mode 3, for example, gets score 103, best 903, cells 3, 13 and 99,
        // and tray 3, -1, 30, 4.
        const int k = static_cast<int>(m.dataGameMode);
        m.currentScore = 100 + k;
        m.bestScore = 900 + k;
        m.blocksModeIndex = {k, 10 + k, 99};
        // Colours the second occupied cell; the remainder keeps the colour from 0 to 7, clear of
        // the -1 that means the normal look.
        m.SetCellColour(10 + k, k % 8);
        m.List_ChoosePieces = {k, -1, 30, k + 1};
        m.stepBomb = k;
        m.bombDetails = {{k, 5}, {k + 50, 9}};
        // Two steps stay below the history limit of four, so neither is dropped, and they differ
        // in whether a line was cleared.
        m.AddDataPlacePiece(Step({1, 2, 3}, {k, k + 1}, {k, -1, 4}, true));
        m.AddDataPlacePiece(Step({}, {7}, {-1, -1, k}, false));
    }
    // Must come last: Load() trusts the wrapped copy, so without this the values set above would
    // be lost on reading back.
    d.Save();
    return d;
}

TEST(SavedRecords, StepRecordIsWrittenByteForByte) {
    DataPlacePiece step = Step({}, {45, 46, 47}, {12, -1, 3}, false);
    // Fills dataPieces and the two datablocks texts from the lists. The other text fields stay
    // empty, as the expected record shows.
    step.Save();
    EXPECT_EQ(ToJson(step), kStepRecord);

    DataPlacePiece read;
    std::string error;
    ASSERT_TRUE(ParseDataPlacePiece(kStepRecord, read, error)) << error;
    EXPECT_EQ(read, step);
}

TEST(SavedRecords, FirstLaunchBuildsOneFreshRecordPerMode) {
    DataInGame d;
    // Having nothing stored counts as success, not as an unreadable copy.
    ASSERT_TRUE(d.Load());
    ASSERT_EQ(d.dataGameModes.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const DataMode& m = d.dataGameModes[i];
        EXPECT_EQ(m.dataGameMode, static_cast<DataGameMode>(i));
        EXPECT_EQ(m.currentScore, 0);
        EXPECT_TRUE(m.blocksModeIndex.empty());
        EXPECT_EQ(m.List_ChoosePieces, (std::array<int, 4>{-1, -1, -1, -1}));
        // An empty history is still wrapped as a list, not left as an empty string.
        EXPECT_EQ(m.jsonPlacePieces, R"({"private_ad":[]})");
    }
    // The copy that is read back holds the same seven records.
    DataInGame again;
    // Only the text is carried over, so the records compared below can come from nowhere else.
    again.jsonGameMode = d.jsonGameMode;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.dataGameModes, d.dataGameModes);
    // Comparing addresses shows that the lookup returns the stored element itself, so changes made
    // through the pointer land in the container.
    EXPECT_EQ(d.FindDataMode(DataGameMode::TIME_10X10), &d.dataGameModes[3]);
}

TEST(SavedRecords, WrittenContainerReadsBackEveryField) {
    const DataInGame written = Played();
    DataInGame read;
    std::string error;
    ASSERT_TRUE(ParseDataInGame(ToJson(written), read, error)) << error;
    EXPECT_EQ(read, written);
    // Parsing has already filled the structured list; loading then replaces it from the wrapped
    // copy. Both routes must give the same records, and the text written again must not drift.
    ASSERT_TRUE(read.Load(&error)) << error;
    EXPECT_EQ(read.dataGameModes, written.dataGameModes);
    EXPECT_EQ(ToJson(read), ToJson(written));
}

TEST(SavedRecords, TheWrappedCopyIsWhatLoads) {
    DataInGame stored = Played();
    // Taken before the structured list is altered, to prove later that loading leaves the text as
    // it was.
    const std::string copy = stored.jsonGameMode;
    // The structured list says something else; only the copy counts.
    stored.dataGameModes.resize(2);
    stored.dataGameModes[0].currentScore = -1;
    DataInGame read;
    std::string error;
    ASSERT_TRUE(ParseDataInGame(ToJson(stored), read, error)) << error;
    ASSERT_TRUE(read.Load(&error)) << error;
    // Played() builds the same values on each call, so a new one serves as the expected result.
    EXPECT_EQ(read.dataGameModes, Played().dataGameModes);
    EXPECT_EQ(read.jsonGameMode, copy);
}

TEST(SavedRecords, ShorterCopyYieldsFewerRecords) {
    DataInGame d;
    // The single record is for mode 3 but sits at index 0, so the lookup has to go by the
    // dataGameMode field and not by position.
    d.jsonGameMode = R"({"private_ad":[{"dataGameMode":3,"currentScore":12}]})";
    ASSERT_TRUE(d.Load());
    ASSERT_EQ(d.dataGameModes.size(), 1u);
    EXPECT_EQ(d.FindDataMode(DataGameMode::TIME_10X10)->currentScore, 12);
    // Modes absent from a readable copy are not filled in, so callers must expect a null result
    // even after a successful load.
    EXPECT_EQ(d.FindDataMode(DataGameMode::CLASSIC_8X8), nullptr);
}

TEST(SavedRecords, AnUnreadableCopyFallsBackAndSaysWhy) {
    struct Case {
        const char* name;
        std::vector<DataMode> structured;
        std::size_t expectedRecords;
    };
    const Case cases[] = {
        {"structured records kept", Played().dataGameModes, 7},
        {"fresh records when there are none", {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataInGame d;
        d.dataGameModes = c.structured;
        // Valid JSON with a field of the wrong type: the copy parses but cannot become a record.
        d.jsonGameMode = R"({"private_ad":[{"currentScore":"ten"}]})";
        std::string error;
        // False reports the failure, yet the container is left usable: it keeps the structured
        // records if it has any and otherwise makes the seven fresh ones.
        EXPECT_FALSE(d.Load(&error));
        // The path starts at the string field that holds the copy, then gives the index and field
        // inside it.
        EXPECT_EQ(error, "jsonGameMode[0].currentScore: expected an int");
        ASSERT_EQ(d.dataGameModes.size(), c.expectedRecords);
        if (!c.structured.empty()) {
            EXPECT_EQ(d.dataGameModes[0].currentScore, c.structured[0].currentScore);
        }
        // The copy is whole again, so the next save writes something that loads.
        DataInGame again;
        again.jsonGameMode = d.jsonGameMode;
        EXPECT_TRUE(again.Load());
    }
}

TEST(SavedRecords, HistoryKeepsTheLastFourSteps) {
    DataMode m;
    // The fifth step pushes out the first, leaving 2, 3, 4, 5 from oldest to newest; that is why
    // index i holds i + 2.
    for (int i = 1; i <= 5; ++i) m.AddDataPlacePiece(Step({}, {i}, {i, i, i}, false));
    ASSERT_EQ(m.dataPlacePieces.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.dataPlacePieces[i].blocksHideIndex, std::vector<int>{i + 2});
}

TEST(SavedRecords, ClearDataKeepsScoresTrayAndBombs) {
    DataMode m = Played().dataGameModes[3];
    // A full copy, because ClearData works in place and the kept fields must be compared with
    // their earlier values.
    const DataMode before = m;
    m.ClearData();
    EXPECT_TRUE(m.dataPlacePieces.empty());
    EXPECT_TRUE(m.blocksModeIndex.empty());
    EXPECT_EQ(m.currentScore, before.currentScore);
    EXPECT_EQ(m.bestScore, before.bestScore);
    EXPECT_EQ(m.List_ChoosePieces, before.List_ChoosePieces);
    EXPECT_EQ(m.bombDetails, before.bombDetails);
}

TEST(SavedRecords, SaveDataModeRefreshesThatRecordAndTheCopy) {
    DataInGame d;
    d.Load();
    // The pointer leads into the container's own list, so the edits below change the record that
    // SaveDataMode then writes.
    DataMode* time = d.FindDataMode(DataGameMode::TIME_10X10);
    ASSERT_NE(time, nullptr);
    time->AddDataPlacePiece(Step({}, {45, 46, 47}, {12, -1, 3}, false));
    time->currentScore = 3;
    d.SaveDataMode(*time);
    // Saving the record also refreshes the wrapped texts of its steps; Step() had left this one
    // unset.
    EXPECT_EQ(time->dataPlacePieces[0].dataPieces, R"({"private_ad":[12,-1,3]})");
    // The history wraps the step's complete text, its own wrapped lists included, so those inner
    // quotes are escaped again when the record itself is wrapped.
    EXPECT_EQ(time->jsonPlacePieces, std::string(R"({"private_ad":[)") + kStepRecord + "]}");
    DataInGame read;
    read.jsonGameMode = d.jsonGameMode;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.FindDataMode(DataGameMode::TIME_10X10)->currentScore, 3);
}

TEST(SavedRecords, NestedCopiesLoadIntoTheirRecords) {
    DataMode m = Played().dataGameModes[2];
    const auto history = m.dataPlacePieces;
    // Emptying the structured history leaves jsonPlacePieces as the only source from which Load()
    // can restore it.
    m.dataPlacePieces.clear();
    ASSERT_TRUE(m.Load());
    EXPECT_EQ(m.dataPlacePieces, history);

    DataPlacePiece step = history[0];
    // Overwrites the tray so that an equal result proves it came back from dataPieces.
    step.pieces = {0, 0, 0};
    ASSERT_TRUE(step.Load());
    EXPECT_EQ(step.pieces, history[0].pieces);

    // Well-formed text of the wrong length. The load fails, and the tray keeps the values from the
    // previous successful load.
    step.dataPieces = R"({"private_ad":[1,2]})";
    std::string error;
    EXPECT_FALSE(step.Load(&error));
    EXPECT_EQ(error, "dataPieces: expected a list of 3 ints");
    EXPECT_EQ(step.pieces, history[0].pieces);
}

// Saves made before blocks had colours have no colour list: they read, every cell has the normal look, and
// written back they give the very same text; a colour set later travels with the record.
TEST(SavedRecords, ARecordWithoutBlockColoursReadsWithTheNormalLookAndKeepsItsText) {
    DataMode fresh;
    fresh.blocksModeIndex = {3, 4};
    const std::string before = ToJson(fresh);
    // The colour key is left out entirely while no cell has a colour, which is what keeps the text
    // of older saves unchanged.
    ASSERT_EQ(before.find("blocksModeColour"), std::string::npos);
    DataMode m;
    std::string error;
    ASSERT_TRUE(ParseDataMode(before, m, error)) << error;
    EXPECT_EQ(ToJson(m), before);
    // Includes cells just outside the largest board, -1 and 100: reading them is allowed and gives
    // the normal look.
    for (int cell : {-1, 0, 3, 4, 99, 100}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(m.CellColour(cell), -1);
    }
    m.SetCellColour(4, 6);
    m.SetCellColour(100, 2);  // no board has a cell 100: ignored
    m.SetCellColour(-3, 2);
    DataMode read;
    ASSERT_TRUE(ParseDataMode(ToJson(m), read, error)) << error;
    EXPECT_EQ(read.CellColour(4), 6);
    EXPECT_EQ(read.CellColour(3), -1);
    EXPECT_EQ(read.CellColour(100), -1);
    // The list grows only as far as the highest coloured cell: colouring cell 4 needs indexes 0 to
    // 4. The ignored calls for 100 and -3 must not stretch it.
    EXPECT_EQ(read.blocksModeColour.size(), 5u);
    // Colours belong to the blocks on the board, so clearing the board clears them too; a leftover
    // would tint the next block placed on that cell.
    read.ClearData();
    EXPECT_EQ(read.CellColour(4), -1);
}

TEST(SavedRecords, MissingKeysTakeTheFieldDefaults) {
    DataMode m;
    std::string error;
    // Unknown keys are skipped, not treated as errors.
    ASSERT_TRUE(ParseDataMode(R"({"bestScore":40,"unknown":[1]})", m, error)) << error;
    EXPECT_EQ(m.bestScore, 40);
    EXPECT_EQ(m.currentScore, 0);
    EXPECT_EQ(m.List_ChoosePieces, (std::array<int, 4>{-1, -1, -1, -1}));
    DataPlacePiece p;
    ASSERT_TRUE(ParseDataPlacePiece("{}", p, error)) << error;
    // A step's tray defaults to 0, 0, 0, unlike the record's tray above, whose default is -1 in
    // each slot.
    EXPECT_EQ(p.pieces, (std::array<int, 3>{0, 0, 0}));
    // Any JSON number spelling of a whole number is an int.
    ASSERT_TRUE(ParseDataMode(R"({"currentScore":7.0,"bestScore":1e2})", m, error)) << error;
    EXPECT_EQ(m.currentScore, 7);
    EXPECT_EQ(m.bestScore, 100);
}

TEST(SavedRecords, SettingsRoundTrip) {
    GameSetting s = GameSetting::FirstLaunch();
    EXPECT_EQ(ToJson(s),
              R"({"muteMusic":false,"muteSound":false,"machineShock":true,"tutorialClassic":true,)"
              R"("tutorialHexa":true,"fillTimer":0.0})");
    s.muteSound = true;
    s.fillTimer = 0.1f;
    // As a double, 0.1f is 0.10000000149..., so widening before writing would print the extra
    // digits. The closing brace in the pattern makes sure none follow.
    EXPECT_NE(ToJson(s).find(R"("fillTimer":0.1})"), std::string::npos) << ToJson(s);
    GameSetting read;
    std::string error;
    ASSERT_TRUE(ParseGameSetting(ToJson(s), read, error)) << error;
    EXPECT_EQ(read, s);
    // JSON has no NaN: an impossible fill is written as empty, never as something unreadable.
    s.fillTimer = std::nanf("");
    ASSERT_TRUE(ParseGameSetting(ToJson(s), read, error)) << error;
    EXPECT_EQ(read.fillTimer, 0.0f);
}

// Bytes of every value, with brackets and quotes among them.
std::string Garbage(std::size_t size) {
    std::string text(size, '\0');
    std::uint32_t x = 12345;
    // A fixed start value gives the same bytes on every run. Unsigned overflow wraps by
    // definition, and the top byte is taken because the low bits of such a generator repeat after
    // short cycles.
    for (char& c : text) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    // An opening brace gets the parser past the first byte and into the garbage. It also means
    // size must be at least 1.
    text[0] = '{';
    return text;
}

TEST(SavedRecords, BadTextIsRefusedWithAReasonAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string valid = ToJson(Played());
    // The 6 MiB text is stopped by the size limit, whereas the 3 MiB one is under it and reaches
    // the parser. The 100000 brackets are balanced, so only their depth is at fault. In the last
    // case \xc3 opens a two-byte UTF-8 sequence, but \x28 is not a continuation byte.
    const Case cases[] = {
        {"not JSON", "definitely not json", "invalid JSON"},
        {"empty", "", "invalid JSON"},
        {"truncated", valid.substr(0, valid.size() / 2), "invalid JSON"},
        {"a list, not an object", "[1,2,3]", "the record: expected an object"},
        {"modes not a list", R"({"dataGameModes":{}})", "dataGameModes: expected a list"},
        {"score as text", R"({"dataGameModes":[{"currentScore":"12"}]})",
         "dataGameModes[0].currentScore: expected an int"},
        {"fractional cell", R"({"dataGameModes":[{"blocksModeIndex":[1,2.5]}]})",
         "dataGameModes[0].blocksModeIndex[1]: expected an int"},
        {"short tray", R"({"dataGameModes":[{"List_ChoosePieces":[1,2,3]}]})",
         "dataGameModes[0].List_ChoosePieces: expected a list of 4 ints"},
        {"step not an object", R"({"dataGameModes":[{"dataPlacePieces":[7]}]})",
         "dataGameModes[0].dataPlacePieces[0]: expected an object"},
        {"flag as number", R"({"dataGameModes":[{"dataPlacePieces":[{"DestroyLine":1}]}]})",
         "dataGameModes[0].dataPlacePieces[0].DestroyLine: expected true or false"},
        {"bomb index null", R"({"dataGameModes":[{"bombDetails":[{"bombIndex":null}]}]})",
         "dataGameModes[0].bombDetails[0].bombIndex: expected an int"},
        {"copy not a string", R"({"jsonGameMode":[]})", "jsonGameMode: expected a string"},
        {"megabytes of garbage", std::string(6 * 1024 * 1024, '\x9c'), "larger than the limit"},
        {"garbage under the size limit", Garbage(3 * 1024 * 1024), "JSON"},  // bad syntax or too deep
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nesting"},
        {"bad UTF-8 in a string", "{\"jsonGameMode\":\"\xc3\x28\"}", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a full container lets a partial write show up: a parse that stored some
        // fields before failing would break the final comparison.
        DataInGame out = Played();
        const DataInGame before = out;
        std::string error;
        EXPECT_FALSE(ParseDataInGame(c.text, out, error));
        // Looks for the reason anywhere in the message, so the parser may add detail around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(out, before);
    }
}

// A score out of its range (an edited or damaged store) costs that score, never the saved game: it reads
// as the nearest score the game keeps, with one log line, and every other field of every record stays.
TEST(SavedRecords, AScoreOutOfItsRangeIsHeldToItAndTheRestOfTheSavedGameIsKept) {
    struct Case {
        const char* name;
        const char* field;
        // Kept as text because several of these numbers fit no int. 4294967296 is 2^32, which
        // would turn into 0 if cut to 32 bits, whereas the reader must give the cap.
        std::string number;
        int reads;
    } cases[] = {
        {"past an int", "currentScore", "4294967296", kCounterMax},
        {"at INT_MAX", "bestScore", "2147483647", kCounterMax},
        {"far past an int, spelled as a decimal", "bestScore", "1e20", kCounterMax},
        {"negative", "currentScore", "-40", 0},
        {"far below an int", "currentScore", "-9223372036854775808", 0},
        {"at the cap", "bestScore", "2000000000", kCounterMax},
    };
    const DataInGame played = Played();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The TIME_10X10 record of the wrapped copy, which is what is read back, with the field replaced.
        DataMode record = played.dataGameModes[3];
        std::string text = ToJson(record);
        const std::string key = std::string("\"") + c.field + "\":";
        // Finds where the value starts, just after the colon; the replacement then runs up to the
        // next comma. A current score of 103 thus becomes -40 with the rest of the text untouched.
        // This depends on the field not being the last one in the record.
        const std::size_t at = text.find(key) + key.size();
        text.replace(at, text.find(',', at) - at, c.number);
        DataInGame loaded = played;
        // Mode 0 goes in unchanged as a control, so the altered mode 3 record ends up at index 1.
        loaded.jsonGameMode = R"({"private_ad":[)" + ToJson(played.dataGameModes[0]) + "," + text + "]}";
        // Has to exist before Load() to catch the line logged there.
        eng::LogCapture log;
        std::string error;
        ASSERT_TRUE(loaded.Load(&error)) << error;
        ASSERT_EQ(loaded.dataGameModes.size(), 2u);
        const DataMode& m = loaded.dataGameModes[1];
        EXPECT_EQ(std::string(c.field) == "currentScore" ? m.currentScore : m.bestScore, c.reads);
        // The cap itself is within range and reads without a log line; each other case is held to
        // a limit and logs once.
        EXPECT_EQ(log.Count("[SavedGame] The saved " + std::string(c.field) + " of mode 3"), c.number == "2000000000" ? 0 : 1);
        // Everything else as it was stored.
        DataMode expected = record;
        (std::string(c.field) == "currentScore" ? expected.currentScore : expected.bestScore) = c.reads;
        EXPECT_EQ(m, expected);
        EXPECT_EQ(loaded.dataGameModes[0], played.dataGameModes[0]);
    }
}

TEST(SavedRecords, AnUndoHistoryLongerThanAGameKeepsIsCutToItsNewestSteps) {
    DataInGame played = Played();
    std::vector<DataPlacePiece> steps;
    // Seven steps marked with cells 0 to 6, so the survivors can be told by their cell.
    for (int i = 0; i < 7; ++i) steps.push_back(Step({}, {i}, {i, -1, -1}, false));
    DataMode& record = played.dataGameModes[3];
    record.dataPlacePieces = steps;  // written as another writer might, past the cut AddDataPlacePiece makes
    // Save() writes all seven steps; the cut to four happens in Load(), as the logged count of 7
    // shows.
    played.Save();
    DataInGame loaded;
    loaded.jsonGameMode = played.jsonGameMode;
    eng::LogCapture log;
    ASSERT_TRUE(loaded.Load());
    const std::vector<DataPlacePiece>& kept = loaded.dataGameModes[3].dataPlacePieces;
    ASSERT_EQ(kept.size(), DataMode::kMaxHistory);
    EXPECT_EQ(kept.front().blocksHideIndex, std::vector<int>{3}) << "the oldest three go";
    EXPECT_EQ(kept.back().blocksHideIndex, std::vector<int>{6});
    EXPECT_EQ(log.Count("[SavedGame] The saved undo history of mode 3 holds 7 steps"), 1);
    EXPECT_EQ(loaded.dataGameModes[2].dataPlacePieces.size(), 2u) << "the other records are as they were";
}

TEST(SavedRecords, BadSettingsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"muteMusic":"yes"})", "muteMusic: expected true or false"},
        {R"({"fillTimer":"0.5"})", "fillTimer: expected a number"},
        {R"({"muteMusic":true)", "invalid JSON"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        GameSetting s = GameSetting::FirstLaunch();
        std::string error;
        EXPECT_FALSE(ParseGameSetting(text, s, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // A refused text leaves the settings as they were before the call, not half read.
        EXPECT_EQ(s, GameSetting::FirstLaunch());
    }
}

// A fill out of its range costs the fill, never the other settings (the sound, the tutorial done).
TEST(SavedRecords, AFillOutOfItsRangeIsHeldToItAndTheOtherSettingsAreKept) {
    struct Case {
        const char* fill;
        // The fill is held between 0 and 2. 1e300 is a valid double but far beyond what a float
        // can hold, so it tests more than 7.5 does.
        float reads;
    } cases[] = {{"1e300", 2.f}, {"-1e300", 0.f}, {"7.5", 2.f}, {"-0.25", 0.f}, {"1.5", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        GameSetting s;
        std::string error;
        eng::LogCapture log;
        ASSERT_TRUE(ParseGameSetting(std::string(R"({"muteMusic":true,"tutorialClassic":false,"fillTimer":)") + c.fill + "}", s, error)) << error;
        // Exact comparison works because 0, 1.5 and 2 have exact float values.
        EXPECT_EQ(s.fillTimer, c.reads);
        EXPECT_TRUE(s.muteMusic);
        EXPECT_FALSE(s.tutorialClassic);
        // Only 1.5 lies within the range, so it is the one case that must not log.
        EXPECT_EQ(log.Count("[SavedGame] The saved fill of the score bar"), c.reads == 1.5f ? 0 : 1);
    }
}
}  // namespace
