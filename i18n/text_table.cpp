/*
 * Holds a screen's words by country key and prepares them for display. Lookup() finds the row and
 * runs each of its texts through PrepareText(), so the table keeps the words as written and the
 * shaping is done again on each call.
 */
#include "i18n/text_table.h"

#include "i18n/arabic_shaper.h"

// Only views are stored: the characters have to outlive the table, as string literals do.
TextTable::TextTable(std::string_view screen, std::vector<std::string_view> slots, std::vector<TextRow> rows)
    : screen_(screen), slots_(std::move(slots)), rows_(std::move(rows)) {}

const TextRow* TextTable::FindRow(std::string_view key) const {
    for (const TextRow& row : rows_)
        for (std::string_view k : row.keys)
            if (k == key) return &row;
    return nullptr;
}

std::optional<LocalizedTexts> TextTable::Lookup(std::string_view key) const {
    const TextRow* row = FindRow(key);
    if (!row) return std::nullopt;
    LocalizedTexts out;
    // Direction is derived from the shaping, so a row left at None counts as left to right.
    out.direction = row->shaping == Shaping::None ? TextDirection::LeftToRight : TextDirection::RightToLeft;
    out.shaping = row->shaping;
    out.texts.reserve(row->texts.size());
    for (std::string_view text : row->texts) out.texts.push_back(PrepareText(text, row->shaping));
    return out;
}

std::string PrepareText(std::string_view text, Shaping shaping) {
    switch (shaping) {
        case Shaping::Default: return ShapeArabic(text);
        case Shaping::KeepMarksWesternDigits: return ShapeArabic(text, Diacritics::Keep, Digits::Western);
        case Shaping::None:
        case Shaping::DisplayReady: break;
    }
    return std::string(text);
}

std::vector<std::string_view> Keys(std::initializer_list<std::vector<std::string_view>> lists) {
    std::vector<std::string_view> keys;
    // Duplicates stay in, which changes no result because FindRow() stops at the first match.
    for (const auto& list : lists) keys.insert(keys.end(), list.begin(), list.end());
    return keys;
}
