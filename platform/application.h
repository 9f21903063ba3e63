#pragma once
// The application as a whole: the game asks to end, and the front end's loop stops after the frame.
namespace eng::Application {
// Asks the run to end once the current frame is over; the store is checkpointed first, so everything
// written so far is in its file when the process goes.
void Quit();
bool QuitRequested();
// Forgets a request (a new run in the same process, as tests do).
void Reset();
}  // namespace eng::Application
