#pragma once
// Builds the one scene: every manager, the boards, the tray, the screens, the popups and the HUD.
void BuildScene();
// The window lost or regained focus (or was minimised): the game pauses as for the host's pause.
void OnFocusChanged(bool focused);
