// The saved game is written by a direct text writer; what it stores must stay byte for byte the compact form
// of the JSON tree, the form stored games already have, in every nested copy and for any string a record
// may hold.
#include "platform/json.h"
#include "platform/utf8.h"
#include "save/saved_json.h"

#include <gtest/gtest.h>

namespace {

// The compact form of the tree the text parses to: equal to the text exactly when the text is in that form.
std::string TreeForm(const std::string& text) {
    auto tree = eng::ParseJson(text);
    return tree ? eng::DumpJson(*tree) : "<not JSON>";
}

TEST(JsonWriter, SavedGameIsStoredInTheTreesCompactFormWhateverItsStringsHold) {
    const std::string strings[] = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "\b\f\n\r\t and \x01\x1f\x7f",
        "ünïcødé 漢字 🙂 عربي",
        std::string("nul \0 inside", 12),
        "bad \xff byte",
        "cut \xe6\xbc sequence",
        "surrogate \xed\xa0\x80 and overlong \xc0\xaf",
    };
    for (const std::string& s : strings) {
        SCOPED_TRACE(s);
        DataInGame game;
        game.Load();
        DataMode& mode = game.dataGameModes[3];
        mode.blocksModeIndex = {0, 99, -2147483647 - 1, 2147483647};
        DataPlacePiece step;
        step.blocksHideIndex = {4, 5};
        step.dataPosition = s;
        step.dataPiecesShape = s + s;
        step.dataBombsIndex = s;
        mode.AddDataPlacePiece(step);
        game.SaveDataMode(mode);

        const std::string text = ToJson(game);
        EXPECT_EQ(text, TreeForm(text));
        EXPECT_EQ(game.jsonGameMode, TreeForm(game.jsonGameMode));
        EXPECT_EQ(mode.jsonPlacePieces, TreeForm(mode.jsonPlacePieces));
        EXPECT_EQ(ToJson(mode.dataPlacePieces[0]), TreeForm(ToJson(mode.dataPlacePieces[0])));

        DataInGame reread;
        std::string error;
        ASSERT_TRUE(ParseDataInGame(text, reread, error)) << error;
        ASSERT_TRUE(reread.Load(&error)) << error;
        const std::string& stored = reread.dataGameModes[3].dataPlacePieces[0].dataPosition;
        if (eng::Utf8::IsValid(s)) {
            EXPECT_EQ(stored, s);
        } else {
            EXPECT_NE(stored.find("\xef\xbf\xbd"), std::string::npos) << "bad bytes are stored as U+FFFD";
        }
    }
}

}  // namespace
