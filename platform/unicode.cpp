#include "platform/unicode.h"

#include "platform/log.h"

#include <unicode/brkiter.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace eng::Unicode {
namespace {

// The rules when ICU has none to give (its data did not load): a line may start after a space or a line
// break, and after any CJK character (those scripts wrap between characters; Korean puts spaces between
// its words).
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool BreaksAfter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
void SimpleLineBreaks(std::u32string_view text, std::vector<std::uint8_t>& out) {
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const char32_t before = text[i - 1];
        const bool atSpaceEnd = IsBreakingSpace(before) && (i == text.size() || !IsBreakingSpace(text[i]));
        out[i] = atSpaceEnd || before == U'\n' || before == U'\r' || BreaksAfter(before);
    }
}

bool LooksDecimal(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
}

// Korean puts spaces between its words and keeps each word whole on a line, as its players read it; the
// Unicode rules by default would let a line break between any two syllables.
bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
void KeepKoreanWordsWhole(std::u32string_view text, std::vector<std::uint8_t>& out) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (out[i] && IsHangul(text[i - 1]) && IsHangul(text[i])) out[i] = 0;
}

// Japanese may break between any two characters, but reads far better broken between its phrases
// (動画を|見て|手に入れよう), which ICU finds with its dictionary; kana tell a Japanese text.
bool HasKana(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
}

std::unique_ptr<icu::BreakIterator> MakeLineIterator(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) {
        made.reset();
        static std::atomic<bool> told{false};
        if (!told.exchange(true))
            eng::Log::Warning(std::string("Unicode: ICU has no line rules for '") + locale.getName() + "' (" + u_errorName(status) +
                              "); lines break at spaces only");
    }
    return made;
}

// One iterator of each kind per thread (scenes are built on a worker too); making one loads the rules and
// dictionaries, which is far dearer than a layout.
icu::BreakIterator* LineIterator(std::u32string_view text) {
    if (HasKana(text)) {
        thread_local std::unique_ptr<icu::BreakIterator> phrases = MakeLineIterator(icu::Locale("ja@lw=phrase"));
        if (phrases) return phrases.get();
    }
    thread_local std::unique_ptr<icu::BreakIterator> iterator = MakeLineIterator(icu::Locale::getRoot());
    return iterator.get();
}

std::optional<std::string> Written(const icu::number::LocalizedNumberFormatter& formatter, std::string_view decimal) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString formatted =
        formatter.formatDecimal(icu::StringPiece(decimal.data(), static_cast<std::int32_t>(decimal.size())), status)
            .toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string out;
    formatted.toUTF8String(out);
    return out;
}
}  // namespace

void LineBreaks(std::u32string_view text, std::vector<std::uint8_t>& mayBreakBefore) {
    mayBreakBefore.assign(text.size() + 1, 0);
    if (text.empty()) return;
    if (icu::BreakIterator* it = LineIterator(text)) {
        // ICU counts in UTF-16 units; remember where each code point starts.
        icu::UnicodeString utf16;
        std::vector<std::int32_t> unitToPoint;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i] > 0x10FFFF || (text[i] >= 0xD800 && text[i] <= 0xDFFF) ? 0xFFFD : text[i];
            utf16.append(static_cast<UChar32>(c));
            unitToPoint.resize(static_cast<std::size_t>(utf16.length()), static_cast<std::int32_t>(i));
        }
        unitToPoint.push_back(static_cast<std::int32_t>(text.size()));
        it->setText(utf16);
        for (std::int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next())
            if (at > 0 && static_cast<std::size_t>(at) < unitToPoint.size())
                mayBreakBefore[static_cast<std::size_t>(unitToPoint[static_cast<std::size_t>(at)])] = 1;
        mayBreakBefore[0] = 0;
        KeepKoreanWordsWhole(text, mayBreakBefore);
        return;
    }
    SimpleLineBreaks(text, mayBreakBefore);
}

std::optional<std::string> FormatMoney(const MoneyStyle& style, std::string_view decimal) {
    if (!LooksDecimal(decimal)) return std::nullopt;
    if (style.currencyCode.size() != 3) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const std::string code(style.currencyCode);
    const icu::CurrencyUnit unit(icu::StringPiece(code.c_str()), status);
    if (U_FAILURE(status)) return std::nullopt;
    const std::string locale(style.locale);
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                               .unit(unit)
                               .roundingMode(UNUM_ROUND_DOWN)
                               .sign(style.sign == Sign::Always ? UNUM_SIGN_ALWAYS : UNUM_SIGN_AUTO);
    std::optional<std::string> out = Written(formatter, decimal);
    // The locale knows no sign of its own for this currency and wrote its code.
    if (const std::size_t at = out ? out->find(code) : std::string::npos; at != std::string::npos && !style.symbol.empty())
        out->replace(at, code.size(), style.symbol);
    return out;
}

std::optional<std::string> FormatNumber(std::string_view locale, std::string_view decimal) {
    if (!LooksDecimal(decimal)) return std::nullopt;
    const std::string name(locale);
    const auto formatter = icu::number::NumberFormatter::withLocale(icu::Locale(name.c_str()))
                               .precision(icu::number::Precision::maxFraction(2))
                               .roundingMode(UNUM_ROUND_DOWN);
    return Written(formatter, decimal);
}

}  // namespace eng::Unicode
