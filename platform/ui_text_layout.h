#pragma once
// The steps of laying out a label: rich-text tags to styled characters, their advances, and lines.
#include "platform/draw.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng::detail {

struct StyledChar {
    char32_t codepoint;
    std::size_t byteOffset;  // where it starts in the label's text
    FontStyle style;
    bool hasColor;  // inside a colour tag
    Color color;
};

// The characters to show. With rich text, <b>, </b>, <color=#RRGGBB> (or #RRGGBBAA) and </color> change the
// style and are not shown, nor are a link's <a href=ADDRESS> and </a>; anything else between angle brackets, and a closing tag with nothing open, is
// shown as written.
void ParseRichText(std::string_view utf8, bool richText, FontStyle baseStyle, std::vector<StyledChar>& out);

// The advance of each character at this size (0 for line breaks).
void MeasureAdvances(FontProvider& fonts, const std::vector<StyledChar>& chars, float sizePx,
                     std::vector<float>& advances);

enum class LineEnd { AtBreak, InsideWord };
struct TextLine {
    std::size_t begin, end;  // the characters shown on the line
    float width;
    LineEnd ending = LineEnd::AtBreak;  // InsideWord: a word too long for the line goes on past its end
};
// Where a line may start, for each position 0..chars.size(), by the Unicode line-breaking rules
// (platform/unicode.h): after the spaces that end a word, between the words of Thai and its neighbours,
// between CJK characters, never inside a word or before a no-break space.
void FindLineBreaks(const std::vector<StyledChar>& chars, std::vector<std::uint8_t>& mayBreakBefore);

// Splits at line breaks and, when maxWidth > 0, wraps where `mayBreakBefore` allows (dropping the spaces at
// the break); a word longer than the line is broken between characters.
void BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances,
                const std::vector<std::uint8_t>& mayBreakBefore, float maxWidth, std::vector<TextLine>& lines);

bool IsBlank(char32_t c);  // no ink: spaces, tabs and line breaks

}  // namespace eng::detail
