#pragma once
// Picking up tray pieces is held off while a popup is open or the wait overlay shows, and allowed again
// when the last of them goes away.
namespace PieceInput {
void Block();
// Allows piece input unless a popup is still open or the wait overlay still shows.
void AllowWhenNothingOpen();
}  // namespace PieceInput
