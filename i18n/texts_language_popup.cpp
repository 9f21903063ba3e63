#include "i18n/texts.h"

const TextTable& LanguagePopupTexts() {
    static const TextTable table("LanguagePopup", {"lab_Language"},
                                 {
                                     {{"Russia"}, {"язык"}},
                                     {{"Korea"}, {"언어"}},
                                     {EnglishKeys(), {"Language"}},
                                     {{"Japan"}, {"言語選択"}},
                                     {{"Brazil"}, {"texto"}},
                                     {{"Thailand"}, {"ภาษา"}},
                                     {{"Philippines"}, {"Wika"}},
                                     {{"Indonesia"}, {"Bahasa"}},
                                     {SpanishKeys(), {"Idiomas"}},
                                     {{"VietNam"}, {"Ngôn ngữ"}},
                                     {{"France"}, {"Langue"}},
                                     {{"Germany"}, {"Sprache"}},
                                     {{"Turkey"}, {"Dil"}},
                                     {{"India"}, {"भाषा"}},
                                     {{"Pakistan"}, {"زبان"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"ভাষা"}},
                                     {{"SouthAfrica"}, {"Taal"}},
                                     {ArabicKeys(), {"لغة"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ቋንቋ"}},
                                     {{"Kenya"}, {"Lugha"}},
                                     {{"Italy"}, {"Lingua"}},
                                     {{"Netherlands"}, {"Taal"}},
                                     {{"Romania"}, {"Limba"}},
                                     {{"Greece"}, {"Γλώσσα"}},
                                     {{"Poland"}, {"Język"}},
                                     {{"Sweden"}, {"Språk"}},
                                 });
    return table;
}
