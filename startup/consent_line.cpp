#include "startup/consent_line.h"

#include "i18n/countries.h"
#include "i18n/texts.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<std::string_view, 12> kOrangeKeys = {"SouthAfrica", "SaudiArabia", "UnitedArabEmirates", "Egypt",
                                                          "Ethiopia",    "Kenya",       "Italy",              "Netherlands",
                                                          "Romania",     "Greece",      "Poland",             "Sweden"};
constexpr std::array<std::string_view, 2> kTealKeys = {"Qatar", "Kuwait"};

std::string Link(std::string_view url, std::string_view color, std::string_view words) {
    std::string out = "<a href=";
    out.append(url).append("><color=#").append(color).append(">").append(words).append("</color></a>");
    return out;
}
}  // namespace

std::optional<std::string_view> ConsentLinkColor(std::string_view key) {
    if (!FindCountry(key)) return std::nullopt;
    if (std::find(kTealKeys.begin(), kTealKeys.end(), key) != kTealKeys.end()) return "7DF9E6";
    if (std::find(kOrangeKeys.begin(), kOrangeKeys.end(), key) != kOrangeKeys.end()) return "F5B856";
    return "F9F256";
}

std::optional<std::string> ConsentLine(std::string_view key, std::string_view privacyUrl, std::string_view termsUrl) {
    const auto texts = ConsentLineTexts().Lookup(key);
    const auto color = ConsentLinkColor(key);
    if (!texts || !color) return std::nullopt;
    const LocalizedTexts& t = *texts;
    const std::string privacy = Link(privacyUrl, *color, t[ConsentSlot::Privacy]);
    const std::string terms = Link(termsUrl, *color, t[ConsentSlot::Terms]);
    if (t.direction == TextDirection::LeftToRight)
        return t[ConsentSlot::Lead] + privacy + t[ConsentSlot::And] + terms + t[ConsentSlot::Tail];
    // Drawn left to right, read right to left: the tail's words come first to a reader, at the right end.
    const std::string& tail = t[ConsentSlot::Tail];
    const bool ownLine = !tail.empty() && tail.front() == '\n';
    // A conjunction of one letter (Arabic «و») is written onto the word after it, with no space between: in
    // drawing order that word is the terms link, at its left. A word of its own (Urdu «اور») stands apart.
    const std::string& conjunction = t[ConsentSlot::And];
    const bool writtenOntoNextWord = eng::Utf8::CountCodePoints(conjunction) == 1;
    return terms + (writtenOntoNextWord ? "" : " ") + conjunction + " " + privacy + (ownLine || tail.empty() ? "" : " ") + tail;
}
