#pragma once
#include <string>

// The state of the running game as one JSON object: score, best, gold, steps, filled (sorted cell indices),
// tray (three ids, -1 empty), hold, gameOver, placements (this run) and screen: the screen's width and height,
// slots (each tray piece's pixel position, null when empty), cells (each board cell's centre) and liftPx (how
// far above the pointer a dragged piece rides); money (the balance and the reward popup's amounts as shown);
// dialogs (the ids of the open popups, then "payoutMethod" and "payoutAccount" for those views when they
// show); flying (the coins and banknotes on their way to the counters) and accountTip (the payout-account
// form's error line).
std::string DumpStateJson(int placements);
