// Text measuring with fixed proportions, for headless runs: every test lays text out the same on every
// machine, whatever fonts it has.
#include "platform/draw.h"

namespace eng {
namespace {
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||   // Hangul leading jamo
           (c >= 0x2E80 && c <= 0x303E) ||   // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||   // kana, bopomofo, Hangul compatibility jamo, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||   // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||   // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||   // full-width signs
           (c >= 0x20000 && c <= 0x3FFFD);   // CJK extensions B and later
}
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

class FixedFontProvider final : public FontProvider {
public:
    float Ascent(float sizePx, FontStyle) override { return 0.8f * sizePx; }
    float LineHeight(float sizePx, FontStyle) override { return 1.2f * sizePx; }
    void Advances(const std::u32string& text, float sizePx, FontStyle, std::vector<float>& out) override {
        out.clear();
        out.reserve(text.size());
        for (char32_t c : text) out.push_back(IsControl(c) ? 0.f : (IsWide(c) ? 1.f : 0.55f) * sizePx);
    }
    bool HasGlyph(char32_t c) override { return !IsControl(c) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF; }
};
}  // namespace

std::unique_ptr<FontProvider> MakeFixedFontProvider() { return std::make_unique<FixedFontProvider>(); }

}  // namespace eng
