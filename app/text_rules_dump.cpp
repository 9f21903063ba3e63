#include "app/text_rules_dump.h"

#include "economy/currency.h"
#include "i18n/countries.h"
#include "i18n/texts.h"
#include "platform/json.h"
#include "platform/unicode.h"
#include "platform/utf8.h"

#include <cstdint>
#include <vector>

namespace {

// Amounts that show each part of a locale's pattern: zero, cents, a cut fraction (never rounded up),
// grouping, and a sum past a million.
constexpr float kAmounts[] = {0.f, 0.05f, 3.129f, 1234.5f, 1234567.f};
constexpr float kCounts[] = {0.f, 76.f, 12345.67f};

// The code points before which a line may start, as "3,9,14".
std::string BreakPositions(std::string_view text) {
    std::vector<std::uint8_t> mayBreak;
    eng::Unicode::LineBreaks(eng::Utf8::Decode(text), mayBreak);
    std::string out;
    for (std::size_t i = 0; i < mayBreak.size(); ++i)
        if (mayBreak[i]) out += (out.empty() ? "" : ",") + std::to_string(i);
    return out;
}

}  // namespace

std::string DumpTextRulesJsonLines() {
    std::string out;
    for (const Country& country : Countries()) {
        eng::Json money = eng::Json::array(), counts = eng::Json::array(), breaks = eng::Json::array();
        for (float amount : kAmounts) {
            money.push_back(LocalMoneyText(country.key, amount));
            money.push_back(LocalMoneyText(country.key, amount, MoneySign::Plus));
        }
        for (float count : kCounts) counts.push_back(LocalCountText(country.key, count));
        for (const TextTable* table : AllTextTables()) {
            const TextRow* row = table->FindRow(country.key);
            if (!row) continue;
            for (std::string_view text : row->texts)
                if (!text.empty()) breaks.push_back({text, BreakPositions(text)});
        }
        const eng::Json line = {{"key", country.key}, {"money", money}, {"counts", counts}, {"breaks", breaks}};
        out += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}
