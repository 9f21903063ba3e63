/*
 * Builds a row's check for writing and builds it again for reading, both through Of, so the two
 * agree only while they hash the same bytes. Verify picks the form of the value from the storage
 * class SQLite reports, then compares with the stored check. No state is kept here, but a change
 * to the byte layout would turn checks already stored into damage.
 */
#include "platform/prefs_row_check.h"

#include "platform/prefs_packed.h"

#include <cstring>

namespace eng::prefs_row_check {
namespace {

// Lowest byte first whatever the machine's byte order, so a check stays valid on another one: 258
// gives 02 01 and six zeros.
std::string NumberBytes(std::uint64_t bits) {
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// The view borrows SQLite's memory and ends when the statement steps, resets or is finalized. An
// empty blob comes back as null, hence the "".
std::string_view ColumnView(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

}  // namespace

std::int64_t Of(std::string_view key, std::string_view type, Kind kind, std::string_view value) {
    std::string all;
    all.reserve(key.size() + type.size() + value.size() + 3);
    // The zero bytes keep "ab" + "c" apart from "a" + "bc"; the kind byte keeps a number apart
    // from a blob of the same eight bytes.
    all.append(key).append(1, '\0').append(type).append(1, '\0').append(1, static_cast<char>(kind)).append(value);
    return static_cast<std::int64_t>(prefs_packed::Checksum(all));
}

std::int64_t OfInt(std::string_view key, std::string_view type, long long value) {
    return Of(key, type, Kind::Int, NumberBytes(static_cast<std::uint64_t>(value)));
}

std::int64_t OfFloat(std::string_view key, std::string_view type, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Of(key, type, Kind::Float, NumberBytes(bits));
}

State Verify(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 3) == SQLITE_NULL) return State::Unchecked;
    if (sqlite3_column_type(row, 3) != SQLITE_INTEGER) return State::Damaged;
    const std::string key(ColumnView(row, 0)), type(ColumnView(row, 1));
    std::int64_t expected = 0;
    switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER:
            // A float row may hold a whole number as an integer; its check is of the number it stands for.
            expected = type == "float" ? OfFloat(key, type, static_cast<double>(sqlite3_column_int64(row, 2)))
                                       : OfInt(key, type, sqlite3_column_int64(row, 2));
            break;
        case SQLITE_FLOAT: expected = OfFloat(key, type, sqlite3_column_double(row, 2)); break;
        case SQLITE_TEXT: expected = Of(key, type, Kind::Text, ColumnView(row, 2)); break;
        case SQLITE_BLOB: expected = Of(key, type, Kind::Bytes, ColumnView(row, 2)); break;
        default: expected = Of(key, type, Kind::None, ""); break;
    }
    return sqlite3_column_int64(row, 3) == expected ? State::Sound : State::Damaged;
}

bool TableHasChecks(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    // Preparing is enough, as an unknown column already fails there; no row is read.
    const std::string sql = std::string("SELECT ") + kColumn + " FROM prefs LIMIT 0";
    const bool has = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK;
    sqlite3_finalize(raw);
    return has;
}

}  // namespace eng::prefs_row_check
