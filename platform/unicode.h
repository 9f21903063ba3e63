#pragma once
// What a text library knows about the world's writing and money: where a line may break in any script
// (Thai, Lao, Khmer and Burmese have no spaces between words, so only a dictionary knows where a word
// ends), and how a country writes an amount of its currency. Backed by ICU in every build (the browser's
// carries the part of ICU's data the game uses).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Unicode {

// For each position 0..text.size(): 1 where a line may start (UAX #14), 0 elsewhere. Position 0 is never a
// break; a position after a hard line break is one. Lines break after the spaces that end them. Should ICU
// fail to load its rules, lines break at spaces and after CJK characters (and it is logged once).
void LineBreaks(std::u32string_view text, std::vector<std::uint8_t>& mayBreakBefore);

enum class Sign { OnlyMinus, Always };  // Always: a "+" before a gain, placed as the locale places signs
struct MoneyStyle {
    std::string_view locale;        // such as "de_DE"
    std::string_view currencyCode;  // ISO 4217, such as "EUR"
    // The sign to write where the locale's data have none of their own for the currency and would write
    // its code instead (and the sign of the fallback).
    std::string_view symbol;
    Sign sign = Sign::OnlyMinus;
};
// `decimal` (digits with an optional '.' and fraction, as "%.7G" writes a float) as the locale writes that
// currency: its pattern, grouping, decimal sign, digits and number of decimals. Amounts are cut to the
// currency's decimals, never rounded up, so a balance is never shown higher than it is. None when the
// amount or the locale cannot be formatted (the caller keeps its own way of writing it).
std::optional<std::string> FormatMoney(const MoneyStyle& style, std::string_view decimal);

// A count (`decimal` as above) as the locale writes numbers: its grouping, decimal sign and digits, at most
// two decimals, cut rather than rounded. None when it cannot be formatted.
std::optional<std::string> FormatNumber(std::string_view locale, std::string_view decimal);

}  // namespace eng::Unicode
