#pragma once
// One frame of the game, in the order every front end and every test follows: the local clock advances,
// posted messages run, the pointer goes to the interface, then the scene's Start, fixed steps, Update,
// routines and named calls, tweens, LateUpdate, the interface layout, end-of-frame routines and deletions.
namespace eng {
void RunFrame(float dtSeconds);

// Real seconds until the scene next has timed work of its own: 0 when the next frame has some whatever the
// time (a posted call, a component to start, a running tween, a routine waiting for a frame, the frame's end
// or a condition); the soonest timed routine, named call or delayed destruction otherwise; infinity when
// nothing waits (or all that waits runs on game time and the game is paused). A window whose last frames
// drew nothing new may wait this long, or for input, before the next frame, which then changes the same.
double SecondsUntilSceneWork();
}
