#pragma once
// Every analytics event the game sends, one JSON object a line in "analytics.jsonl" in the data folder, so a
// run can be checked afterwards. Events are written whether or not a host took them ("host": false when
// none did). Each launch appends, starting with a line that carries only "launch" (the local time).
// The file is kept to kMaxFileBytes: a line that would take it past that first moves it to
// "analytics.jsonl.1" (in place of the one before) and starts it afresh with a line that carries only
// "continues" (the local time of the launch whose events follow), so the log never takes more than twice
// that on disk however long the game is played.
#include "platform/json.h"

#include <cstdint>
#include <string>

namespace AnalyticsLog {
inline constexpr const char* kFileName = "analytics.jsonl";
inline constexpr const char* kOlderFileName = "analytics.jsonl.1";
// About twelve hours of play with the cash layer on, at some 80 bytes an event.
inline constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

// The data folder of the run; empty writes no file. Set by the app before the scene is built.
void SetDataFolder(const std::string& folder);
// Appends one event: the given fields, after the time since launch ("t", seconds) and the channel.
void Write(const std::string& channel, eng::Json fields);
}  // namespace AnalyticsLog
