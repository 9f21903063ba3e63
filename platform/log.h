#pragma once
// The engine log. Game code writes diagnostics here and never shows them to the player.
// Tests capture the lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Lines below this level are dropped before they reach the sinks (captures still see everything).
void SetConsoleLevel(LogLevel level);
// Sends every line to stderr as well; on by default for the game, off in tests.
void SetConsoleEnabled(bool enabled);
}  // namespace Log

// Collects every line written while it lives. Captures nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void DeliverToCaptures(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
};

}  // namespace eng
