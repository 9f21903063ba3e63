#pragma once
// What the browser's build of the game does differently, in one place. The page runs on one thread (a
// threaded page needs cross-origin isolation, which adverts and most hosts refuse) with the browser's frame
// callback as its loop: work the desktop hands to a worker runs inline there, and nothing sleeps to pace
// frames. Code that cares asks these constants instead of testing the platform itself.
#include <charconv>
#include <cstring>
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

// The browser's compiler ships the coroutine library of C++20 under its draft's name only.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

// A variable that must be ready before any code runs is declared CORAL_CONSTINIT: the compiler then proves
// it is initialised at compile time. The browser's library has no compile-time std::vector, so there the
// proof is left out; such variables are only written to once the game runs, after every static initialiser.
#ifdef __EMSCRIPTEN__
#define CORAL_CONSTINIT
#else
#define CORAL_CONSTINIT constinit
#endif

namespace eng {

enum class Workers { Threads, Inline };
enum class FramePacing { ByTheGame, ByTheBrowser };
// Whether two connections of one process can share the files' memory map (SQLite's log index needs it).
enum class SharedFileMemory { Available, Missing };

#ifdef __EMSCRIPTEN__
inline constexpr Workers kWorkers = Workers::Inline;
inline constexpr FramePacing kFramePacing = FramePacing::ByTheBrowser;
inline constexpr SharedFileMemory kSharedFileMemory = SharedFileMemory::Missing;
#else
inline constexpr Workers kWorkers = Workers::Threads;
inline constexpr FramePacing kFramePacing = FramePacing::ByTheGame;
inline constexpr SharedFileMemory kSharedFileMemory = SharedFileMemory::Available;
#endif

// Starts `work` on a worker thread; where there are no workers it runs here, before this returns, and the
// future is ready. Callers must not rely on the work running alongside them.
template <class F>
std::future<std::invoke_result_t<std::decay_t<F>>> StartWork(F&& work) {
    if constexpr (kWorkers == Workers::Threads) {
        return std::async(std::launch::async, std::forward<F>(work));
    } else {
        std::packaged_task<std::invoke_result_t<std::decay_t<F>>()> task(std::forward<F>(work));
        auto done = task.get_future();
        task();
        return done;
    }
}

// std::bit_cast, which the browser's library lacks.
template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

// Floating-point std::to_chars (shortest form that reads back the same) and std::from_chars (the plain
// decimal or exponent form, no leading space or plus sign, "inf" and "nan" taken), with the same results;
// the browser's library has neither. The portable forms are always built, so that they are tested here.
namespace portable {
std::to_chars_result ToChars(char* first, char* last, float value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace portable

#if defined(__EMSCRIPTEN__)
inline std::to_chars_result ToChars(char* first, char* last, float value) { return portable::ToChars(first, last, value); }
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return portable::FromChars(first, last, value);
}
#else
inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}
#endif

}  // namespace eng
