#pragma once
// A line along the top of the screen, over every screen, saying that this run does not save the player's
// progress: the store could only be read, or not opened at all, which stays true for the whole run; or its
// writes are failing now (a full disk), which lasts until a write succeeds again, when the line goes.
#include <string>

enum class StoreNotice { ReadOnly, NotSaved, WritesFailing };

void ShowStoreNotice(StoreNotice notice);
void HideStoreNotice();
// The words of the notice on screen now; "" when there is none.
std::string StoreNoticeShown();
// The notice's words in the language of a country key (English for a key of no country).
std::string StoreNoticeText(const std::string& countryKey, std::size_t slot);
