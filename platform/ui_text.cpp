/*
 * Turns a label's text into placed character quads and coloured runs, on demand. The getters call
 * Layout, which returns at once while the text is unchanged and CurrentKey matches the last key.
 * Otherwise it parses tags, finds breaks, measures and wraps through the detail functions, settles
 * on a size, and places characters in the object's own space with y upwards. Colour stays outside
 * the key, so a fade goes through Recolor and leaves the quads alone.
 */
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/ui_space.h"
#include "platform/ui_text_layout.h"
#include "platform/utf8.h"

#include <cmath>

namespace eng {
namespace {
using detail::StyledChar;
using detail::TextLine;

struct Block {
    float maxWidth = 0;
    float height = 0;
    bool cutsWord = false;  // a word too long for a line is broken between its letters
};

// The first line counts its full height and later ones the spaced step: three lines of height 20
// at spacing 1.5 give 20 + 2 * 30 = 80.
Block Measure(const std::vector<TextLine>& lines, float lineHeight, float lineSpacing) {
    Block b;
    for (const TextLine& l : lines) {
        b.maxWidth = std::max(b.maxWidth, l.width);
        b.cutsWord = b.cutsWord || l.ending == detail::LineEnd::InsideWord;
    }
    if (!lines.empty()) b.height = lineHeight + float(lines.size() - 1) * lineHeight * lineSpacing;
    return b;
}

// Compares the tag's colour, because the run's own stays white until Recolor.
bool SameRunStyle(const Text::Run& run, const std::pair<bool, Color>& tag, const StyledChar& c) {
    return run.style == c.style && tag.first == c.hasColor && (!c.hasColor || tag.second == c.color);
}
}  // namespace

void Text::SetText(std::string utf8) {
    if (utf8 == text_) return;
    if (!Utf8::IsValid(utf8))
        Log::Warning("Text on " + (gameObject() ? gameObject()->name() : std::string("?")) +
                     " is not valid UTF-8; the broken bytes show as replacement marks");
    text_ = std::move(utf8);
    ++textChanges_;
    dirty_ = true;
}

// Fields such as wrap are assigned directly, with no call to mark the label changed, so Layout
// compares this snapshot. A new field that moves characters belongs here; the text is covered by
// dirty_.
Text::LayoutKey Text::CurrentKey() const {
    LayoutKey k;
    k.fontSize = fontSize;
    k.fontStyle = fontStyle;
    k.alignment = alignment;
    k.richText = richText;
    k.wrap = wrap;
    k.verticalOverflow = verticalOverflow;
    k.bestFit = bestFit;
    k.lineSpacing = lineSpacing;
    k.bestFitMinSize = bestFitMinSize;
    Rect r = detail::OwnRect(gameObject());
    k.rectOrigin = {r.x, r.y};
    k.rectSize = {r.width, r.height};
    k.fonts = &Draw::Fonts();
    return k;
}

void Text::Layout() const {
    LayoutKey key = CurrentKey();
    if (!dirty_ && key == laidOutKey_) return;
    // Cleared before the early return below, so an empty label also counts as laid out.
    dirty_ = false;
    laidOutKey_ = key;
    ++layoutGeneration_;
    quads_.clear();
    runs_.clear();
    runTagColors_.clear();
    preferredWidth_ = preferredHeight_ = 0;
    // The negated test also stops a NaN size.
    if (!(fontSize > 0) || text_.empty()) return;

    // Scratch space kept between labels: laying out allocates nothing once it has grown.
    static std::vector<StyledChar> chars;
    static std::vector<float> advances;
    static std::vector<TextLine> lines;
    static std::vector<std::uint8_t> breaks;
    FontProvider& fonts = Draw::Fonts();
    const float spacing = std::isfinite(lineSpacing) ? lineSpacing : 1.f;
    const Rect rect{key.rectOrigin.x, key.rectOrigin.y, key.rectSize.x, key.rectSize.y};
    const float wrapWidth = wrap ? rect.width : 0.f;

    detail::ParseRichText(text_, richText, fontStyle, chars);
    detail::FindLineBreaks(chars, breaks);
    // Each call overwrites advances and lines, and the placing code reads what the last call left,
    // so after any trial the chosen size and width must be laid out again. Breaks do not depend on
    // size and are found once.
    auto layoutAt = [&](float size, float width) {
        detail::MeasureAdvances(fonts, chars, size, advances);
        detail::BreakLines(chars, advances, breaks, width, lines);
        return Measure(lines, fonts.LineHeight(size, fontStyle), spacing);
    };
    // A label that shrinks to fit also shrinks until no word is broken between its letters.
    auto fits = [&](const Block& b) {
        // A side of zero or less sets no limit.
        return (rect.width <= 0 || b.maxWidth <= rect.width + 0.01f) && (rect.height <= 0 || b.height <= rect.height + 0.01f) &&
               !b.cutsWord;
    };

    // Width 0 turns wrapping off. Both preferred sizes are taken at the full fontSize, before best
    // fit shrinks it.
    preferredWidth_ = layoutAt(fontSize, 0).maxWidth;
    Block block = layoutAt(fontSize, wrapWidth);
    preferredHeight_ = block.height;
    float size = fontSize;
    if (bestFit && !fits(block)) {
        // The largest whole size that fits, never below the minimum.
        int lo = std::max(1, int(std::ceil(std::min(bestFitMinSize, fontSize)))), hi = int(std::floor(fontSize));
        int best = lo;
        // With sizes 10 to 30 where 17 is the largest that fits, mid goes 20, 14, 17, 18 and best
        // ends at 17. If none fits, best stays at the lowest size.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(layoutAt(float(mid), wrapWidth))) best = mid, lo = mid + 1;
            else hi = mid - 1;
        }
        size = float(best);
        block = layoutAt(size, wrapWidth);
    }

    // A single word left alone on the last line reads as an afterthought: where a narrower measure keeps
    // the same number of lines, the lines are balanced instead (the box and its alignment stay).
    auto loneLastWord = [&] {
        if (lines.size() < 2) return false;
        const TextLine& last = lines.back();
        // A word after a typed line break is a paragraph of its own, not a leftover.
        if (last.end <= last.begin || chars[last.begin - 1].codepoint == U'\n') return false;
        for (std::size_t k = last.begin + 1; k < last.end; ++k)
            if (breaks[k]) return false;
        return true;
    };
    if (wrapWidth > 0 && loneLastWord()) {
        const std::size_t count = lines.size();
        float narrow = wrapWidth * 0.5f, wide = wrapWidth;
        // Ten halvings narrow a 400 wide label's range of 200 to under 0.2. wide is either the
        // full width or a narrower one that kept the line count and cut no word.
        for (int step = 0; step < 10; ++step) {
            const float mid = (narrow + wide) / 2;
            const Block tried = layoutAt(size, mid);
            if (lines.size() == count && !tried.cutsWord) wide = mid;
            else narrow = mid;
        }
        const Block balanced = layoutAt(size, wide);
        // Balancing that still leaves the word alone is dropped for the full width.
        if (loneLastWord()) block = layoutAt(size, wrapWidth);
        else block = balanced;
    }

    const float lineHeight = fonts.LineHeight(size, fontStyle);
    const float ascent = fonts.Ascent(size, fontStyle);
    const float step = lineHeight * spacing;
    // Alignment counts along rows of three from the top left: 5 gives row 1, column 2, the middle
    // right.
    const int row = int(alignment) / 3, col = int(alignment) % 3;
    const float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + block.height / 2 : rect.y + block.height;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        const float baseline = top - ascent - float(li) * step;
        // A truncating label shows only the lines whose bottom stays inside its rectangle.
        if (verticalOverflow == VerticalOverflow::Truncate && rect.height > 0 &&
            baseline - (lineHeight - ascent) < rect.y - 0.01f)
            break;
        float pen = col == 0 ? rect.x : col == 1 ? rect.center().x - line.width / 2 : rect.xMax() - line.width;
        bool newRun = true;  // every line starts a run of its own
        bool runHasInk = true;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const StyledChar& c = chars[k];
            const bool blank = detail::IsBlank(c.codepoint);
            if (c.codepoint != U'\r') {
                // newRun is tested first because runs_ may still be empty. Both vectors grow and
                // shrink together, as Recolor pairs them by index.
                if (newRun || !SameRunStyle(runs_.back(), runTagColors_.back(), c)) {
                    // A run of only spaces draws nothing: the next run carries its own origin.
                    if (!runHasInk) runs_.pop_back(), runTagColors_.pop_back();
                    runs_.push_back({std::string(), c.style, Color::White(), {pen, baseline}, size});
                    runTagColors_.push_back({c.hasColor, c.color});
                    newRun = runHasInk = false;
                }
                Utf8::Append(runs_.back().utf8, c.codepoint);
                runHasInk = runHasInk || !blank;
            }
            // Blanks get no quad but still move the pen. byteOffset points into the text with its
            // tags.
            if (!blank) {
                const float x1 = pen + advances[k], yTop = baseline + ascent, yBottom = baseline - (lineHeight - ascent);
                quads_.push_back({{{pen, yTop}, {x1, yTop}, {x1, yBottom}, {pen, yBottom}}, c.byteOffset});
            }
            pen += advances[k];
        }
        // Drops a run of spaces left open at the line's end; an empty line opened none, and
        // runHasInk is still true.
        if (!runHasInk) runs_.pop_back(), runTagColors_.pop_back();
    }
    Recolor();
}

void Text::Recolor() const {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const auto& [tagged, tag] = runTagColors_[i];
        // Starts from the stored tag colour, so repeated calls do not compound: tag alpha 0.5
        // under label alpha 0.5 gives 0.25 each time.
        runs_[i].color = tagged ? tag.WithAlpha(tag.a * color.a) : color;
    }
    runsColoredWith_ = color;
}

// The same test decides which characters get a quad in Layout.
bool Text::MakesGlyph(char32_t codepoint) { return !detail::IsBlank(codepoint); }

std::uint64_t Text::LayoutGeneration() const {
    // Lays out first, so a pending change is already counted; a new colour alone does not raise
    // the number.
    Layout();
    return layoutGeneration_;
}

float Text::preferredWidth() const {
    Layout();
    return preferredWidth_;
}

float Text::preferredHeight() const {
    Layout();
    return preferredHeight_;
}

const std::vector<Text::CharQuad>& Text::CharacterQuads() const {
    Layout();
    return quads_;
}

const std::vector<Text::Run>& Text::Runs() const {
    Layout();
    // Layout does not notice a changed colour, so it is caught here.
    if (!(runsColoredWith_ == color)) Recolor();
    return runs_;
}

}  // namespace eng
