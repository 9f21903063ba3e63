#pragma once
// The page around the game: what the browser's build asks of the page's script (web/coral_page.js). No SDL here;
// the game's rooms reach these through the platform's own headers (main loop, host links, analytics).
#include <string>

namespace eng::web {

// Hands the data folder's changes to the browser's storage (IndexedDB) now; a flush asked while one is
// under way runs again when that one ends, so the last state always reaches it.
void FlushStorage();
// Tells the page the first frame is drawn (it takes the loading bar away and marks the time).
void ReportFirstFrame();
// Tells the page how long a frame's work took, in milliseconds (for the page's measurements).
void ReportFrameTime(double ms);
// Tells the page the run ended with `status` (the page shows the end instead of a frozen picture).
void ReportExit(int status);

}  // namespace eng::web
