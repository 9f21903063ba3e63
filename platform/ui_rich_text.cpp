#include "platform/ui_text_layout.h"
#include "platform/utf8.h"

#include <optional>

namespace eng::detail {
namespace {
// Long enough for a link tag with a full web address; a '<' with no '>' this close is shown as written.
constexpr std::size_t kLongestTag = 2100;

std::optional<Color> ParseHexColor(std::string_view v) {
    // Quotes are optional but must match.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    unsigned value = 0;
    for (char ch : v.substr(1)) {
        int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                               : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    return Color::FromHex(value, v.size() == 9);
}

// A link's address: at least one character, none of them a space, a line break or an angle bracket.
bool IsLinkAddress(std::string_view v) {
    if (v.empty()) return false;
    for (char ch : v)
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '<' || ch == '>') return false;
    return true;
}

struct TagState {
    int bold = 0;
    int links = 0;
    std::vector<Color> colors;

    // Applies the tag when it is one we know and it makes sense here.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") {
            if (bold == 0) return false;
            --bold;
            return true;
        }
        // Links are found by the components that draw and open them; the label only hides their markup.
        if (tag.starts_with("a href=")) {
            if (!IsLinkAddress(tag.substr(7))) return false;
            ++links;
            return true;
        }
        if (tag == "/a") {
            if (links == 0) return false;
            --links;
            return true;
        }
        if (tag == "/color") {
            if (colors.empty()) return false;
            colors.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = ParseHexColor(tag.substr(6));
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        return false;
    }
};
}  // namespace

void ParseRichText(std::string_view utf8, bool richText, FontStyle baseStyle, std::vector<StyledChar>& out) {
    out.clear();
    TagState tags;
    for (std::size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            std::size_t close = utf8.find('>', i + 1);
            // The difference counts the '<' too, so the tag's content can have up to 31 bytes.
            if (close != std::string_view::npos && close - i <= kLongestTag) {
                std::string_view tag = utf8.substr(i + 1, close - i - 1);
                // A stray '<' may pair with the '>' of a later tag. The second '<' between them
                // shows this, so the stray one is kept as text and the later tag still gets its
                // turn.
                if (tag.find('<') == std::string_view::npos && tags.Apply(tag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        Utf8::Decoded d = Utf8::DecodeAt(utf8, i);
        FontStyle style = tags.bold > 0 ? FontStyle::Bold : baseStyle;
        bool hasColor = !tags.colors.empty();
        // The offset counts the bytes of removed tags, so it points into the source text.
        out.push_back({d.codepoint, i, style, hasColor, hasColor ? tags.colors.back() : Color::White()});
        i += d.length;
    }
}

}  // namespace eng::detail
