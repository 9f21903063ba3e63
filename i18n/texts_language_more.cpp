/*
 * Supplies the labels for turning between the language popup's two pages. LanguagePopup::i18n()
 * looks the current key up here on showing and after a pick, and a key in no row leaves both
 * labels as they are.
 */
#include "i18n/texts.h"

const TextTable& LanguageMoreTexts() {
    // Rows are searched from the top and the first that lists the key wins, so order matters
    // wherever a key group and a single row share a key. A Brazil entry in SpanishKeys() would
    // change nothing, as the Brazil row comes earlier, but a Kenya entry in EnglishKeys() would
    // hide the Kenya row below it. Each row needs both words, More and then Back, because reading
    // a slot does no range check.
    static const TextTable table("LanguageMore", {"lab_More", "lab_Back"},
                                 {
                                     {{"Russia"}, {"Другие страны", "Назад"}},
                                     {{"Korea"}, {"다른 국가", "뒤로"}},
                                     {EnglishKeys(), {"More countries", "Back"}},
                                     {{"Japan"}, {"その他の国", "戻る"}},
                                     {{"Brazil"}, {"Mais países", "Voltar"}},
                                     {{"Thailand"}, {"ประเทศอื่น ๆ", "ย้อนกลับ"}},
                                     {{"Philippines"}, {"Iba pang bansa", "Bumalik"}},
                                     {{"Indonesia"}, {"Negara lainnya", "Kembali"}},
                                     {SpanishKeys(), {"Más países", "Volver"}},
                                     {{"VietNam"}, {"Quốc gia khác", "Quay lại"}},
                                     {{"France"}, {"Autres pays", "Retour"}},
                                     {{"Germany"}, {"Weitere Länder", "Zurück"}},
                                     {{"Turkey"}, {"Diğer ülkeler", "Geri"}},
                                     {{"India"}, {"अन्य देश", "वापस"}},
                                     {{"Pakistan"}, {"مزید ممالک", "واپس"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"আরও দেশ", "ফিরে যান"}},
                                     {{"SouthAfrica"}, {"Meer lande", "Terug"}},
                                     {ArabicKeys(), {"دول أخرى", "رجوع"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ሌሎች አገሮች", "ተመለስ"}},
                                     {{"Kenya"}, {"Nchi zaidi", "Rudi"}},
                                     {{"Italy"}, {"Altri paesi", "Indietro"}},
                                     {{"Netherlands"}, {"Meer landen", "Terug"}},
                                     {{"Romania"}, {"Alte țări", "Înapoi"}},
                                     {{"Greece"}, {"Άλλες χώρες", "Πίσω"}},
                                     {{"Poland"}, {"Więcej krajów", "Wstecz"}},
                                     {{"Sweden"}, {"Fler länder", "Tillbaka"}},
                                 });
    return table;
}
