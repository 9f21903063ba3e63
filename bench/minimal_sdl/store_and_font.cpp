// The least a program does with what the game runs on, for the memory benchmark: SDL started (without
// video), an SQLite store opened in a folder of its own with one table written in a transaction, and one
// font found by fontconfig and opened with SDL_ttf at the game's label size. Its peak resident memory is
// what any program built on these costs before it holds anything of a game.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER (the store is made in it)\n", argv[0]);
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    sqlite3* db = nullptr;
    const std::string path = std::string(argv[1]) + "/store.db";
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN; CREATE TABLE IF NOT EXISTS kv (k TEXT PRIMARY KEY, v BLOB);"
                         "INSERT OR REPLACE INTO kv VALUES ('key', 'value'); COMMIT;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", db ? sqlite3_errmsg(db) : "cannot open");
        return 1;
    }
    if (!FcInit()) {
        std::fprintf(stderr, "fontconfig could not start\n");
        return 1;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    TTF_Font* font = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) font = TTF_OpenFont(reinterpret_cast<const char*>(file), 40);
    if (!font) {
        std::fprintf(stderr, "no font: %s\n", TTF_GetError());
        return 1;
    }
    TTF_CloseFont(font);
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    sqlite3_close(db);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
