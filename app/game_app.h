#pragma once
#include "app/command_line.h"

#include <string>

// The shape of a desktop window opened without --size, sized to the display's height: the tablet's 3:4,
// one of the shapes the game is laid out for. A window is short of pixels beside a phone, so the tray is
// shown larger there (below), and it is this shape's width that leaves the larger tray room beside the
// board; a taller one would hold the tray's squares under 20 px on a 1080p display.
struct WindowShape {
    int width, height;
};
inline constexpr WindowShape kDesktopShape{1536, 2048};
// A desktop window shows the tray's smallest squares at least this many pixels wide where the display
// allows it: fewer are hard to tell apart and to pick up with a mouse. A phone's layout is kept as it is.
inline constexpr float kDesktopTraySquarePixels = 20.f;

// Runs the game as the command line asks; returns the process exit status.
int RunGame(const CommandLine& options);

// How the player's store was opened, which decides what the game tells the player about saving.
enum class StoreOpening {
    Saving,       // the store in the data folder, written as play goes on
    ReadOnly,     // the folder's store is read but cannot be written: nothing played is saved
    InMemory,     // no store could be opened: nothing is read or saved
    FolderInUse,  // another copy of the game holds the folder; this one must not play on it
    FolderNotLockable,  // the folder cannot be locked, so a second copy could not be kept out: no play
};
// Play takes the folder's lock for the process's life; Look only reads, and may read a folder another copy
// holds (the dumps of a stopped game).
enum class StoreUse { Play, Look };
// Opens the player's store in the data folder; logs why whenever the result is not Saving.
StoreOpening OpenPlayerStore(const std::string& dir, StoreUse use = StoreUse::Play);
// The one-line message of a copy refused the folder (another holds it, or it cannot be locked at all); ""
// when `opening` is no refusal.
std::string FolderRefusalMessage(StoreOpening opening, const std::string& dir);
