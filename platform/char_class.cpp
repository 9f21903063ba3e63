#include "platform/char_class.h"

#include "platform/log.h"

#include <fribidi.h>
#include <locale.h>
#include <wctype.h>

namespace eng::CharClass {
namespace {
// The C library's tables for every Unicode character, whatever locale the program runs in.
locale_t UnicodeTables() {
    static const locale_t tables = [] {
        locale_t made = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!made) Log::Warning("CharClass: the C library has no C.UTF-8 tables; only the letters A to Z count as letters");
        return made;
    }();
    return tables;
}

// Letters by the tables that nonetheless draw nothing: a text holding them looks like one without them.
bool IsBlankLetter(char32_t c) { return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0; }
}  // namespace

bool IsLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    if (c < 0x80 || c > 0x10FFFF || IsBlankLetter(c)) return false;
    const locale_t tables = UnicodeTables();
    return tables && ::iswalpha_l(static_cast<wint_t>(c), tables) != 0;
}

bool IsInvisible(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kDrawNothing[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F},
        {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const Range& r : kDrawNothing)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

bool IsCombiningMark(char32_t c) { return c <= 0x10FFFF && fribidi_get_bidi_type(static_cast<FriBidiChar>(c)) == FRIBIDI_TYPE_NSM; }

}  // namespace eng::CharClass
