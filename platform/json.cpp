#include "platform/json.h"

namespace eng {
namespace {
// The deepest nesting of the text, found without recursion; strings are skipped so brackets inside them do
// not count. Stops early once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        SetError(error, "JSON text of " + std::to_string(text.size()) + " bytes is larger than the limit of " +
                            std::to_string(limits.maxBytes));
        return std::nullopt;
    }
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        SetError(error, "JSON nesting is deeper than the limit of " + std::to_string(limits.maxDepth));
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        SetError(error, std::string("invalid JSON: ") + e.what());
        return std::nullopt;
    }
}

std::string DumpJson(const Json& j) {
    // Replacing bad UTF-8 keeps a stray byte in a stored string from making the whole record unwritable.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
