// The floors of an idle window, for the idle benchmark: an SDL program with the game's window and
// renderer that shows one frame and then either reads its events sixty times a second and sleeps between
// (--poll: what a loop that ticks and draws nothing new costs at least) or sleeps in SDL's wait for an
// event (--wait: what a loop that waits costs). With --present HZ it polls the same way and presents HZ
// frames a second, each a copy of a kept frame the window's size onto the window (what the game does for a
// frame that changed, before drawing anything in it): the floor of a screen that changes that often, such as
// the loading screen's bar. It runs until it is closed or killed.
#include "game_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    const bool poll = argc > 1 && std::strcmp(argv[1], "--poll") == 0;
    const bool wait = argc > 1 && std::strcmp(argv[1], "--wait") == 0;
    const bool present = argc > 2 && std::strcmp(argv[1], "--present") == 0;
    const double hz = present ? std::atof(argv[2]) : 0;
    if ((!poll && !wait && !present) || (present && !(hz > 0 && hz <= 240))) {
        std::fprintf(stderr, "usage: %s --poll|--wait|--present HZ (0 < HZ <= 240)\n", argv[0]);
        return 2;
    }
    SDL_Window* window = nullptr;
    // Presenting, the cost is per pixel shown: the window has the game's desktop shape (1080x1700), as the
    // game's loading screen is measured in it.
    SDL_Renderer* renderer = present ? OpenGameShapedWindow("idle", window, 1080, 1700) : OpenGameShapedWindow("idle", window);
    if (!renderer) return 1;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Texture* kept = present ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    if (present && !kept) {
        std::fprintf(stderr, "texture: %s\n", SDL_GetError());
        return 1;
    }
    if (kept) {
        SDL_SetRenderTarget(renderer, kept);
        SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event e;
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(present ? 1.0 / hz : 1.0));
    auto nextPresent = clock::now() + period;
    for (bool quit = false; !quit;) {
        if (wait) {
            if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) quit = true;
            continue;
        }
        const auto next = clock::now() + std::chrono::microseconds(16'000);
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        if (kept && clock::now() >= nextPresent) {
            SDL_RenderCopy(renderer, kept, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            nextPresent += period;
        }
        std::this_thread::sleep_until(next);
    }
    if (kept) SDL_DestroyTexture(kept);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
