#include "platform/ui_text_layout.h"
#include "platform/unicode.h"

#include <string>

namespace eng::detail {
namespace {
bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
// Spaces that may hang past a line's end and are dropped there (the no-break space is blank but holds its
// words together).
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
}  // namespace

bool IsBlank(char32_t c) { return IsLineBreak(c) || IsBreakingSpace(c) || c == 0xA0; }

void MeasureAdvances(FontProvider& fonts, const std::vector<StyledChar>& chars, float sizePx,
                     std::vector<float>& advances) {
    advances.assign(chars.size(), 0.f);
    std::u32string run;
    std::vector<float> runAdvances;
    // One call per stretch of one style, so a real font can measure the stretch as it will be drawn.
    for (std::size_t begin = 0; begin < chars.size();) {
        std::size_t end = begin;
        run.clear();
        while (end < chars.size() && chars[end].style == chars[begin].style) {
            run.push_back(IsLineBreak(chars[end].codepoint) ? U' ' : chars[end].codepoint);
            ++end;
        }
        fonts.Advances(run, sizePx, chars[begin].style, runAdvances);
        for (std::size_t i = begin; i < end; ++i) {
            std::size_t k = i - begin;
            advances[i] = IsLineBreak(chars[i].codepoint) || k >= runAdvances.size() ? 0.f : runAdvances[k];
        }
        begin = end;
    }
}

void FindLineBreaks(const std::vector<StyledChar>& chars, std::vector<std::uint8_t>& mayBreakBefore) {
    static thread_local std::u32string text;
    text.clear();
    for (const StyledChar& c : chars) text.push_back(c.codepoint);
    Unicode::LineBreaks(text, mayBreakBefore);
}

void BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances,
                const std::vector<std::uint8_t>& mayBreakBefore, float maxWidth, std::vector<TextLine>& lines) {
    lines.clear();
    const bool wrap = maxWidth > 0;
    std::size_t start = 0;
    float width = 0;
    // The latest place the current line may end: the line stops at `breakEnd` (its trailing spaces
    // dropped) and the next one starts at `breakResume`.
    bool hasBreak = false;
    std::size_t breakEnd = 0, breakResume = 0;

    auto widthOf = [&](std::size_t from, std::size_t to) {
        float w = 0;
        for (std::size_t k = from; k < to; ++k) w += advances[k];
        return w;
    };
    auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && IsBreakingSpace(chars[to - 1].codepoint)) --to;
        return to;
    };
    auto endLine = [&](std::size_t end, std::size_t resume, LineEnd ending = LineEnd::AtBreak) {
        lines.push_back({start, end, widthOf(start, end), ending});
        start = resume;
        width = widthOf(start, resume);
        hasBreak = false;
    };
    auto mayBreakAt = [&](std::size_t i) { return i < mayBreakBefore.size() && mayBreakBefore[i]; };

    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].codepoint;
        if (c == U'\n') {
            endLine(i, i + 1);
            continue;
        }
        if (i > start && mayBreakAt(i)) {
            hasBreak = true;
            breakEnd = breakResume = i;
        }
        // Only ink overflows a line; spaces may hang past its end.
        while (wrap && !IsBlank(c) && i > start && width + advances[i] > maxWidth) {
            if (hasBreak) {
                std::size_t end = trimmedEnd(start, breakEnd);
                if (end > start) {
                    lines.push_back({start, end, widthOf(start, end)});
                }
                start = breakResume;
                width = widthOf(start, i);
                hasBreak = false;
            } else {
                endLine(trimmedEnd(start, i), i, LineEnd::InsideWord);
            }
        }
        width += advances[i];
    }
    lines.push_back({start, chars.size(), widthOf(start, chars.size())});
}

}  // namespace eng::detail
