#pragma once
// JSON through nlohmann's ordered objects, so written keys keep their field order.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {
using Json = nlohmann::ordered_json;

struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
};

// Parses text refused past the limits (size, nesting) or on any syntax error; the reason goes to *error.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = {});
// Compact form, no white space.
std::string DumpJson(const Json& j);
}  // namespace eng
