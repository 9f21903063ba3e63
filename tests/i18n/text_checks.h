#pragma once
// Checks over every text table and every country key. Each finding names the table, the key and the label,
// so that a failing run says which row a translator has to mend.
#include "i18n/countries.h"
#include "i18n/glossary.h"
#include "i18n/text_table.h"


#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextFinding {
    std::string table;
    std::string key;
    std::string label;  // the slot's label; empty when the whole row is missing
    std::string what;
};
std::string Describe(const std::vector<TextFinding>& findings);

// The scripts a language is written in. Digits, spaces, punctuation and symbols belong to every script.
enum class Script { Latin, Cyrillic, Greek, Arabic, Devanagari, Bengali, Thai, Ethiopic, Hangul, Japanese };
const char* ScriptName(Script script);
// The script of a letter, or none for a character every script shares (digits, punctuation, symbols).
std::optional<Script> ScriptOf(char32_t c);
// The script each country's language is written in; none for a key of no country.
std::optional<Script> ExpectedScript(std::string_view key);

// Keys that have no row in a table, and rows whose slot is empty where `empties` says texts are required.
enum class EmptySlots { Refused, Allowed };
std::vector<TextFinding> FindMissingTexts(const TextTable& table, EmptySlots empties = EmptySlots::Refused);

// Letters of another script than the key's own language, in the texts as the player sees them (rich-text
// tags and {placeholders} aside). Some words stay in Latin letters in every language on purpose (the
// game's name, say): `latinNames` lists them, and only they are accepted.
std::vector<TextFinding> FindForeignScript(const TextTable& table, const std::vector<std::string_view>& latinNames = {});

// An Arabic-script letter that shaping gives a contextual form. The hamza (U+0621) joins nothing and is
// drawn as written, so it is not one of them.
bool IsJoiningArabicLetter(char32_t c);

// Right-to-left texts that reach the player in reading order rather than display (shaped) form: an Arabic
// letter left in its plain, unjoined code point.
std::vector<TextFinding> FindUnshapedRightToLeft(const TextTable& table);

// The glossary's word for a term, in every key's text of a slot that names it (compared without regard
// to case, as ICU folds it): one document, one button, one currency of the game, one name each.
struct TermUse {
    std::size_t slot;
    Term term;
};
std::vector<TextFinding> FindOffGlossary(const TextTable& table, const std::vector<TermUse>& uses);

// Digits of two systems in one text as the player sees it (Western beside Eastern Arabic, say).
std::vector<TextFinding> FindMixedDigits(const TextTable& table);

// Amounts written by hand into a row rather than filled in where a placeholder ("{target}") stands: any
// digit of a row's text outside its placeholders.
std::vector<TextFinding> FindUnformattedAmounts(const TextTable& table);

// A row's text with each placeholder filled in, in reading order.
struct FilledAmount {
    std::string_view placeholder;  // "{target}"
    std::string written;
};
std::string FilledText(std::string_view text, const std::vector<FilledAmount>& amounts);
