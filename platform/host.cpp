/*
 * Renders host calls as text by joining the method name with its arguments, each formatted by a
 * visitor overload for the type it holds.
 */
#include "platform/host.h"

#include <cstdio>

namespace eng {

std::string HostValueText(const HostValue& value) {
    struct Text {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // %g keeps six significant digits and drops trailing zeros, so 0.5 prints as 0.5 and
        // 1234567 as 1.23457e+06.
        std::string operator()(float f) const {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f));
            return buffer;
        }
        // Quotes inside the string are not escaped; the result is for reading, not parsing.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::int64_t>& list) const {
            std::string out = "[";
            for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + std::to_string(list[i]);
            return out + "]";
        }
    };
    return std::visit(Text{}, value);
}

std::string HostCallText(const std::string& method, const HostArgs& args) {
    std::string out = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + HostValueText(args[i]);
    return out + ")";
}

}  // namespace eng
