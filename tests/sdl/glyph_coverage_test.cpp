/*
 * Checks that the fonts have a glyph for each character of the texts in country_lines.txt, where a
 * line holds a key and four words split by tabs. Words are decoded to code points and looked up
 * one by one. Those with Arabic letters are looked up again after ShapeArabic, since the joined
 * forms are other code points. A failure names the key, the code point and the word.
 */
#include "sdl_fixture.h"

#include "i18n/arabic_shaper.h"
#include "platform/utf8.h"

#include <fstream>
#include <sstream>

using namespace eng;

namespace {
using GlyphCoverageTest = OffscreenTest<64, 64>;

struct CountryLine {
    std::string key;
    std::vector<std::string> words;
};

// A file that cannot be opened gives an empty list, which the test's count of 36 then catches.
std::vector<CountryLine> ReadCountryLines() {
    std::ifstream in(std::string(CORAL_SOURCE_DIR) + "/tests/sdl/country_lines.txt");
    std::vector<CountryLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        CountryLine c;
        std::getline(fields, c.key, '\t');
        for (std::string word; std::getline(fields, word, '\t');) c.words.push_back(word);
        lines.push_back(std::move(c));
    }
    return lines;
}

// One letter in the range is enough, so mixed text is shaped too.
bool IsArabicScript(const std::u32string& text) {
    for (char32_t c : text)
        if (c >= 0x600 && c <= 0x6FF) return true;
    return false;
}

std::string Hex(char32_t c) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return s.str();
}
}  // namespace

TEST_F(GlyphCoverageTest, EveryCountryTextHasAGlyphForEveryCharacter) {
    std::vector<CountryLine> lines = ReadCountryLines();
    ASSERT_EQ(lines.size(), 36u);
    FontProvider& fonts = renderer->Fonts();
    for (const CountryLine& line : lines) {
        SCOPED_TRACE(line.key);
        ASSERT_EQ(line.words.size(), 4u);
        for (const std::string& word : line.words) {
            std::u32string text = Utf8::Decode(word);
            std::vector<std::u32string> forms{text};
            // Arabic-script words are shown in their joined display forms.
            if (IsArabicScript(text)) forms.push_back(Utf8::Decode(ShapeArabic(word)));
            for (const std::u32string& form : forms)
                for (char32_t c : form) EXPECT_TRUE(fonts.HasGlyph(c)) << Hex(c) << " in \"" << word << "\"";
        }
    }
}
