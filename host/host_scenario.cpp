/*
 * Turns text made of "key = value" lines into a HostScenario: whether the host activity is found,
 * the country, language and attribution answers, how videos end, and messages with their times.
 * LoadHostScenario reads a bounded amount of a file and hands it to ParseHostScenario, which
 * splits it into lines and passes each key and value to ApplyLine, which picks the parser for that
 * key. Parsing stops at the first mistake and yields no scenario. Each layer adds its own context
 * to the error text: the reason, then the line, then the path. Keys left out keep the defaults of
 * HostScenario.
 */
#include "host/host_scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The result is a view into the caller's text, valid only as long as that text. Dropping '\r' lets
// files with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// "'text'"; built by appending, since GCC misreads `"'" + std::string(view)` as an overlapping copy.
std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '\'').append(text).append(1, '\'');
    return out;
}

// Returns -1 for a character that is no hex digit; Unescape checks for this before it does
// arithmetic with the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text values may spell any byte as \xNN (a broken host's answer, say) and a backslash as \\.
bool Unescape(std::string_view in, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (i + 1 < in.size() && in[i + 1] == '\\') {
            out += '\\';
            // Skips the second backslash, which would otherwise start an escape of its own.
            ++i;
        } else if (i + 3 < in.size() && in[i + 1] == 'x' && HexDigit(in[i + 2]) >= 0 && HexDigit(in[i + 3]) >= 0) {
            // For example \x41 gives 4 * 16 + 1 = 65, the letter A. An escape cut short by the end
            // of the text, such as \x4, fails the bounds test above and is refused.
            out += static_cast<char>(HexDigit(in[i + 2]) * 16 + HexDigit(in[i + 3]));
            i += 3;
        } else {
            error = "a backslash must start \\\\ or \\xNN";
            return false;
        }
    }
    return true;
}

bool ParseSeconds(std::string_view text, double& out, std::string& error) {
    // strtod needs a terminating null, which a view into a larger text does not have.
    const std::string s(text);
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old value would look like a
    // failure here.
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // The end pointer must reach the end of the text, so "3s" is refused instead of being read as
    // 3. strtod also accepts "inf" and "nan", hence the isfinite test.
    if (s.empty() || end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v) || v < 0 ||
        v > HostScenario::kMaxSeconds) {
        error = "'" + s + "' is not a number of seconds from 0 to " + std::to_string(static_cast<int>(HostScenario::kMaxSeconds));
        return false;
    }
    out = v;
    return true;
}

bool ParseCode(std::string_view text, std::string& out, std::string& error) {
    if (!Unescape(text, out, error)) return false;
    // The limit applies to the decoded text: \x41 counts as one byte, not four.
    if (out.size() > HostScenario::kMaxCodeBytes) {
        error = "the text is longer than " + std::to_string(HostScenario::kMaxCodeBytes) + " bytes";
        return false;
    }
    return true;
}

bool ParseVideos(std::string_view text, std::vector<VideoOutcome>& out, std::string& error) {
    static const std::map<std::string_view, VideoOutcome> names = {
        {"success", VideoOutcome::Success},
        {"fail", VideoOutcome::Fail},
        {"no_answer", VideoOutcome::NoAnswer},
        {"slow", VideoOutcome::SlowLoading},
    };
    out.clear();
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        // An empty item is no known name, so an empty list, a doubled comma or a trailing comma as
        // in "success," is an error.
        auto it = names.find(item);
        if (it == names.end()) {
            error = Quoted(item) + " is not a video outcome (success, fail, no_answer or slow)";
            return false;
        }
        if (out.size() == HostScenario::kMaxListEntries) {
            error = "more than " + std::to_string(HostScenario::kMaxListEntries) + " videos";
            return false;
        }
        out.push_back(it->second);
        // Must return before the next line: with no comma left, comma + 1 would wrap to 0, nothing
        // would be removed and the loop would read the same item again.
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// "<seconds> <name> [argument]"; the argument is the rest of the line after one space.
bool ParseMessage(std::string_view text, ScheduledHostMessage& out, std::string& error) {
    // Traced: "2.5 gamePause 1" gives atSeconds 2.5, the name "gamePause" and the argument "1".
    // Without a second space the argument is empty.
    const std::size_t afterTime = text.find(' ');
    if (afterTime == std::string_view::npos) {
        error = "a message needs a time and a name";
        return false;
    }
    if (!ParseSeconds(text.substr(0, afterTime), out.atSeconds, error)) return false;
    std::string_view rest = Trim(text.substr(afterTime + 1));
    const std::size_t afterName = rest.find(' ');
    const std::string_view name = rest.substr(0, afterName);
    const std::string_view argument = afterName == std::string_view::npos ? std::string_view{} : rest.substr(afterName + 1);
    if (name.empty()) {
        error = "a message needs a name";
        return false;
    }
    // Unescaping comes after the splitting and trimming, so \x20 can put a space into a name or at
    // the end of an argument.
    return Unescape(name, out.message.name, error) && Unescape(argument, out.message.argument, error);
}

bool ParseChoice(std::string_view value, std::string_view first, std::string_view second, bool& isFirst,
                 std::string& error) {
    if (value != first && value != second) {
        error = Quoted(value) + " is neither " + std::string(first) + " nor " + std::string(second);
        return false;
    }
    isFirst = value == first;
    return true;
}

// Sets the one field the key stands for. The error holds only the reason; ParseHostScenario puts
// the line number in front.
bool ApplyLine(std::string_view key, std::string_view value, HostScenario& s, std::string& error) {
    bool first = false;
    if (key == "host_activity") {
        if (!ParseChoice(value, "found", "missing", first, error)) return false;
        s.hostActivity = first ? HostLookup::Found : HostLookup::Missing;
    } else if (key == "country") {
        return ParseCode(value, s.country, error);
    } else if (key == "language") {
        return ParseCode(value, s.language, error);
    } else if (key == "attribution") {
        // Compared before unescaping, so "none" means no status at all, while \x6eone gives the
        // literal text. An empty value is a status too: the empty string.
        if (value == "none") {
            s.attribution.reset();
            return true;
        }
        std::string status;
        if (!ParseCode(value, status, error)) return false;
        s.attribution = status;
    } else if (key == "attribution_after") {
        return ParseSeconds(value, s.attributionAfterSeconds, error);
    } else if (key == "get_af") {
        if (!ParseChoice(value, "text", "null", first, error)) return false;
        s.getAF = first ? AttributionPoll::Text : AttributionPoll::Null;
    } else if (key == "videos") {
        return ParseVideos(value, s.videos, error);
    } else if (key == "video_loading") {
        return ParseSeconds(value, s.videoLoadingSeconds, error);
    } else if (key == "slow_loading") {
        return ParseSeconds(value, s.slowLoadingSeconds, error);
    } else if (key == "video_length") {
        return ParseSeconds(value, s.videoLengthSeconds, error);
    } else if (key == "interstitial_length") {
        return ParseSeconds(value, s.interstitialSeconds, error);
    } else if (key == "message") {
        if (s.messages.size() == HostScenario::kMaxListEntries) {
            error = "more than " + std::to_string(HostScenario::kMaxListEntries) + " messages";
            return false;
        }
        ScheduledHostMessage m;
        if (!ParseMessage(value, m, error)) return false;
        s.messages.push_back(std::move(m));
    } else {
        error = "unknown key '" + std::string(key) + "'";
        return false;
    }
    return true;
}

}  // namespace

// The last listed outcome repeats for all later videos: with fail, success, index 0 fails and
// index 5 becomes min(5, 1) = 1, a success. The empty list is handled first because size() - 1
// would wrap around.
VideoOutcome HostScenario::OutcomeOfVideo(std::size_t index) const {
    if (videos.empty()) return VideoOutcome::Success;
    return videos[std::min(index, videos.size() - 1)];
}

std::optional<HostScenario> ParseHostScenario(std::string_view text, std::string& error) {
    if (text.size() > HostScenario::kMaxFileBytes) {
        error = "host scenario: larger than " + std::to_string(HostScenario::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    HostScenario s;
    std::map<std::string, int> seenOnLine;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without '\n' takes the whole rest; npos + 1 would be 0 and the loop would
        // never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string where = "host scenario line " + std::to_string(lineNumber) + ": ";
        // Measured before trimming, so the limit holds for comments and blank lines as well.
        if (raw.size() > HostScenario::kMaxLineBytes) {
            error = where + "longer than " + std::to_string(HostScenario::kMaxLineBytes) + " bytes";
            return std::nullopt;
        }
        const std::string_view line = Trim(raw);
        // '#' starts a comment only as the first character of a trimmed line; later in a line it
        // belongs to the value.
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            error = where + "expected key = value";
            return std::nullopt;
        }
        const std::string key(Trim(line.substr(0, equals)));
        const std::string_view value = Trim(line.substr(equals + 1));
        // Only "message" may repeat, each adding an entry; for other keys a second line would
        // silently replace the first.
        if (key != "message") {
            // emplace leaves an existing entry alone, so it->second is still the line of the first
            // setting.
            auto [it, fresh] = seenOnLine.emplace(key, lineNumber);
            if (!fresh) {
                error = where + "'" + key + "' is set twice (first on line " + std::to_string(it->second) + ")";
                return std::nullopt;
            }
        }
        std::string why;
        if (!ApplyLine(key, value, s, why)) {
            error = where + why;
            return std::nullopt;
        }
    }
    return s;
}

std::optional<HostScenario> LoadHostScenario(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "host scenario '" + path + "' cannot be opened: " +
                (std::filesystem::exists(path, ec) ? "it is not a file" : "no such file");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, so the size limit counts what is really in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "host scenario '" + path + "' cannot be opened";
        return std::nullopt;
    }
    // One byte past the limit is enough to know the file is too large, without reading a huge one whole.
    std::string text(HostScenario::kMaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() is tested: a file shorter than the buffer ends the read early and sets the fail
    // and eof bits, which is the normal case.
    if (file.bad()) {
        error = "host scenario '" + path + "' cannot be read";
        return std::nullopt;
    }
    // Cuts off the unread zero bytes. If the buffer was filled completely, the text is one byte
    // over the limit and ParseHostScenario refuses it.
    text.resize(static_cast<std::size_t>(file.gcount()));
    std::optional<HostScenario> s = ParseHostScenario(text, error);
    if (!s) error = "'" + path + "': " + error;
    return s;
}
