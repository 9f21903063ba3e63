#pragma once
#include "app/command_line.h"

#include <string>

// Runs the game as the command line asks; returns the process exit status.
int RunGame(const CommandLine& options);

// Opens the player's store in the data folder, or a store in memory (with a log line) when it cannot.
void OpenPlayerStore(const std::string& dir);
