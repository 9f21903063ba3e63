#include "platform/prefs_packed.h"

#include "platform/prefs.h"

#include <zlib.h>

#include <cstring>
#include <optional>

namespace eng::prefs_packed {
namespace {

constexpr char kMagic[4] = {'P', 'K', 'Z', '1'};
constexpr std::size_t kHeaderBytes = 24;
// A header that claims more than this is damage: no value of the game comes near it, and the store refuses
// to set a longer text.
constexpr std::uint64_t kMostLength = kMostTextBytes;

void PutLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
std::uint64_t GetLittle(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// zlib's fastest level: a save of the saved game stays well under a tenth of a millisecond, and the packed text
// fits one page either way. The stream is made once per thread and reset for each text: setting up its
// tables cost more than deflating a few kilobytes.
class Deflater {
public:
    Deflater() { ready_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK; }
    ~Deflater() {
        if (ready_) deflateEnd(&stream_);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    std::optional<std::string> Deflate(std::string_view text) {
        if (!ready_ || deflateReset(&stream_) != Z_OK) return std::nullopt;
        std::string packed(deflateBound(&stream_, static_cast<uLong>(text.size())), '\0');
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        stream_.avail_in = static_cast<uInt>(text.size());
        stream_.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream_.avail_out = static_cast<uInt>(packed.size());
        if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return std::nullopt;
        packed.resize(stream_.total_out);
        return packed;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
};

}  // namespace

std::uint64_t Checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

std::string EncodeHeader(const Header& header) {
    std::string blob(kMagic, sizeof kMagic);
    PutLittle(blob, header.rows, 4);
    PutLittle(blob, header.length, 8);
    PutLittle(blob, header.checksum, 8);
    return blob;
}

std::optional<Header> DecodeHeader(std::string_view blob) {
    if (blob.size() != kHeaderBytes || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    Header header;
    header.rows = static_cast<std::uint32_t>(GetLittle(blob, 4, 4));
    header.length = GetLittle(blob, 8, 8);
    header.checksum = GetLittle(blob, 16, 8);
    return header;
}

std::optional<std::string> Unpack(const Rows& rows, const Header& header) {
    if (rows.size() != header.rows || header.length > kMostLength) return std::nullopt;
    std::string packed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].place != static_cast<long long>(i)) return std::nullopt;
        packed += rows[i].bytes;
    }
    std::string text(static_cast<std::size_t>(header.length), '\0');
    uLongf length = static_cast<uLongf>(text.size());
    // zlib checks its own stream (and its Adler-32); the checksum then vouches for every byte of the text.
    const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &length, reinterpret_cast<const Bytef*>(packed.data()),
                              static_cast<uLong>(packed.size()));
    if (rc != Z_OK || length != header.length || Checksum(text) != header.checksum) return std::nullopt;
    return text;
}

std::optional<Plan> Pack(const Rows& stored, std::string_view text) {
    thread_local Deflater deflater;
    const std::optional<std::string> deflated = deflater.Deflate(text);
    if (!deflated) return std::nullopt;
    const std::string& packed = *deflated;
    Plan plan;
    for (std::size_t at = 0; at < packed.size(); at += kRowBytes) {
        Row row{static_cast<long long>(at / kRowBytes), packed.substr(at, kRowBytes)};
        const auto place = static_cast<std::size_t>(row.place);
        if (place >= stored.size() || stored[place].place != row.place || stored[place].bytes != row.bytes) plan.written.push_back(row);
        plan.after.push_back(std::move(row));
    }
    for (const Row& row : stored) {
        if (row.place >= static_cast<long long>(plan.after.size()) || row.place < 0) plan.removed.push_back(row.place);
    }
    plan.header = {static_cast<std::uint32_t>(plan.after.size()), text.size(), Checksum(text)};
    return plan;
}

}  // namespace eng::prefs_packed
