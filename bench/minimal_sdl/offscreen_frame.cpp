// The least an SDL program does to draw one frame offscreen: start SDL, make a 1080x2340 surface and a
// software renderer on it, clear it and fill one rectangle, present, and quit. The launch benchmark times
// the game's headless launch against this.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 2340, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect board{40, 500, 1000, 1000};
    SDL_SetRenderDrawColor(renderer, 60, 120, 220, 255);
    SDL_RenderFillRect(renderer, &board);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
