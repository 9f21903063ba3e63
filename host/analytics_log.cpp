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
    bool failed = false;  // opening failed once this launch; said so, not retried
};

State& TheState() {
    static State state;
    return state;
}

// Appends one line and flushes it; false when the write failed.
bool WriteLine(std::FILE* file, const std::string& line) {
    return std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF && std::fflush(file) == 0;
}

// The log's file for appending, or -1 with the reason. Opened without waiting, so a pipe or a device put in
// its place never blocks the game, and kept only when it is a plain file.
int OpenRegularFile(const std::string& path, std::string& why) {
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
    return fd;
}

void Fail(State& s, const std::string& message) {
    s.failed = true;
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    eng::Log::Error(message);
}

// Opens the file on the first event, so a run that sends none leaves no trace.
std::FILE* OpenFile() {
    State& s = TheState();
    if (s.folder.empty() || s.failed) return nullptr;
    if (s.file) return s.file;
    const std::string path = s.folder + "/" + kFileName;
    std::string why;
    const int fd = OpenRegularFile(path, why);
    s.file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (!s.file) {
        if (fd >= 0) ::close(fd);
        Fail(s, "Analytics: the log '" + path + "' cannot be opened (" + why + "); events of this run are not written");
        return nullptr;
    }
    if (!WriteLine(s.file, eng::DumpJson(eng::Json{{"launch", eng::Clock::Format(eng::Clock::Now())}}))) {
        Fail(s, "Analytics: writing the log failed (is the disk full?); later events of this run are not written");
        return nullptr;
    }
    return s.file;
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
    std::FILE* file = OpenFile();
    if (!file) return;
    // One flushed line per event: a crash loses at most the event being written.
    if (!WriteLine(file, eng::DumpJson(line))) {
        Fail(TheState(), "Analytics: writing the log failed (is the disk full?); later events of this run are not written");
    }
}

}  // namespace AnalyticsLog
