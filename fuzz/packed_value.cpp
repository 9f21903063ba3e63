// A packed text as the store's file holds it (its header and its rows): any bytes are refused or read as a
// text that matches the header's length and checksum; and any text packs and reads back byte for byte.
#include "fuzz_check.h"
#include "platform/prefs_packed.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    namespace packed = eng::prefs_packed;
    const std::string_view input = FuzzText(data, size);
    // The first 24 bytes as the header, the rest as rows of the stored size.
    if (input.size() >= 24) {
        if (auto header = packed::DecodeHeader(input.substr(0, 24))) {
            packed::Rows rows;
            for (std::size_t at = 24; at < input.size(); at += packed::kRowBytes) {
                rows.push_back({static_cast<long long>(rows.size()), std::string(input.substr(at, packed::kRowBytes))});
            }
            if (auto text = packed::Unpack(rows, *header)) {
                FUZZ_REQUIRE(text->size() == header->length);
                FUZZ_REQUIRE(packed::Checksum(*text) == header->checksum);
            }
        }
    }
    // The input as a text, packed over nothing and then over its own rows.
    auto first = packed::Pack({}, input);
    FUZZ_REQUIRE(first.has_value());
    FUZZ_REQUIRE(packed::Unpack(first->after, first->header) == std::string(input));
    auto again = packed::Pack(first->after, input);
    FUZZ_REQUIRE(again && again->written.empty() && again->removed.empty());
    return 0;
}
