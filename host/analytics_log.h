#pragma once
// Every analytics event the game sends, one JSON object a line in "analytics.jsonl" in the data folder, so a
// run can be checked afterwards. Events are written whether or not a host took them ("host": false when
// none did). Each launch appends, starting with a line that carries only "launch" (the local time).
#include "platform/json.h"

#include <string>

namespace AnalyticsLog {
inline constexpr const char* kFileName = "analytics.jsonl";

// The data folder of the run; empty writes no file. Set by the app before the scene is built.
void SetDataFolder(const std::string& folder);
// Appends one event: the given fields, after the time since launch ("t", seconds) and the channel.
void Write(const std::string& channel, eng::Json fields);
}  // namespace AnalyticsLog
