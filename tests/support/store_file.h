#pragma once
// The bytes of a store's main file, for tests that damage them as a disk would: where a row's record lies.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// The length of a column's value in a record, from its serial type.
inline std::size_t SerialLength(std::uint64_t type) {
    static const std::size_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    return type < 10 ? kFixed[type] : static_cast<std::size_t>((type - 12) / 2);
}

// Where the record of a row lies in the main file: from its header's first byte to the end of its last
// column. The row is found by its key followed by its type's name, which open its body.
// `value` is where the value's own bytes start; they end where its check (8 bytes) begins.
struct Span {
    std::size_t from = 0, to = 0, value = 0;
};
inline std::optional<Span> RecordOf(const std::string& file, const std::string& key, const std::string& type) {
    const std::size_t body = file.find(key + type);
    if (body == std::string::npos || file.find(key + type, body + 1) != std::string::npos) return std::nullopt;
    for (std::size_t headerSize = 2; headerSize < 12 && headerSize <= body; ++headerSize) {
        const std::size_t start = body - headerSize;
        if (static_cast<unsigned char>(file[start]) != headerSize) continue;
        std::size_t at = start + 1, length = 0;
        std::vector<std::uint64_t> types;
        while (at < body) {
            std::uint64_t value = 0;
            unsigned char byte;
            do {
                byte = static_cast<unsigned char>(file[at++]);
                value = value << 7 | (byte & 0x7F);
            } while ((byte & 0x80) && at < body);
            types.push_back(value);
            length += SerialLength(value);
        }
        if (at == body && types.size() == 4 && SerialLength(types[0]) == key.size() && SerialLength(types[1]) == type.size())
            return Span{start, body + length, body + key.size() + type.size()};
    }
    return std::nullopt;
}

