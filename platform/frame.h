#pragma once
// One frame of the game, in the order every front end and every test follows: the local clock advances,
// posted messages run, the pointer goes to the interface, then the scene's Start, fixed steps, Update,
// routines and named calls, tweens, LateUpdate, the interface layout, end-of-frame routines and deletions.
namespace eng {
void RunFrame(float dtSeconds);
}
