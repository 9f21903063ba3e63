#pragma once
// What the language popup shows and does, apart from its scene objects: which countries have a button,
// which button is highlighted and which title word shows for a key, and the pick itself.
#include "platform/prefs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The popup's country buttons, in layout order (their country index order). The first sixteen redraw
// their sprite for the current key; the rest keep the sprite of the layout.
const std::vector<std::string_view>& LanguagePopupButtonKeys();
inline constexpr int kRedrawnLanguageButtons = 16;
// Every other country, in country-index order ("IndiaEnglish" last): the popup lists them on a second page
// that its "more countries" button opens, so that every key can be picked.
const std::vector<std::string_view>& MoreLanguageKeys();

struct LanguagePopupLook {
    // The button (its country index, below kRedrawnLanguageButtons) drawn in the chosen look; none leaves
    // every redrawn button in the normal look.
    std::optional<int> chosenButton;
    // The title, ready to set; none keeps the title the popup shows.
    std::optional<std::string> title;
};
LanguagePopupLook LanguagePopupLookFor(std::string_view key);

enum class ChoiceResult { Stored, Refused };
// The player picked a country: its key becomes the stored choice that every later launch starts with.
// A key of no country is refused with a log line, so a miswired button cannot store a key for good.
ChoiceResult StoreLanguageChoice(eng::PrefStore& prefs, std::string_view key);
