#pragma once
// The loader of the two money tables: the currency reward table (one row of amounts per reward) and the
// token table (one token amount per reward). Both are content files found by path under the assets folder.
#include "platform/routine.h"
#include "save/public.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReadJSON {
public:
    static constexpr const char* kMoneyTablePath = "JSON/EndlessMoney";
    static constexpr const char* kTokenTablePath = "JSON/TokenMoney";

    static ReadJSON& Instance();

    // Loads both tables into the global state a moment after it is started; the game manager starts it.
    eng::Routine GetMoneyInfo();
    // Fills the token table of the global state from its file.
    void getTokenMoney();
    // Fills the currency reward table of the global state from its file.
    void getCountryMoney();
    // Empties both tables of the global state, with a log line, unless they are whole and agree
    // (economy/money_table_check.h): the cash layer then pays gold only.
    void CheckTables();

private:
    ReadJSON() = default;
    bool tokenTableLeftOver_ = false;  // the last token table read had text after what was read of it
};

// The currency reward table from its JSON text: an array of rows, each an array of at least 11 cells (an id,
// then USD, JPY, KRW, RUB, BRL, THB, PHP, IDR, MXI, VND), a cell being a number or a string holding one.
// A damaged table is refused whole (none), with the reason in *error: paying from half a table would pay
// amounts that disagree with the token table.
std::optional<std::vector<MoreCountryMoney>> ParseMoneyTable(std::string_view text, std::string* error);

// The token table from its text, one number a line (anything from a carriage return on is dropped), into
// `out`; returns how many entries were read. Reading stops at the first line that is not a number that can
// be paid (empty, not a number, negative or not finite); entries after it stay 0. *stoppedAt tells that
// line (from 1) when the stop left more non-empty text behind (one past the room in `out` when the text
// goes on beyond it), else 0.
std::size_t ParseTokenTable(std::string_view text, std::array<float, Public::kTokenTableSize>& out, std::size_t* stoppedAt);

// The row of both tables that pays the reward with this reward count: the count itself while the tables
// reach it, and past their end the last row again, so a keen player's rewards keep the last, smallest
// amount. None when either table is empty (missing or damaged): the cash layer pays nothing.
std::optional<std::size_t> RewardRow(const Public& global, int rewardCount);
