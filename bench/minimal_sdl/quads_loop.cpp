// The reference of the window's frame intervals: in the game's window, made the same way, it draws each
// frame as many textured quads as the game's frames show, each of their mean area, paced like the game's
// loop (the next frame 16 ms after the last began), and presents. It reports its intervals in the game's
// words, so that the two lines are read side by side.
//   sdl_quads_loop QUADS PIXELS_PER_FRAME SECONDS
#include "game_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s QUADS PIXELS_PER_FRAME SECONDS\n", argv[0]);
        return 2;
    }
    const int quads = std::max(1, std::atoi(argv[1]));
    const double pixels = std::max(1.0, std::atof(argv[2]));
    const double seconds = std::max(0.1, std::atof(argv[3]));
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = OpenGameShapedWindow("quads", window);
    if (!renderer) return 1;
    // A picture the size of a typical block, so the quads are scaled as the game's are.
    constexpr int kSide = 64;
    std::vector<Uint32> texels(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) texels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!texture || SDL_UpdateTexture(texture, nullptr, texels.data(), kSide * 4) != 0) {
        std::fprintf(stderr, "texture: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // The game counts its pixels in the same window's drawable pixels.
    const int side = std::max(1, static_cast<int>(std::sqrt(pixels / quads)));
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
    long long frames = 0, missed = 0, hitches = 0;
    double worst = 0;
    auto last = clock::now();
    bool any = false, quit = false;
    for (long long f = 0; !quit && clock::now() < end; ++f) {
        const auto begin = clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(renderer, 20, 60, 120, 255);
        SDL_RenderClear(renderer);
        for (int q = 0; q < quads; ++q) {
            const int x = static_cast<int>((q * 37 + f * 3) % std::max(1, w - side));
            const int y = static_cast<int>((q * 53 + f * 5) % std::max(1, h - side));
            const SDL_Rect dst{x, y, side, side};
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
        const auto now = clock::now();
        if (any) {
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            missed += ms > 17.5;
            hitches += ms > 33.0;
            worst = std::max(worst, ms);
        }
        any = true;
        last = now;
        ++frames;
        std::this_thread::sleep_until(begin + std::chrono::microseconds(16'000));
    }
    std::printf("frame intervals: %lld frames, %lld more than 17.5 ms apart, %lld more than 33 ms, worst %.1f ms; %d drawings of %.0f pixels a frame\n",
                frames, missed, hitches, worst, quads, pixels);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
