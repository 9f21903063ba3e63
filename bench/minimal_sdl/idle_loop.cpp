// The two floors of an idle window, for the idle benchmark: an SDL program with the game's window and
// renderer that shows one frame and then either reads its events sixty times a second and sleeps between
// (--poll: what a loop that ticks and draws nothing new costs at least) or sleeps in SDL's wait for an
// event (--wait: what a loop that waits costs). It runs until it is closed or killed.
#include "game_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    const bool poll = argc > 1 && std::strcmp(argv[1], "--poll") == 0;
    const bool wait = argc > 1 && std::strcmp(argv[1], "--wait") == 0;
    if (!poll && !wait) {
        std::fprintf(stderr, "usage: %s --poll|--wait\n", argv[0]);
        return 2;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenGameShapedWindow("idle", window);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Event e;
    for (bool quit = false; !quit;) {
        if (wait) {
            if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) quit = true;
            continue;
        }
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16'000);
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
