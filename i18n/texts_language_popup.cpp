/*
 * Supplies the language popup's title for a country key. LanguagePopupLookFor() reads slot Title
 * (0) of the row it finds, and LanguagePopup::i18n() puts the word on lab_Language. With no row
 * for the key, the title on screen stays.
 */
#include "i18n/texts.h"

// The word for "language", as the settings popup's language row writes it too.
const TextTable& LanguagePopupTexts() {
    // There is one slot, so each row is a key list and a list of one text. "Pakistan" gives its
    // word shaped with marks kept, while a key from ArabicKeys() has its marks removed, and both
    // come back marked right to left. Netherlands and SouthAfrica share a word here but keep
    // separate rows.
    static const TextTable table("LanguagePopup", {"lab_Language"},
                                 {
                                     {{"Russia"}, {"Язык"}},
                                     {{"Korea"}, {"언어"}},
                                     {EnglishKeys(), {"Language"}},
                                     {{"Japan"}, {"言語選択"}},
                                     {{"Brazil"}, {"Idioma"}},
                                     {{"Thailand"}, {"ภาษา"}},
                                     {{"Philippines"}, {"Wika"}},
                                     {{"Indonesia"}, {"Bahasa"}},
                                     {SpanishKeys(), {"Idioma"}},
                                     {{"VietNam"}, {"Ngôn ngữ"}},
                                     {{"France"}, {"Langue"}},
                                     {{"Germany"}, {"Sprache"}},
                                     {{"Turkey"}, {"Dil"}},
                                     {{"India"}, {"भाषा"}},
                                     {{"Pakistan"}, {"زبان"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"ভাষা"}},
                                     {{"SouthAfrica"}, {"Taal"}},
                                     {ArabicKeys(), {"اللغة"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ቋንቋ"}},
                                     {{"Kenya"}, {"Lugha"}},
                                     {{"Italy"}, {"Lingua"}},
                                     {{"Netherlands"}, {"Taal"}},
                                     {{"Romania"}, {"Limba"}},
                                     {{"Greece"}, {"Γλώσσα"}},
                                     {{"Poland"}, {"Język"}},
                                     {{"Sweden"}, {"Språk"}},
                                 });
    // A local static is built once, even when two threads make the first call together.
    return table;
}
