#include "platform/sdl/sdl_library.h"

#include <SDL.h>

namespace eng::sdl {

LazyLibrary::LazyLibrary(const char* file, const char* purpose) : file_(file), purpose_(purpose) {}

void* LazyLibrary::Find(const char* name) {
    if (!tried_) {
        tried_ = true;
        handle_ = SDL_LoadObject(file_.c_str());
        if (!handle_) error_ = file_ + " cannot be loaded (" + SDL_GetError() + "): " + purpose_;
    }
    if (!handle_) return nullptr;
    void* function = SDL_LoadFunction(handle_, name);
    if (!function) error_ = file_ + " has no " + name + ": " + purpose_;
    return function;
}

}  // namespace eng::sdl
