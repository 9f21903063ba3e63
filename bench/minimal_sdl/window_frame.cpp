// The least an SDL program does to show one frame in a window: start SDL's video, open a window of the
// game's shape, make a renderer the way the game does, clear, present, read the window's events, and quit.
// The launch benchmark times the game's first frame in a window against this: a launcher that sets
// CORAL_LAUNCHED_AT (wall-clock microseconds at its start) is told when the frame was shown, as the game's
// launch times tell it ("first frame shown at <ms> ms").
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // The game's portrait shape at the share of the display's height the game takes.
    SDL_Rect usable{0, 0, 1080, 2340};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fit = std::min(usable.h * 0.9f / 2340, usable.w * 0.9f / 1080);
    SDL_Window* window = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(1080 * fit),
                                          static_cast<int>(2340 * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return 1;
    }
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
