#pragma once
// Who runs the frames. On the desktop and the phone the game's own loop does, and returns when the run is
// over; a browser page must give control back to the browser between frames, so there the loop is the
// browser's frame callback and this returns at once, before the first frame.
#include <functional>

namespace eng {

// Runs `frame` until it returns false, then `finished`, whose result is the run's exit status. Returns that
// status when the loop ran here, 0 when the browser runs it (the page hears the status at the end).
int RunMainLoop(std::function<bool()> frame, std::function<int()> finished);

}  // namespace eng
