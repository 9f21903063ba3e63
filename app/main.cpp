/*
 * Passes the arguments, without the program name, to the parser, then prints its error and returns
 * 2, or runs the game.
 */
#include "app/command_line.h"
#include "app/game_app.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "coral: %s\n", parsed.error.c_str());
        return 2;
    }
    return RunGame(*parsed.options);
}
