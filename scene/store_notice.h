#pragma once
// A line along the top of the screen, over every screen, saying that this run does not save the player's
// progress: the store could only be read, or not opened at all. It stays for the whole run, because it stays
// true for the whole run.
#include <string>

enum class StoreNotice { ReadOnly, NotSaved };

void ShowStoreNotice(StoreNotice notice);
// The notice's words in the language of a country key (English for a key of no country).
std::string StoreNoticeText(const std::string& countryKey, std::size_t slot);
