// The Arabic-script shaper takes text from translators and players: any bytes give valid UTF-8, in every
// combination of its options.
#include "fuzz_check.h"
#include "i18n/arabic_shaper.h"
#include "platform/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    for (Diacritics diacritics : {Diacritics::Remove, Diacritics::Keep}) {
        for (Digits digits : {Digits::Eastern, Digits::Western}) {
            const std::string shaped = ShapeArabic(text, diacritics, digits);
            FUZZ_REQUIRE(eng::Utf8::IsValid(shaped));
            // Shaping only reorders and substitutes letters; it never multiplies the text.
            FUZZ_REQUIRE(eng::Utf8::CountCodePoints(shaped) <= eng::Utf8::CountCodePoints(text) + 1);
        }
    }
    return 0;
}
