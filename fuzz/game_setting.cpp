// The settings record: any stored text is refused with a reason (the record untouched) or read into
// settings that write and read back unchanged.
#include "fuzz_check.h"
#include "save/saved_json.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    const GameSetting before = GameSetting::FirstLaunch();
    GameSetting setting = before;
    std::string error;
    if (!ParseGameSetting(text, setting, error)) {
        FUZZ_REQUIRE(!error.empty());
        FUZZ_REQUIRE(setting == before);
        return 0;
    }
    GameSetting reread;
    FUZZ_REQUIRE(ParseGameSetting(ToJson(setting), reread, error));
    FUZZ_REQUIRE(reread == setting);
    return 0;
}
