#pragma once
// A library of the desktop front end that is opened only when a run first needs it: the mixer when sound
// starts. A run without sound (every headless run) never loads it, nor the dozens of decoders and sound
// servers it pulls in.
#include <string>

namespace eng::sdl {

class LazyLibrary {
public:
    // `file` is the library's run-time name (its soname), `purpose` what the game loses without it, for
    // the log line.
    // Once opened it stays loaded for the rest of the run.
    LazyLibrary(const char* file, const char* purpose);
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Sets `function` to the library's function `name`: false when the library or the function is missing,
    // and Error() says which. It writes no log line, so it may run on a worker thread.
    template <class F>
    bool Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Find(name));
        return function != nullptr;
    }

    // Why the last Bind failed, and what the game loses; empty while nothing failed.
    const std::string& Error() const { return error_; }

private:
    void* Find(const char* name);
    std::string file_, purpose_, error_;
    [[maybe_unused]] void* handle_ = nullptr;  // a page links its libraries and loads none
    [[maybe_unused]] bool tried_ = false;
};

}  // namespace eng::sdl
