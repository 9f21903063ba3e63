// The saved game as the game reads it at launch: ParseDataInGame, then Load(). Whatever the stored text, the
// game ends up with records it can write, and what it writes reads back to the same records.
#include "fuzz_check.h"
#include "save/saved_json.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    DataInGame game;
    std::string error;
    if (!ParseDataInGame(text, game, error)) {
        FUZZ_REQUIRE(!error.empty());
        FUZZ_REQUIRE(game == DataInGame{});
        return 0;
    }
    game.Load(&error);
    game.Save();
    const std::string written = ToJson(game);
    // The text writer must give exactly the compact form of the tree: the form stored games have.
    const auto tree = eng::ParseJson(written, nullptr, {.maxBytes = written.size(), .maxDepth = 64});
    FUZZ_REQUIRE(tree.has_value());
    FUZZ_REQUIRE(eng::DumpJson(*tree) == written);
    // Our own writes stay far below the reader's size limit; a crafted text near it may grow past it.
    if (written.size() > 1024 * 1024) return 0;
    DataInGame reread;
    FUZZ_REQUIRE(ParseDataInGame(written, reread, error));
    FUZZ_REQUIRE(reread.Load(&error));
    reread.Save();
    FUZZ_REQUIRE(reread == game);
    for (DataMode& mode : reread.dataGameModes) {
        DataMode copy = mode;
        FUZZ_REQUIRE(copy.Load(&error));
        for (DataPlacePiece& step : copy.dataPlacePieces) FUZZ_REQUIRE(step.Load(&error));
        FUZZ_REQUIRE(copy == mode);
    }
    return 0;
}
