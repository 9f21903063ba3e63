#pragma once
// What ICU itself says of a text, for checks that hold the game's texts against it: where its words begin
// and end (Thai and the other scripts without spaces by ICU's dictionaries), and how a locale writes money.
// The checks ask ICU directly, never through the game's own wrapper, so a fault in that wrapper shows.
#include <unicode/brkiter.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace icu_check {

// The byte offsets of the text (UTF-8) where ICU's word iterator puts a boundary, 0 and the end included.
inline std::set<std::size_t> WordBoundaries(std::string_view utf8, const char* locale = "") {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale(locale), status));
    std::set<std::size_t> out{0, utf8.size()};
    if (U_FAILURE(status)) return out;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    words->setText(text);
    // UTF-16 offsets back to UTF-8 ones.
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) {
        std::string before;
        text.tempSubString(0, at).toUTF8String(before);
        out.insert(before.size());
    }
    return out;
}

// What a formatter writes of an amount (plain decimal digits); empty when ICU refuses.
inline std::string Written(const icu::number::LocalizedNumberFormatter& formatter, const std::string& decimal) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString written = formatter.formatDecimal(icu::StringPiece(decimal.c_str()), status).toString(status);
    if (U_FAILURE(status)) return {};
    std::string out;
    written.toUTF8String(out);
    return out;
}

// An amount as ICU writes the currency in the locale, cut to its decimals.
inline std::string Money(const char* locale, const char* currency, const std::string& decimal,
                         UNumberSignDisplay sign = UNUM_SIGN_AUTO) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(icu::StringPiece(currency), status);
    if (U_FAILURE(status)) return {};
    return Written(icu::number::NumberFormatter::withLocale(icu::Locale(locale)).unit(unit).roundingMode(UNUM_ROUND_DOWN).sign(sign),
                   decimal);
}

// A count as ICU writes numbers in the locale.
inline std::string Number(const char* locale, const std::string& decimal) {
    return Written(icu::number::NumberFormatter::withLocale(icu::Locale(locale)), decimal);
}

}  // namespace icu_check
