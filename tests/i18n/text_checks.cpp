/*
 * Walks the countries of a text table and returns what breaks a rule as a list of findings, empty
 * when the table passes. The script, right-to-left and mixed-digit checks read texts through
 * Lookup, as a player gets them; the missing-text, glossary and amount checks read the rows as
 * written, through FindRow. Where only visible characters count, VisibleCharacters first drops
 * tags and placeholders, then ScriptOf or DigitSystem sorts what is left, one code point at a
 * time. No state is kept between calls, so the checks can run in any order.
 */
#include "tests/i18n/text_checks.h"

#include "platform/utf8.h"

#include <unicode/unistr.h>

#include <set>

namespace {

// Both ends belong to the range. The ranges do not overlap, so their order in the table does not
// matter. Latin is split around U+00D7 and U+00F7, the multiplication and division signs, which
// are no letters.
struct Range {
    char32_t from, to;
    Script script;
};

// Letters only: marks and letters of each block, as the game's languages use them.
constexpr Range kLetters[] = {
    {U'A', U'Z', Script::Latin},          {U'a', U'z', Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},      {0x0300, 0x036F, Script::Latin},  // accents Vietnamese stacks
    {0x1E00, 0x1EFF, Script::Latin},      {0x0370, 0x03FF, Script::Greek},
    {0x1F00, 0x1FFF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0600, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE70, 0xFEFF, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0980, 0x09FF, Script::Bengali},
    {0x0E00, 0x0E7F, Script::Thai},       {0x1200, 0x139F, Script::Ethiopic},
    {0x1100, 0x11FF, Script::Hangul},     {0x3130, 0x318F, Script::Hangul},
    {0xAC00, 0xD7AF, Script::Hangul},     {0x3040, 0x30FF, Script::Japanese},
    {0x4E00, 0x9FFF, Script::Japanese},   {0x3400, 0x4DBF, Script::Japanese},
};

// Characters of a script's block that other scripts share: the Arabic digits and punctuation, and the
// danda (the full stop of Hindi and Bengali alike, kept in the Devanagari block).
bool SharedAcrossScripts(char32_t c) {
    // U+FEFF is here because it closes the last Arabic range of kLetters, yet it is an invisible
    // mark and no letter.
    return (c >= 0x0660 && c <= 0x066D) || (c >= 0x06F0 && c <= 0x06F9) || c == 0x060C || c == 0x061B ||
           c == 0x061F || c == 0x06D4 || c == 0xFEFF || c == 0x0964 || c == 0x0965;
}

// The words of a text a reader meets: rich-text tags (<b>, <color=..>, link tags) are not shown, and a
// placeholder ({target}) is replaced by a number before it is; the listed Latin names are taken out too.
std::u32string VisibleCharacters(std::string_view text, const std::vector<std::string_view>& latinNames) {
    std::string words(text);
    // Names go first, while the tags are still there, because a listed name may contain one
    // ("<b>X"). The match is on bytes, so case counts. An empty name would be found at every
    // position without end, hence the guard.
    for (std::string_view name : latinNames)
        for (std::size_t at = words.find(name); !name.empty() && at != std::string::npos; at = words.find(name, at))
            words.replace(at, name.size(), " ");
    std::u32string out;
    // The character that ends the tag or placeholder being skipped, 0 outside of one.
    // "<b>{target}</b> now" comes out as " now".
    char32_t closing = 0;
    for (char32_t c : eng::Utf8::Decode(words)) {
        if (closing == 0 && (c == U'<' || c == U'{')) closing = c == U'<' ? U'>' : U'}';
        else if (closing != 0 && c == closing) closing = 0;
        else if (closing == 0) out.push_back(c);
    }
    return out;
}

// A row may hold more texts than the table has labels. With two labels, slot 5 is reported as
// "slot 5" instead of reading past the end.
std::string Label(const TextTable& table, std::size_t slot) {
    return slot < table.slots().size() ? std::string(table.slots()[slot]) : "slot " + std::to_string(slot);
}

// Calls visit(key, slot, text) for every key of every country with the text it is shown.
template <class Visit>
void ForEachShownText(const TextTable& table, Visit visit) {
    // A key without texts is passed over, since absence is for FindMissingTexts to report. `texts`
    // lives for one country only, so a visitor has to copy what it keeps.
    for (const Country& country : Countries()) {
        const auto texts = table.Lookup(country.key);
        if (!texts) continue;
        for (std::size_t slot = 0; slot < texts->texts.size(); ++slot) visit(country, slot, (*texts)[slot]);
    }
}

}  // namespace

// One line for each finding. The label part is left out when the whole row is missing: "Broken /
// Kuwait: no row lists this key".
std::string Describe(const std::vector<TextFinding>& findings) {
    std::string out;
    for (const TextFinding& f : findings)
        out += f.table + " / " + f.key + (f.label.empty() ? "" : " / " + f.label) + ": " + f.what + "\n";
    return out;
}

const char* ScriptName(Script script) {
    switch (script) {
        case Script::Latin: return "Latin";
        case Script::Cyrillic: return "Cyrillic";
        case Script::Greek: return "Greek";
        case Script::Arabic: return "Arabic";
        case Script::Devanagari: return "Devanagari";
        case Script::Bengali: return "Bengali";
        case Script::Thai: return "Thai";
        case Script::Ethiopic: return "Ethiopic";
        case Script::Hangul: return "Hangul";
        case Script::Japanese: return "Japanese";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new script is not handled above.
    return "?";
}

std::optional<Script> ScriptOf(char32_t c) {
    // Has to come before the table: the danda U+0964 lies inside the Devanagari range, and a
    // Bengali sentence ending in it would otherwise count as mixed.
    if (SharedAcrossScripts(c)) return std::nullopt;
    for (const Range& r : kLetters)
        if (c >= r.from && c <= r.to) return r.script;
    return std::nullopt;
}

std::optional<Script> ExpectedScript(std::string_view key) {
    const Country* country = FindCountry(key);
    if (!country) return std::nullopt;
    const std::string_view language = country->language;
    if (language == "Russian") return Script::Cyrillic;
    if (language == "Greek") return Script::Greek;
    if (language == "Arabic" || language == "Urdu") return Script::Arabic;
    if (language == "Hindi") return Script::Devanagari;
    if (language == "Bengali") return Script::Bengali;
    if (language == "Thai") return Script::Thai;
    if (language == "Amharic") return Script::Ethiopic;
    if (language == "Korean") return Script::Hangul;
    if (language == "Japanese") return Script::Japanese;
    // Latin is the fallback, so a new language in another script needs its own line above, or its
    // proper letters are reported as foreign.
    return Script::Latin;
}

std::vector<TextFinding> FindMissingTexts(const TextTable& table, EmptySlots empties) {
    std::vector<TextFinding> out;
    const std::string name(table.screen());
    // Goes by the countries and not by the rows, since a key that no row lists can't be noticed
    // from the rows.
    for (const Country& country : Countries()) {
        const TextRow* row = table.FindRow(country.key);
        if (!row) {
            out.push_back({name, std::string(country.key), "", "no row lists this key"});
            continue;
        }
        for (std::size_t slot = 0; slot < table.slots().size(); ++slot) {
            // The length test comes first and guards the index below it. A row that is too short
            // is reported even where empty texts are allowed.
            if (slot >= row->texts.size()) out.push_back({name, std::string(country.key), Label(table, slot), "the row has no text for this label"});
            else if (empties == EmptySlots::Refused && row->texts[slot].empty())
                out.push_back({name, std::string(country.key), Label(table, slot), "the text is empty"});
        }
    }
    return out;
}

std::vector<TextFinding> FindForeignScript(const TextTable& table, const std::vector<std::string_view>& latinNames) {
    std::vector<TextFinding> out;
    ForEachShownText(table, [&](const Country& country, std::size_t slot, const std::string& text) {
        // Must hold a value, as the message below reads it; the ScriptOfEachLanguage test holds
        // every country key to that.
        const std::optional<Script> expected = ExpectedScript(country.key);
        for (char32_t c : VisibleCharacters(text, latinNames)) {
            const std::optional<Script> script = ScriptOf(c);
            if (!script || script == expected) continue;
            out.push_back({std::string(table.screen()), std::string(country.key), Label(table, slot),
                           std::string(ScriptName(*script)) + " letters in a " + ScriptName(*expected) + " text: \"" + text + "\""});
            // One finding for a text is enough; the remaining slots and countries are still
            // checked.
            break;
        }
    });
    return out;
}

// Joined forms lie outside both ranges: plain U+0633 is one of these letters, its initial form
// U+FEB3 is not. That is how shaped text passes the check below.
bool IsJoiningArabicLetter(char32_t c) { return (c >= 0x0622 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3); }

std::vector<TextFinding> FindUnshapedRightToLeft(const TextTable& table) {
    std::vector<TextFinding> out;
    ForEachShownText(table, [&](const Country& country, std::size_t slot, const std::string& text) {
        if (country.direction != TextDirection::RightToLeft) return;
        for (char32_t c : eng::Utf8::Decode(text)) {
            // The plain letters: shaping puts each in its joined (initial, medial, final or alone) form.
            if (IsJoiningArabicLetter(c)) {
                out.push_back({std::string(table.screen()), std::string(country.key), Label(table, slot),
                               "not in display form (unjoined letters): \"" + text + "\""});
                // Leaves the visitor only, so each text gives at most one finding and the walk
                // goes on.
                return;
            }
        }
    });
    return out;
}

namespace {
std::string Folded(std::string_view text) {
    // The view need not end in a null, so the length is passed along, in the 32-bit type ICU
    // takes.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    u.foldCase().toUTF8String(out);
    return out;
}

// The digit system of a character, or 0 for a character that is no digit.
int DigitSystem(char32_t c) {
    // Each entry starts a run of ten code points. The result is the index plus one, which keeps 0
    // free for "no digit": U+0663 falls in the second run and gives 2.
    constexpr char32_t kZeros[] = {U'0', 0x0660, 0x06F0, 0x0966, 0x09E6, 0x0E50, 0x1369, 0xFF10};
    for (int i = 0; i < int(std::size(kZeros)); ++i)
        if (c >= kZeros[i] && c <= kZeros[i] + 9) return i + 1;
    return 0;
}
}  // namespace

std::vector<TextFinding> FindOffGlossary(const TextTable& table, const std::vector<TermUse>& uses) {
    std::vector<TextFinding> out;
    for (const Country& country : Countries()) {
        const TextRow* row = table.FindRow(country.key);
        const Glossary* glossary = GlossaryOf(country.key);
        if (!row || !glossary) continue;
        for (const TermUse& use : uses) {
            // A slot the row lacks is left to FindMissingTexts.
            if (use.slot >= row->texts.size()) continue;
            // Searched for anywhere in the text, so the word may stand inside a sentence. An empty
            // word would match any text, which is why a test demands that every term be filled.
            const std::string_view word = (*glossary)[use.term];
            // The rows as written (reading order): the glossary is too.
            if (Folded(row->texts[use.slot]).find(Folded(word)) != std::string::npos) continue;
            out.push_back({std::string(table.screen()), std::string(country.key), Label(table, use.slot),
                           "names " + std::string(TermName(use.term)) + " without the glossary's \"" + std::string(word) +
                               "\": \"" + std::string(row->texts[use.slot]) + "\""});
        }
    }
    return out;
}

std::vector<TextFinding> FindMixedDigits(const TextTable& table) {
    std::vector<TextFinding> out;
    ForEachShownText(table, [&](const Country& country, std::size_t slot, const std::string& text) {
        // Holds each system once, however many digits use it. "٣" beside "3" puts in 2 and 1, and
        // two entries make a finding; "200" alone leaves one.
        std::set<int> systems;
        for (char32_t c : VisibleCharacters(text, {}))
            if (const int system = DigitSystem(c)) systems.insert(system);
        if (systems.size() > 1)
            out.push_back({std::string(table.screen()), std::string(country.key), Label(table, slot),
                           "digits of " + std::to_string(systems.size()) + " systems: \"" + text + "\""});
    });
    return out;
}

std::string FilledText(std::string_view text, const std::vector<FilledAmount>& amounts) {
    std::string out(text);
    // The search resumes after the inserted amount, so what was just written is not searched again
    // for the same placeholder.
    for (const FilledAmount& a : amounts)
        for (std::size_t at = out.find(a.placeholder); at != std::string::npos; at = out.find(a.placeholder, at + a.written.size()))
            out.replace(at, a.placeholder.size(), a.written);
    return out;
}

std::vector<TextFinding> FindUnformattedAmounts(const TextTable& table) {
    std::vector<TextFinding> out;
    for (const Country& country : Countries()) {
        const TextRow* row = table.FindRow(country.key);
        if (!row) continue;
        for (std::size_t slot = 0; slot < row->texts.size(); ++slot) {
            // Placeholders are dropped here, so a digit that remains was typed into the row:
            // "{target}" passes, "50 €" is reported at its 5. A digit that is part of a tag does
            // not count either.
            for (char32_t c : VisibleCharacters(row->texts[slot], {})) {
                if (!DigitSystem(c)) continue;
                out.push_back({std::string(table.screen()), std::string(country.key), Label(table, slot),
                               "an amount written by hand, not the locale's way: \"" + std::string(row->texts[slot]) + "\""});
                break;
            }
        }
    }
    return out;
}
