#pragma once
// How this build's text library writes every country's money and counts and where it lets lines break in
// every text of its tables: one JSON object a line, a line per country key. The browser's build and the
// desktop's must answer alike (the page's ICU carries only part of ICU's data), and this is what the
// browser test compares.
#include <string>

std::string DumpTextRulesJsonLines();
