#pragma once
// A long text value (the saved game, about 10 KB of JSON) is kept in the store packed: deflated, and cut into
// a few rows of a table of its own. Whole, the text spilled from its row onto a chain of overflow pages, and
// every save wrote the row's page, each overflow page and the free-page bookkeeping again, about five 4 KB
// pages of the log; packed, it is about 1 KB in one page beside the value's own row.
//
// The value's own row holds a small header instead of the text: the number of rows, the length and a
// checksum of the whole text. A row that is missing, extra or damaged anywhere (overflow pages included) is
// seen when the value is read back, and the value is then taken as damage, never read changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::prefs_packed {

// Texts longer than this are packed. A shorter one stays a plain row: it fits the page of its row (a row of
// up to about 1000 bytes does on 4 KB pages), so packing it would save no page.
constexpr std::size_t kPackAbove = 960;
// The most bytes in one row of the packed text: the row then fits its page.
constexpr std::size_t kRowBytes = 800;

// 64-bit FNV-1a of the text.
std::uint64_t Checksum(std::string_view text);

struct Header {
    std::uint32_t rows = 0;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
};
// The header's stored form, a 24-byte blob; a blob that is not one reads as none.
std::string EncodeHeader(const Header& header);
std::optional<Header> DecodeHeader(std::string_view blob);

// A row of the packed text as the table holds it: its place (0, 1, ...) and its bytes.
struct Row {
    long long place = 0;
    std::string bytes;
};
using Rows = std::vector<Row>;  // by place, ascending

// The text the rows hold, when they match the header; none when a row is missing, extra or changed.
std::optional<std::string> Unpack(const Rows& rows, const Header& header);

// What a save of `text` over the rows stored now does: the places to delete, the rows to write (a row whose
// bytes are already stored at its place is not written), and the rows and header it leaves. None when the
// text could not be packed (zlib out of memory); the text is then stored plain.
struct Plan {
    std::vector<long long> removed;
    Rows written;
    Rows after;
    Header header;
};
std::optional<Plan> Pack(const Rows& stored, std::string_view text);

}  // namespace eng::prefs_packed
