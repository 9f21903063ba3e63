/*
 * Loads both money tables into the global state, then empties them again if they fail the
 * cross-check. GetMoneyInfo drives the order: currency table, token table, CheckTables, which
 * needs the results of both and the left-over flag set by the token load. The two parsers work on
 * text alone and report damage to their callers, which write the log. RewardRow later turns a
 * reward count into an index that is valid in both tables.
 */
#include "economy/read_json.h"

#include "economy/money_table_check.h"
#include "platform/compat.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>

namespace {
// A cell's text form as a float; none unless the whole text is a finite number.
std::optional<float> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // A leading plus is taken off first because number parsing in the from_chars manner does not
    // accept one: "+5" reads as 5.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = eng::FromChars(text.data(), text.data() + text.size(), value);
    // The end must be the end of the text, or "12abc" would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> CellValue(const eng::Json& cell) {
    if (cell.is_number()) {
        const double v = cell.get<double>();
        // The bound lies just under the largest float, about 3.4e38, so the narrowing below stays
        // in range; converting a double beyond it would be undefined.
        if (!std::isfinite(v) || std::abs(v) > 3.0e38) return std::nullopt;
        return static_cast<float>(v);
    }
    if (cell.is_string()) return ParseNumber(cell.get_ref<const std::string&>());
    return std::nullopt;
}
}  // namespace

// The one loader is built at the first call and lives until the program ends, so GetMoneyInfo can
// still use its members when it resumes after its wait.
ReadJSON& ReadJSON::Instance() {
    static ReadJSON loader;
    return loader;
}

std::optional<std::vector<MoreCountryMoney>> ParseMoneyTable(std::string_view text, std::string* error) {
    // Every refusal goes through here. Rows already read are local and are dropped with it, so the
    // caller gets a whole table or none. An empty array is not refused: it gives a table of no
    // rows.
    auto fail = [&](const std::string& why) -> std::optional<std::vector<MoreCountryMoney>> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string parseError;
    const std::optional<eng::Json> doc = eng::ParseJson(text, &parseError);
    if (!doc) return fail("not JSON: " + parseError);
    if (!doc->is_array()) return fail("the top level is not an array of rows");
    std::vector<MoreCountryMoney> rows;
    rows.reserve(doc->size());
    for (std::size_t i = 0; i < doc->size(); ++i) {
        const eng::Json& row = (*doc)[i];
        const std::string where = "row " + std::to_string(i);
        // The size test keeps row[c] below within the row; cells past the eleventh are ignored.
        if (!row.is_array() || row.size() < 11) return fail(where + " is not an array of at least 11 cells");
        std::array<float, 11> cells{};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::optional<float> v = CellValue(row[c]);
            if (!v) return fail(where + " cell " + std::to_string(c) + " is not a number");
            // Cell 0 is the id and may be negative; the amounts may not.
            if (c > 0 && *v < 0) return fail(where + " cell " + std::to_string(c) + " is negative");
            cells[c] = *v;
        }
        // The id is cast from float to int, which is undefined outside the int range. The upper
        // test excludes 2147483648 itself, one more than the largest int.
        if (cells[0] < -2147483648.f || cells[0] >= 2147483648.f) return fail(where + " has an id out of range");
        MoreCountryMoney money;
        money.id = static_cast<int>(cells[0]);
        money.USD = cells[1];
        money.JPY = cells[2];
        money.KRW = cells[3];
        money.RUB = cells[4];
        money.BRL = cells[5];
        money.THB = cells[6];
        money.PHP = cells[7];
        money.IDR = cells[8];
        money.MXI = cells[9];
        money.VND = cells[10];
        rows.push_back(money);
    }
    return rows;
}

std::size_t ParseTokenTable(std::string_view text, std::array<float, Public::kTokenTableSize>& out, std::size_t* stoppedAt) {
    if (stoppedAt) *stoppedAt = 0;
    std::size_t count = 0, start = 0;
    // Traced with "5", "x", "7" on three lines: 5 is stored, "x" stops the loop with count 1, and
    // *stoppedAt becomes 2. With "5" followed only by blank lines, count is also 1 but *stoppedAt
    // stays 0.
    while (count < out.size() && start < text.size()) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the text; start then moves past the end and the loop finishes.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        line = line.substr(0, std::min(line.find('\r'), line.size()));
        const std::optional<float> value = ParseNumber(line);
        if (!value || *value < 0) {
            // Only blank lines after the last number are a normal end of the file.
            if (stoppedAt && text.find_first_not_of(" \t\r\n", start) != std::string_view::npos) *stoppedAt = count + 1;
            break;
        }
        out[count++] = *value;
        start = end + 1;
    }
    // A table longer than the room for it would leave its later rewards unpaid without a word.
    if (stoppedAt && count == out.size() && start < text.size() &&
        text.find_first_not_of(" \t\r\n", start) != std::string_view::npos)
        *stoppedAt = count + 1;
    return count;
}

std::optional<std::size_t> RewardRow(const Public& global, int rewardCount) {
    // The shorter table sets the limit, so the row exists in both. With 50 rows in each, count 7
    // gives row 7, count 80 gives row 49 and a negative count gives row 0.
    const std::size_t rows = std::min(global.MoneyInfo.size(), global.TokenMoneyCount);
    if (rows == 0) return std::nullopt;
    const std::size_t count = rewardCount < 0 ? 0 : static_cast<std::size_t>(rewardCount);
    return std::min(count, rows - 1);
}

void ReadJSON::getCountryMoney() {
    Public& global = Public::Instance();
    // Emptied before the load, so that each early return below leaves no rows from an earlier
    // load.
    global.MoneyInfo.clear();
    const std::optional<std::string> text = eng::Resources::LoadText(kMoneyTablePath);
    if (!text) {
        eng::Log::Error("ReadJSON: the currency reward table \"" + std::string(kMoneyTablePath) +
                        "\" is missing; rewards pay no money");
        return;
    }
    std::string error;
    std::optional<std::vector<MoreCountryMoney>> rows = ParseMoneyTable(*text, &error);
    if (!rows) {
        eng::Log::Error("ReadJSON: the currency reward table is damaged (" + error + "); rewards pay no money");
        return;
    }
    global.MoneyInfo = std::move(*rows);
}

void ReadJSON::getTokenMoney() {
    Public& global = Public::Instance();
    global.TokenMoneyInfo.fill(0);
    global.TokenMoneyCount = 0;
    const std::optional<std::string> text = eng::Resources::LoadText(kTokenTablePath);
    if (!text) {
        eng::Log::Error("ReadJSON: the token table \"" + std::string(kTokenTablePath) + "\" is missing; rewards pay no money");
        return;
    }
    std::size_t stoppedAt = 0;
    global.TokenMoneyCount = ParseTokenTable(*text, global.TokenMoneyInfo, &stoppedAt);
    // Kept for CheckTables, which cannot tell from the count alone that text was left behind.
    tokenTableLeftOver_ = stoppedAt > 0;
    // Only a full table with more text after it can report a line beyond the table size; a stop at
    // a bad line happens while there is still room.
    if (stoppedAt > Public::kTokenTableSize)
        eng::Log::Error("ReadJSON: the token table has more than " + std::to_string(Public::kTokenTableSize) + " lines");
    else if (stoppedAt > 0)
        eng::Log::Error("ReadJSON: the token table stops at line " + std::to_string(stoppedAt) + ", which is not an amount");
    if (global.TokenMoneyCount == 0) eng::Log::Error("ReadJSON: the token table holds no amount; rewards pay no money");
}

void ReadJSON::CheckTables() {
    Public& global = Public::Instance();
    // Both files missing has been said already; there is nothing to check.
    if (global.MoneyInfo.empty() && global.TokenMoneyCount == 0) return;
    // The left-over flag is looked at first because Fault sees only the amounts read: a full table
    // with extra lines would have the right length there. The span ends at TokenMoneyCount, not at
    // the array's size, so a short table fails the length test instead of passing its zeros off as
    // amounts.
    std::optional<std::string> fault =
        tokenTableLeftOver_ ? std::optional<std::string>("the token table holds text past its amounts")
                            : MoneyTables::Fault(global.MoneyInfo, std::span<const float>(global.TokenMoneyInfo.data(), global.TokenMoneyCount));
    if (!fault) return;
    eng::Log::Error("ReadJSON: the money tables are damaged (" + *fault + "); rewards pay gold only");
    // Both tables go together, which makes RewardRow return none.
    global.MoneyInfo.clear();
    global.TokenMoneyInfo.fill(0);
    global.TokenMoneyCount = 0;
}

// Until the wait is over the global tables keep what they held before. The check comes last, since
// after the first load alone the token table would not yet match.
eng::Routine ReadJSON::GetMoneyInfo() {
    co_await eng::WaitSeconds{0.01f};
    eng::Log::Info("0000");
    getCountryMoney();
    eng::Log::Info("1111");
    getTokenMoney();
    CheckTables();
    eng::Log::Info("Get Money Json");
}
