#pragma once
// Fonts for the desktop: a fallback chain of faces found through fontconfig, each code point drawn with the
// first face that has it (staying with the face in use while it can, so that a script's run is shaped as
// one piece), measured exactly as SDL_ttf draws it.
#include "platform/draw.h"
#include "platform/log.h"

#include <SDL_ttf.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng::sdl {

// A stretch of a run drawn with one face: code points [begin, end).
struct FacePiece {
    int face;
    std::size_t begin, end;
};

class FontChain final : public FontProvider {
public:
    // How the lines about finding the faces are logged: at once, or kept until LogStartLines (for a chain
    // made on a worker thread while the window opens; the log is the main thread's).
    enum class StartLines { Logged, Kept };
    explicit FontChain(StartLines lines = StartLines::Logged);
    ~FontChain() override;
    void LogStartLines();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    int faceCount() const { return static_cast<int>(faces_.size()); }

    float Ascent(float sizePx, FontStyle style) override;
    float LineHeight(float sizePx, FontStyle style) override;
    void Advances(const std::u32string& text, float sizePx, FontStyle style, std::vector<float>& out) override;
    bool HasGlyph(char32_t codepoint) override;

    // The pieces of a run by face; code points no face has go with their neighbours (and are left out
    // when drawn by the font's own fallback, never as a box: HasGlyph says false for them).
    void Split(const std::u32string& text, std::vector<FacePiece>& out);
    // The font of a face at a whole pixel size (em), opened on first use and kept for a while.
    TTF_Font* Font(int face, FontStyle style, int px);
    // The whole-pixel size a layout size is measured and drawn at before scaling.
    static int RasterPx(float sizePx);
    // The piece's text as its face draws it: code points the face lacks are left out.
    std::string PieceText(const std::u32string& text, const FacePiece& piece);
    // The width of a piece laid out at sizePx, as drawn.
    float PieceWidth(const std::string& pieceText, int face, float sizePx, FontStyle style);

private:
    struct Face {
        std::string family;
        std::string regularPath, boldPath;
        int regularIndex = 0, boldIndex = 0;
        bool syntheticBold = true;
        const char* script = nullptr;  // for the shaper, when the face serves one script
        TTF_Font* probe = nullptr;     // for glyph look-ups, which do not depend on the size
    };
    struct OpenFont {
        int face;
        FontStyle style;
        int px;
        TTF_Font* font;
    };
    void AddFace(const char* family, const char* script);
    bool AddFaceCovering(char32_t codepoint);
    bool Provides(int face, char32_t codepoint);
    int FirstFaceWith(char32_t codepoint);

    void Tell(LogLevel level, std::string line);

    std::vector<Face> faces_;
    bool keepLines_ = false;
    std::vector<std::pair<LogLevel, std::string>> keptLines_;
    std::list<OpenFont> open_;  // most recently used first
    std::unordered_map<char32_t, int> firstFace_;  // -1: no face has it
    std::vector<char32_t> searched_;               // code points already looked for beyond the chain
    std::unordered_map<std::string, int> widths_;  // shaped widths in whole pixels, by face, style, size, text
};

}  // namespace eng::sdl
