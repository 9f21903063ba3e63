#pragma once
// The window the reference programs open: SDL's video started, a window of the game's portrait shape at the
// share of the display's height the game takes, and a renderer made the way the game makes it (vsync and
// render targets, software when no accelerated one comes). None (with a line on stderr) when any step fails.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

// The phone's shape unless another is given (the desktop window's 1080x1700, app/game_app.h).
inline SDL_Renderer* OpenGameShapedWindow(const char* title, SDL_Window*& window, int shapeW = 1080, int shapeH = 2340) {
    window = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Rect usable{0, 0, shapeW, shapeH};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fit = std::min(usable.h * 0.9f / shapeH, usable.w * 0.9f / shapeW);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(shapeW * fit),
                              static_cast<int>(shapeH * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
    return renderer;
}
