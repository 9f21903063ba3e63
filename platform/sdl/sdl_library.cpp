#include "platform/sdl/sdl_library.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <SDL_mixer.h>

#include <cstring>
#endif

namespace eng::sdl {

LazyLibrary::LazyLibrary(const char* file, const char* purpose) : file_(file), purpose_(purpose) {}

#ifdef __EMSCRIPTEN__
// A page loads no libraries at run time: the mixer is linked into it, and its functions are found here by
// the names the desktop looks up. The image library is not in the page (its pictures are the browser's).
void* LazyLibrary::Find(const char* name) {
    struct Linked {
        const char* name;
        void* function;
    };
    static const Linked kLinked[] = {
        {"Mix_OpenAudio", reinterpret_cast<void*>(&Mix_OpenAudio)},
        {"Mix_QuerySpec", reinterpret_cast<void*>(&Mix_QuerySpec)},
        {"Mix_CloseAudio", reinterpret_cast<void*>(&Mix_CloseAudio)},
        {"Mix_AllocateChannels", reinterpret_cast<void*>(&Mix_AllocateChannels)},
        {"Mix_QuickLoad_RAW", reinterpret_cast<void*>(&Mix_QuickLoad_RAW)},
        {"Mix_FreeChunk", reinterpret_cast<void*>(&Mix_FreeChunk)},
        {"Mix_PlayChannel", reinterpret_cast<void*>(&Mix_PlayChannel)},
        {"Mix_HaltChannel", reinterpret_cast<void*>(&Mix_HaltChannel)},
        {"Mix_Volume", reinterpret_cast<void*>(&Mix_Volume)},
        {"Mix_Playing", reinterpret_cast<void*>(&Mix_Playing)},
        {"Mix_Pause", reinterpret_cast<void*>(&Mix_Pause)},
        {"Mix_Resume", reinterpret_cast<void*>(&Mix_Resume)},
    };
    for (const Linked& l : kLinked)
        if (std::strcmp(l.name, name) == 0) return l.function;
    error_ = file_ + " is not part of the page (no " + name + "): " + purpose_;
    return nullptr;
}
#else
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
#endif

}  // namespace eng::sdl
