#pragma once
// The money tables the game ships, as text, and the ways a content file goes wrong: cut short, a row of
// one table changed without its pair, a cell too large for any sum.
#include <fstream>
#include <sstream>
#include <string>

struct MoneyTableTexts {
    std::string money;   // EndlessMoney.json
    std::string tokens;  // TokenMoney.txt
};

inline std::string ShippedText(const std::string& file) {
    std::ifstream in(std::string(CORAL_SOURCE_DIR) + "/assets/JSON/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline MoneyTableTexts ShippedMoneyTables() { return {ShippedText("EndlessMoney.json"), ShippedText("TokenMoney.txt")}; }

// The text with its line `line` (from 0) replaced.
inline std::string WithLine(const std::string& text, std::size_t line, const std::string& replacement) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < line && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return text;
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + replacement + (end == std::string::npos ? "" : text.substr(end));
}

// The currency reward table's row `row` as its file writes it; its first line is the opening bracket.
inline std::string WithMoneyRow(const std::string& money, std::size_t row, const std::string& cells) {
    return WithLine(money, row + 1, "[" + cells + "],");
}
