#include "platform/char_class.h"
#include "platform/ui.h"
#include "platform/ui_space.h"
#include "platform/utf8.h"

#include <string>
#include <vector>

namespace eng {
namespace {
constexpr std::string_view kEllipsis = "\u2026";

// A line break or another control would start a second line or do who knows what.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The text as characters, each with the marks drawn on it, extra marks left out and controls shown as the
// replacement character.
std::vector<std::string> Characters(std::string_view utf8) {
    std::vector<std::string> out;
    int marks = 0;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (IsControl(c)) c = Utf8::kReplacement;
        if (CharClass::IsCombiningMark(c) && !out.empty()) {
            if (++marks > kMarksShownPerCharacter) continue;
        } else {
            out.emplace_back();
            marks = 0;
        }
        Utf8::Append(out.back(), c);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& characters, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += characters[i];
    return out;
}
}  // namespace

void SetTextOnOneLine(Text& label, std::string_view utf8) {
    label.wrap = false;
    label.richText = false;
    label.bestFit = false;
    const std::vector<std::string> characters = Characters(utf8);
    label.SetText(Joined(characters, characters.size()));
    const float width = detail::OwnRect(label.gameObject()).width;
    if (label.preferredWidth() <= width) return;
    // The most characters that fit with the ellipsis after them; none fit at worst.
    std::size_t fits = 0, tooMany = characters.size();
    while (tooMany - fits > 1) {
        const std::size_t mid = fits + (tooMany - fits) / 2;
        label.SetText(Joined(characters, mid) + std::string(kEllipsis));
        (label.preferredWidth() <= width ? fits : tooMany) = mid;
    }
    label.SetText(Joined(characters, fits) + std::string(kEllipsis));
}

}  // namespace eng
