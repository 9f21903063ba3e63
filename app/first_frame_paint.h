#pragma once
// Before a window's first frame: the pictures it is about to draw for the first time are painted side by
// side on worker threads, so the first frame waits for the slowest of them rather than for all in turn.
void PaintWhatTheNextFrameShows();
