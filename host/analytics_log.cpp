#include "host/analytics_log.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/time.h"

#include <cmath>
#include <fstream>

namespace AnalyticsLog {
namespace {

struct State {
    std::string folder;
    std::ofstream file;
    bool failed = false;  // opening failed once this launch; said so, not retried
};

State& TheState() {
    static State state;
    return state;
}

// Opens the file on the first event, so a run that sends none leaves no trace.
std::ofstream* OpenFile() {
    State& s = TheState();
    if (s.folder.empty() || s.failed) return nullptr;
    if (s.file.is_open()) return &s.file;
    const std::string path = s.folder + "/" + kFileName;
    s.file.open(path, std::ios::app | std::ios::binary);
    if (!s.file) {
        s.failed = true;
        eng::Log::Error("Analytics: the log '" + path + "' cannot be opened; events of this run are not written");
        return nullptr;
    }
    s.file << eng::DumpJson(eng::Json{{"launch", eng::Clock::Format(eng::Clock::Now())}}) << '\n' << std::flush;
    return &s.file;
}

}  // namespace

void SetDataFolder(const std::string& folder) {
    State& s = TheState();
    if (s.file.is_open()) s.file.close();
    s.folder = folder;
    s.failed = false;
}

void Write(const std::string& channel, eng::Json fields) {
    std::ofstream* file = OpenFile();
    if (!file) return;
    eng::Json line = eng::Json::object();
    line["t"] = std::round(eng::Time::unscaledTime() * 1000.0) / 1000.0;
    line["channel"] = channel;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // One flushed line per event: a crash loses at most the event being written.
    *file << eng::DumpJson(line) << '\n' << std::flush;
    if (!*file) {
        TheState().failed = true;
        file->close();
        eng::Log::Error("Analytics: writing the log failed (is the disk full?); later events of this run are not written");
    }
}

}  // namespace AnalyticsLog
