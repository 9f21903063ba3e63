// The bounded JSON parser: any text is either refused with a reason or parsed into a tree whose compact form
// parses back to the same tree.
#include "fuzz_check.h"
#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::string error;
    const auto parsed = eng::ParseJson(text, &error);
    if (!parsed) {
        FUZZ_REQUIRE(!error.empty());
        return 0;
    }
    const std::string written = eng::DumpJson(*parsed);
    // The limits are on the input; a refusal of our own output would be a reader that loses data.
    const auto again = eng::ParseJson(written, &error, {.maxBytes = written.size(), .maxDepth = 64});
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(*again == *parsed);
    return 0;
}
