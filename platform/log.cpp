/*
 * Hands a log line first to the live captures, then to stderr if the console is on and the level
 * is high enough. Info, Warning and Error all pass through Write, which holds one mutex for both
 * steps. A LogCapture adds itself to the shared list when built and takes itself out when
 * destroyed, under that same mutex.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::vector<LogCapture*>& Captures() {
    // Built on first use, so a line logged during static initialisation still finds the list
    // ready.
    static std::vector<LogCapture*> captures;
    return captures;
}
// A window's scene is built on a worker while the main thread opens the renderer, and both may log: each
// line is written whole, and the captures' lists change under the same lock.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
bool g_console = true;
LogLevel g_consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

// The caller must hold Lock(): Write already does, and std::mutex is not recursive, so locking
// again here would deadlock.
void DeliverToCaptures(LogLevel level, std::string_view text) {
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
}

namespace Log {
void Write(LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> hold(Lock());
    DeliverToCaptures(level, text);
    if (g_console && level >= g_consoleLevel) {
        // A string_view need not end in a null, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
void SetConsoleEnabled(bool enabled) { g_console = enabled; }
}  // namespace Log

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> hold(Lock());
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> hold(Lock());
    auto& c = Captures();
    // Removes by address, so captures may end in a different order than they began.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard<std::mutex> hold(Lock());
    // Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty
    // fragment matches every line.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace eng
