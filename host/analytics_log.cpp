#include "host/analytics_log.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/page.h"
#include "platform/time.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AnalyticsLog {
namespace {

struct State {
    std::string folder;
    std::FILE* file = nullptr;
    std::uintmax_t bytes = 0;  // the open file's size
    std::string launch;        // the local time of this launch, as its first line says
    bool failed = false;       // opening, writing or moving the file failed once this launch; said so, not retried
};

State& TheState() {
    static State state;
    return state;
}

std::string FilePath(const State& s) { return s.folder + "/" + kFileName; }

// The log's file for appending and its size, or -1 with the reason. Opened without waiting, so a pipe or a
// device put in its place never blocks the game, and kept only when it is a plain file.
int OpenRegularFile(const std::string& path, std::uintmax_t& size, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = "it is not a plain file";
        return -1;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    // Looked at again through the open file, in case something took the name in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a plain file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    size = static_cast<std::uintmax_t>(st.st_size);
    return fd;
}

void Fail(State& s, const std::string& message) {
    s.failed = true;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    eng::Log::Error(message);
}

// Appends one line and flushes it; false (said, for the rest of the run) when the write failed.
bool WriteLine(State& s, const std::string& line) {
    if (std::fputs(line.c_str(), s.file) < 0 || std::fputc('\n', s.file) == EOF || std::fflush(s.file) != 0) {
        Fail(s, "Analytics: writing the log failed (is the disk full?); later events of this run are not written");
        return false;
    }
    s.bytes += line.size() + 1;
    return true;
}

// Opens the file for appending; false (said, for the rest of the run) when it cannot be.
bool OpenForAppending(State& s) {
    const std::string path = FilePath(s);
    std::string why;
    const int fd = OpenRegularFile(path, s.bytes, why);
    s.file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (!s.file) {
        if (fd >= 0) ::close(fd);
        Fail(s, "Analytics: the log '" + path + "' cannot be opened (" + why + "); events of this run are not written");
        return false;
    }
    return true;
}

bool WouldPassBound(const State& s, const std::string& line) { return s.bytes > 0 && s.bytes + line.size() + 1 > kMaxFileBytes; }

// Moves the full file aside, in place of the older one, and opens a fresh one. When the file cannot be moved
// the log stops for this run (said once), rather than grow past its bound.
bool MoveAside(State& s) {
    std::fclose(s.file);
    s.file = nullptr;
    const std::string path = FilePath(s), older = s.folder + "/" + kOlderFileName;
    if (std::rename(path.c_str(), older.c_str()) != 0) {
        Fail(s, "Analytics: the full log '" + path + "' cannot be moved to '" + older + "' (" + std::strerror(errno) +
                    "); later events of this run are not written");
        return false;
    }
    eng::Log::Info("Analytics: the log reached its " + std::to_string(kMaxFileBytes) + " bytes; the events before are in '" + older + "'");
    return OpenForAppending(s);
}

// Opens the file on the first event, so a run that sends none leaves no trace.
std::FILE* OpenFile() {
    State& s = TheState();
    if (s.folder.empty() || s.failed) return nullptr;
    if (s.file) return s.file;
    if (!OpenForAppending(s)) return nullptr;
    s.launch = eng::Clock::Format(eng::Clock::Now());
    const std::string first = eng::DumpJson(eng::Json{{"launch", s.launch}});
    if (WouldPassBound(s, first) && !MoveAside(s)) return nullptr;
    if (!WriteLine(s, first)) return nullptr;
    return s.file;
}

// Writes one event's line; a file started afresh for it first says which launch its events belong to.
void Append(State& s, const std::string& line) {
    if (WouldPassBound(s, line) && !(MoveAside(s) && WriteLine(s, eng::DumpJson(eng::Json{{"continues", s.launch}})))) return;
    WriteLine(s, line);
}

}  // namespace

void SetDataFolder(const std::string& folder) {
    State& s = TheState();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.folder = folder;
    s.failed = false;
}

void Write(const std::string& channel, eng::Json fields) {
    eng::Json line = eng::Json::object();
    line["t"] = std::round(eng::Time::unscaledTime() * 1000.0) / 1000.0;
    line["channel"] = channel;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // In a browser the events go to its console: a growing file there would be stored again whole at
    // every step.
    if (eng::Page::ShowEvent(eng::DumpJson(line))) return;
    if (!OpenFile()) return;
    // One flushed line per event: a crash loses at most the event being written.
    Append(TheState(), eng::DumpJson(line));
}

}  // namespace AnalyticsLog
