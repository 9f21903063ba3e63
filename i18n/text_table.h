#pragma once
// A screen's localised words: text slots (its labels, in a fixed order) by rows, each row selected by one or
// more country keys. A screen's text method looks its row up each time it is shown and sets every slot.
#include "i18n/countries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a right-to-left row's texts are prepared before they are set. Left-to-right rows use None.
enum class Shaping {
    None,                    // set as written
    Default,                 // shaped, marks removed, Eastern Arabic digits
    KeepMarksWesternDigits,  // shaped, marks kept, digits left as written
    DisplayReady,            // written in the table already in display form
};

struct TextRow {
    std::vector<std::string_view> keys;
    std::vector<std::string_view> texts;  // one per slot, right-to-left texts in reading (logical) order
    Shaping shaping = Shaping::None;
};

// A row's texts ready to set, one per slot.
struct LocalizedTexts {
    std::vector<std::string> texts;
    TextDirection direction = TextDirection::LeftToRight;
    Shaping shaping = Shaping::None;  // how the row was prepared, for pieces put beside its texts
    const std::string& operator[](std::size_t slot) const { return texts[slot]; }
};

class TextTable {
public:
    TextTable(std::string_view screen, std::vector<std::string_view> slots, std::vector<TextRow> rows);

    std::string_view screen() const { return screen_; }
    const std::vector<std::string_view>& slots() const { return slots_; }
    const std::vector<TextRow>& rows() const { return rows_; }

    // The first row that lists the key (exact, case-sensitive), or none.
    const TextRow* FindRow(std::string_view key) const;
    // The key's texts, shaped where the row says; none when no row lists the key, so the screen keeps the
    // words it shows.
    std::optional<LocalizedTexts> Lookup(std::string_view key) const;

private:
    std::string_view screen_;
    std::vector<std::string_view> slots_;
    std::vector<TextRow> rows_;
};

// The text as its row's shaping prepares it.
std::string PrepareText(std::string_view text, Shaping shaping);

// Several key lists (a group and single keys) as one row's keys.
std::vector<std::string_view> Keys(std::initializer_list<std::vector<std::string_view>> lists);
