#pragma once
// One word per thing, per language: what every text of a language calls the OK button, the two documents,
// the steps, gold, withdrawing, claiming, "free", the language and the settings. A player who meets
// "Privacy Policy" on one screen and "Data Protection Rules" on the next wonders whether they are two
// documents. Each entry is the part every inflected form shares (Russian "Политика/Политику
// конфиденциальности" share "конфиденциальности"; Amharic changes the last syllable's letter, so its
// entry stops before it), so the texts can decline it as their sentence needs.
#include <array>
#include <cstddef>
#include <string_view>

enum class Term : std::size_t { Ok, PrivacyPolicy, TermsOfUse, Steps, Gold, Withdraw, Claim, Free, Language, Settings };
inline constexpr std::size_t kTermCount = 10;
const char* TermName(Term term);

struct Glossary {
    std::string_view language;  // as the country table names it
    std::array<std::string_view, kTermCount> terms;
    std::string_view operator[](Term term) const { return terms[static_cast<std::size_t>(term)]; }
};

// The glossary of the key's language, or none for a key of no country.
const Glossary* GlossaryOf(std::string_view key);
