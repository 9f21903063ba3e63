#pragma once
// The play raises what it wants shown or said (core/play_events.h); this links those events to the rooms
// that do it: the sounds, the block looks and templates, the effects, the popups, the tutorial, the money
// tables and the host's vibration. Linked once per program; linking again adds nothing.
void LinkPlayEvents();
