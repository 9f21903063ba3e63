#pragma once
// Every row of the store's table carries a check of what it holds, in a column of its own: a flipped bit in a
// stored number (TokenMoney 3,476 read as 227,803,136) is otherwise a valid number, and SQLite's own checks
// do not look inside a row. A row whose check does not match is damage and is never read as a value.
//
// The check is the 64-bit FNV-1a of the row's key, its type's name and its value's bytes, so a change of any
// of them is seen (of one byte always: FNV-1a's steps are one-to-one). A row without a check was written by
// a build from before the checks, or by a tool: it is read as it stands and gets its check at its next write.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::prefs_row_check {

// The column that holds a row's check.
constexpr const char* kColumn = "checksum";

// The kind of a value as its check sees it.
enum class Kind : char { Int = 'i', Float = 'f', Text = 's', Bytes = 'b', None = 'n' };

std::int64_t Of(std::string_view key, std::string_view type, Kind kind, std::string_view value);
std::int64_t OfInt(std::string_view key, std::string_view type, long long value);
std::int64_t OfFloat(std::string_view key, std::string_view type, double value);

enum class State { Sound, Unchecked, Damaged };
// A row read as key, type, value, check (columns 0 to 3).
State Verify(sqlite3_stmt* row);

// Whether the table has the check column: a file from before the checks has not.
bool TableHasChecks(sqlite3* db);

}  // namespace eng::prefs_row_check
