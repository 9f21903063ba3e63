#pragma once
// The loading screen's one-line consent text for a country key: the words around two links, the privacy
// policy and the terms of use, each link's words in the key's link colour. Left-to-right keys read the
// privacy link first; right-to-left keys show the terms link leftmost, their words already in display form.
#include <optional>
#include <string>
#include <string_view>

// The link colour of the key as six hexadecimal digits, or none for a key of no country.
std::optional<std::string_view> ConsentLinkColor(std::string_view key);
// The line with its link markup, or none for a key without a row (the label keeps what it shows).
std::optional<std::string> ConsentLine(std::string_view key, std::string_view privacyUrl, std::string_view termsUrl);
