/*
 * Picks a face for each code point and measures text with SDL_ttf. The constructor builds an
 * ordered chain of faces, each holding an open probe font that answers coverage questions. Split
 * cuts a text into runs by face, PieceText drops what a run's face lacks, and the measuring
 * methods go through Font, which keeps sized fonts in a most-recently-used list. Fonts open at
 * whole pixel sizes and results are scaled to the size asked for. Caches and pieces hold face
 * indices, so the chain only grows at its end.
 */
#include "platform/sdl/sdl_fonts.h"

#include "platform/log.h"
#include "platform/utf8.h"

#include "platform/sdl/sdl_font_files.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {
// Faces in the order they are asked for a code point: the Latin, Greek and Cyrillic face first, then one
// face per script the game's texts use, then the wide East Asian faces.
struct WantedFace {
    const char* family;
    const char* script;  // the shaper's script for faces that serve one script
};
const WantedFace kWanted[] = {
    {"Noto Sans", nullptr},           {"Noto Sans Arabic", nullptr},  // Arabic comes shaped, in display order
    {"Noto Sans Devanagari", "Deva"}, {"Noto Sans Bengali", "Beng"}, {"Noto Sans Thai", "Thai"},
    {"Noto Sans Ethiopic", "Ethi"},   {"Noto Sans Armenian", "Armn"}, {"Noto Sans Georgian", "Geor"},
    {"Noto Sans Hebrew", nullptr},    {"Noto Sans CJK JP", nullptr},  {"Noto Sans CJK KR", nullptr},
};
constexpr std::size_t kMaxOpenFonts = 48;
constexpr std::size_t kMaxExtraFaces = 12;
constexpr std::size_t kMaxWidths = 8192;

}  // namespace

FontChain::FontChain(StartLines lines) : keepLines_(lines == StartLines::Kept) {
    if (TTF_Init() != 0) Tell(LogLevel::Error, std::string("fonts: SDL_ttf could not start: ") + TTF_GetError());
    if (!StartFaceLookup()) Tell(LogLevel::Error, "fonts: the installed fonts cannot be looked up");
    for (const WantedFace& w : kWanted) AddFace(w.family, w.script);
    if (faces_.empty()) Tell(LogLevel::Error, "fonts: none of the Noto faces is installed (fonts-noto-core, fonts-noto-cjk); text will not show");
    else if (faces_.front().family != "Noto Sans") Tell(LogLevel::Warning, "fonts: Noto Sans is not installed; Latin text falls back");
}

void FontChain::Tell(LogLevel level, std::string line) {
    if (keepLines_) keptLines_.emplace_back(level, std::move(line));
    else Log::Write(level, line);
}

void FontChain::LogStartLines() {
    // Cleared first: otherwise Tell would append to keptLines_ while the loop walks it, and
    // nothing would reach the log.
    keepLines_ = false;
    for (auto& [level, line] : keptLines_) Tell(level, std::move(line));
    keptLines_.clear();
}

FontChain::~FontChain() {
    for (OpenFont& f : open_) TTF_CloseFont(f.font);
    for (Face& f : faces_)
        if (f.probe) TTF_CloseFont(f.probe);
    // Comes last, since fonts have to be closed while SDL_ttf is still running.
    TTF_Quit();
}

// May add nothing: the family is missing, its file is already in the chain, or it cannot be
// opened. Callers that need to know compare the chain's length before and after.
void FontChain::AddFace(const char* family, const char* script) {
    FaceFile regular, bold;
    if (!FindFaceFile(family, FaceWeight::Regular, regular)) return;
    for (const Face& f : faces_)
        if (f.regularPath == regular.path && f.regularIndex == regular.index) return;
    Face face;
    face.family = family;
    face.script = script;
    face.regularPath = regular.path;
    face.regularIndex = regular.index;
    // The probe only answers whether a glyph exists, so its size has no effect on measuring.
    face.probe = TTF_OpenFontIndex(regular.path.c_str(), 16, regular.index);
    if (!face.probe) {
        Tell(LogLevel::Warning, "fonts: cannot open " + regular.path + ": " + TTF_GetError());
        return;
    }
    // The look-up may settle for a lighter face of the family. Only a truly bold file clears
    // syntheticBold; otherwise the regular file serves both styles.
    if (FindFaceFile(family, FaceWeight::Bold, bold) && bold.bold) {
        face.boldPath = bold.path;
        face.boldIndex = bold.index;
        face.syntheticBold = false;
    } else {
        face.boldPath = regular.path;
        face.boldIndex = regular.index;
    }
    faces_.push_back(std::move(face));
}

// Looks beyond the chain for any scalable face with this code point and adds it at the end.
bool FontChain::AddFaceCovering(char32_t codepoint) {
    if (std::find(searched_.begin(), searched_.end(), codepoint) != searched_.end()) return false;
    searched_.push_back(codepoint);
    // The limit counts from the wanted list, not from the faces found: 11 + 12 = 23 in all, so
    // with 8 wanted faces installed up to 15 others fit.
    if (faces_.size() >= std::size(kWanted) + kMaxExtraFaces) return false;
    return FindFaceCovering(codepoint, [&](const char* family) {
        std::size_t before = faces_.size();
        AddFace(family, nullptr);
        // AddFace looks the family up again and may get another file, or one already present, so
        // the new face must exist and have the code point. A face added without it stays in the
        // chain while the search goes on.
        return faces_.size() > before && Provides(static_cast<int>(before), codepoint);
    });
}

bool FontChain::Provides(int face, char32_t codepoint) {
    TTF_Font* probe = faces_[static_cast<std::size_t>(face)].probe;
    return probe && TTF_GlyphIsProvided32(probe, codepoint) != 0;
}

int FontChain::FirstFaceWith(char32_t codepoint) {
    auto it = firstFace_.find(codepoint);
    if (it != firstFace_.end()) return it->second;
    int found = -1;
    for (int f = 0; f < faceCount() && found < 0; ++f)
        if (Provides(f, codepoint)) found = f;
    // Control characters never start a search of the installed fonts. A successful search leaves
    // its face at the end, hence the last index.
    if (found < 0 && codepoint >= 0x20 && AddFaceCovering(codepoint)) found = faceCount() - 1;
    // A failure is remembered as -1 too, so a missing character costs one search.
    firstFace_[codepoint] = found;
    return found;
}

bool FontChain::HasGlyph(char32_t codepoint) { return FirstFaceWith(codepoint) >= 0; }

// Stays with the current run's face while it has the character, even if an earlier face has it
// too: a space found in faces 0 and 2 does not break a run in face 2. The pieces are half-open
// ranges that cover the text without gaps.
void FontChain::Split(const std::u32string& text, std::vector<FacePiece>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        int face;
        if (!out.empty() && Provides(out.back().face, c)) face = out.back().face;
        else face = FirstFaceWith(c);
        if (face < 0) face = out.empty() ? 0 : out.back().face;  // left out when drawn
        if (!out.empty() && out.back().face == face) out.back().end = i + 1;
        else out.push_back({face, i, i + 1});
    }
}

// The chain owns the returned font, and later calls may close it, so callers should ask again
// rather than keep it. Null means the file could not be opened at this size.
TTF_Font* FontChain::Font(int face, FontStyle style, int px) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->face == face && it->style == style && it->px == px) {
            open_.splice(open_.begin(), open_, it);
            return it->font;
        }
    }
    const Face& f = faces_[static_cast<std::size_t>(face)];
    bool bold = style == FontStyle::Bold;
    TTF_Font* font = TTF_OpenFontIndex(bold ? f.boldPath.c_str() : f.regularPath.c_str(), px, bold ? f.boldIndex : f.regularIndex);
    if (!font) {
        Log::Warning("fonts: cannot open " + f.family + " at " + std::to_string(px) + " px: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && f.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Text arrives in display order, so the shaper must not run it right to left.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    if (f.script) TTF_SetFontScriptName(font, f.script);
    open_.push_front({face, style, px, font});
    // Checked after the new font goes to the front, so the one closed is the least recently used
    // and never the one being returned.
    if (open_.size() > kMaxOpenFonts) {
        TTF_CloseFont(open_.back().font);
        open_.pop_back();
    }
    return font;
}

// At least 1, so the callers can divide by it: 0.3 becomes 1. A size of 600 opens at 512 and is
// scaled up from there.
int FontChain::RasterPx(float sizePx) { return std::clamp(static_cast<int>(std::lround(sizePx)), 1, 512); }

std::string FontChain::PieceText(const std::u32string& text, const FacePiece& piece) {
    std::string out;
    for (std::size_t i = piece.begin; i < piece.end; ++i)
        if (Provides(piece.face, text[i])) Utf8::Append(out, text[i]);
    return out;
}

float FontChain::PieceWidth(const std::string& pieceText, int face, float sizePx, FontStyle style) {
    if (pieceText.empty() || faces_.empty()) return 0;
    int px = RasterPx(sizePx);
    // The text comes last, so a slash inside it cannot be confused with the separators. The key
    // holds the rounded size, so 15.8 and 16.4 share one entry.
    std::string key = std::to_string(face) + '/' + std::to_string(static_cast<int>(style)) + '/' + std::to_string(px) + '/' + pieceText;
    auto it = widths_.find(key);
    if (it == widths_.end()) {
        int w = 0, h = 0;
        TTF_Font* font = Font(face, style, px);
        // A failed measurement is stored as width 0 and not retried while the entry lasts.
        if (!font || TTF_SizeUTF8(font, pieceText.c_str(), &w, &h) != 0) w = 0;
        // Emptied before the insertion, so the iterator used below stays valid.
        if (widths_.size() >= kMaxWidths) widths_.clear();
        it = widths_.emplace(std::move(key), w).first;
    }
    // At size 16.4 a text measured 80 wide at 16 px gives 80 * 16.4 / 16 = 82.
    return it->second * sizePx / px;
}

// Taken from the first face whatever the text uses, so lines with fallback characters keep the
// same baseline. Without a font it assumes 0.8 of the size.
float FontChain::Ascent(float sizePx, FontStyle style) {
    int px = RasterPx(sizePx);
    TTF_Font* font = faces_.empty() ? nullptr : Font(0, style, px);
    return font ? TTF_FontAscent(font) * sizePx / px : 0.8f * sizePx;
}

float FontChain::LineHeight(float sizePx, FontStyle style) {
    int px = RasterPx(sizePx);
    TTF_Font* font = faces_.empty() ? nullptr : Font(0, style, px);
    return font ? TTF_FontLineSkip(font) * sizePx / px : 1.2f * sizePx;
}

void FontChain::Advances(const std::u32string& text, float sizePx, FontStyle style, std::vector<float>& out) {
    out.assign(text.size(), 0.f);
    // Split names face 0 even for an empty chain, so this has to return first.
    if (faces_.empty()) return;
    int px = RasterPx(sizePx);
    std::vector<FacePiece> pieces;
    Split(text, pieces);
    for (const FacePiece& piece : pieces) {
        TTF_Font* font = Font(piece.face, style, px);
        // The piece's advances stay 0, as do those of characters its face lacks.
        if (!font) continue;
        // Each code point's own advance, then all of them scaled so that the piece adds up to its shaped
        // width: shaping (kerning, Indic clusters, marks) moves glyphs but the run keeps the drawn width.
        float sum = 0;
        std::size_t drawn = 0;
        for (std::size_t i = piece.begin; i < piece.end; ++i) {
            int advance = 0;
            if (!Provides(piece.face, text[i])) continue;
            TTF_GlyphMetrics32(font, text[i], nullptr, nullptr, nullptr, nullptr, &advance);
            out[i] = static_cast<float>(std::max(advance, 0));
            sum += out[i];
            ++drawn;
        }
        float width = PieceWidth(PieceText(text, piece), piece.face, sizePx, style);
        for (std::size_t i = piece.begin; i < piece.end; ++i) {
            // The sum is in whole-pixel-size units and the width in the asked size, so the ratio
            // corrects for both shaping and rounding: advances 10 and 12 with width 20.9 become
            // 9.5 and 11.4. If all advances are 0, the drawn characters share the width equally.
            if (sum > 0) out[i] *= width / sum;
            else if (drawn > 0 && Provides(piece.face, text[i])) out[i] = width / static_cast<float>(drawn);
        }
    }
}

}  // namespace eng::sdl
