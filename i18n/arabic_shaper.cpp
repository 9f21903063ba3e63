#include "i18n/arabic_shaper.h"

#include "platform/log_text.h"
#include "platform/log.h"
#include "platform/utf8.h"

#include <fribidi.h>

#include <vector>

namespace {

// The Arabic vowel and Quranic marks: dropped by default, kept on request.
bool IsArabicMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08E1) || (c >= 0x08E3 && c <= 0x08FF);
}

bool IsAlef(char32_t c) { return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627; }
constexpr char32_t kLam = 0x0644;

// Zero-width controls only steer joining and direction; once the line is shaped and ordered they have done
// their work, and the renderer would draw them as boxes. U+FEFF is also what FriBidi leaves where the lam of
// a lam-alef ligature was.
bool IsZeroWidthControl(char32_t c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == FRIBIDI_CHAR_FILL;
}

// Marks written on a lam would keep it apart from the alef that follows; they move behind the alef, where
// the font draws them over the ligature.
void MoveMarksOffLamAlef(std::u32string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != kLam) continue;
        std::size_t j = i + 1;
        while (j < line.size() && IsArabicMark(line[j])) ++j;
        if (j == i + 1 || j >= line.size() || !IsAlef(line[j])) continue;
        const char32_t alef = line[j];
        for (std::size_t k = j; k > i + 1; --k) line[k] = line[k - 1];
        line[i + 1] = alef;
        i = j;
    }
}

std::u32string PrepareLine(std::u32string_view line, Diacritics diacritics, Digits digits) {
    std::u32string out;
    out.reserve(line.size());
    for (char32_t c : line) {
        if (diacritics == Diacritics::Remove && IsArabicMark(c)) continue;
        if (digits == Digits::Eastern && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        out.push_back(c);
    }
    if (diacritics == Diacritics::Keep) MoveMarksOffLamAlef(out);
    return out;
}

// Joins, shapes and orders one line. Returns false when FriBidi cannot lay it out (it refuses only when
// out of memory); the caller then keeps the line unshaped.
bool ShapeLine(std::u32string& line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length == 0) return true;
    std::vector<FriBidiChar> text(line.begin(), line.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());

    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        return false;
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), text.data());
    fribidi_shape_mirroring(levels.data(), length, text.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(), text.data(),
                             nullptr) == 0)
        return false;

    line.clear();
    for (FriBidiChar c : text)
        if (!IsZeroWidthControl(c)) line.push_back(c);
    return true;
}

}  // namespace

std::string ShapeArabic(std::string_view utf8) { return ShapeArabic(utf8, Diacritics::Remove, Digits::Eastern); }

std::string ShapeArabic(std::string_view utf8, Diacritics diacritics, Digits digits) {
    const std::u32string decoded = eng::Utf8::Decode(utf8);
    // Decoding puts U+FFFD in place of each bad byte, so a text that does not survive the round trip had some.
    if (const std::string repaired = eng::Utf8::Encode(decoded); repaired != utf8)
        eng::Log::Warning("ShapeArabic: invalid UTF-8 replaced by U+FFFD in \"" + PrintableForLog(utf8) + "\"");

    // Each line is shaped on its own and the lines keep their top-to-bottom order.
    std::u32string shaped;
    shaped.reserve(decoded.size());
    std::u32string_view rest = decoded;
    bool firstLine = true;
    while (true) {
        const std::size_t end = rest.find(U'\n');
        std::u32string line = PrepareLine(rest.substr(0, end), diacritics, digits);
        if (!ShapeLine(line)) {
            eng::Log::Error("ShapeArabic: could not lay out a line; it is shown unshaped");
            line = PrepareLine(rest.substr(0, end), diacritics, digits);
        }
        if (!firstLine) shaped.push_back(U'\n');
        shaped += line;
        firstLine = false;
        if (end == std::u32string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return eng::Utf8::Encode(shaped);
}
