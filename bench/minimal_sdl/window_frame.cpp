// The least an SDL program does to show one frame in a window: start SDL's video, open a window of the
// game's shape, make a renderer the way the game does, clear, present, read the window's events, and quit.
// The launch benchmark times the game's first frame in a window against this: a launcher that sets
// CORAL_LAUNCHED_AT (wall-clock microseconds at its start) is told when the frame was shown, as the game's
// launch times tell it ("first frame shown at <ms> ms").
#include "game_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenGameShapedWindow("first frame", window);
    if (!renderer) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* at = std::getenv("CORAL_LAUNCHED_AT")) {
        const long long now = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::printf("first frame shown at %.1f ms\n", (now - std::atoll(at)) / 1000.0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
