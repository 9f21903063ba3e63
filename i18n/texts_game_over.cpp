/*
 * Supplies the two button words of the game-over popup for a country key. The table is built on
 * the first call and the same one is returned from then on. Its Lookup() picks the key's row,
 * shapes the words where the row says so and gives them back by slot.
 */
#include "i18n/texts.h"

// The video button plays on with a fresh board and the score kept, so it says "continue"; the other button
// starts again from zero.
const TextTable& GameOverTexts() {
    // In every row the first word is slot Receive (0) and the second is Replay (1), the order of
    // the two label names here. A row without a third value has Shaping::None and reads left to
    // right. The Pakistan and Arabic rows hold their words in reading order and are shaped on
    // lookup, so they must not be written in display form. For "Germany" the result is
    // "Weiterspielen" and "Neu starten".
    static const TextTable table("GameOverPopup", {"lab_Receive", "lab_replay"},
                                 {
                                     {{"Russia"}, {"Продолжить", "Начать заново"}},
                                     {{"Korea"}, {"계속하기", "다시 시작"}},
                                     {EnglishKeys(), {"Continue", "Restart"}},
                                     {{"Japan"}, {"続ける", "最初から"}},
                                     {{"Brazil"}, {"Continuar", "Reiniciar"}},
                                     {{"Thailand"}, {"เล่นต่อ", "เริ่มใหม่"}},
                                     {{"Philippines"}, {"Magpatuloy", "Magsimula muli"}},
                                     {{"Indonesia"}, {"Lanjutkan", "Mulai ulang"}},
                                     {SpanishKeys(), {"Continuar", "Reiniciar"}},
                                     {{"VietNam"}, {"Chơi tiếp", "Chơi lại"}},
                                     {{"France"}, {"Continuer", "Recommencer"}},
                                     {{"Germany"}, {"Weiterspielen", "Neu starten"}},
                                     {{"Turkey"}, {"Devam et", "Yeniden başla"}},
                                     {{"India"}, {"जारी रखें", "फिर से शुरू करें"}},
                                     {{"Pakistan"}, {"جاری رکھیں", "دوبارہ شروع کریں"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"চালিয়ে যান", "আবার শুরু করুন"}},
                                     {{"SouthAfrica"}, {"Speel voort", "Begin oor"}},
                                     {ArabicKeys(), {"متابعة", "البدء من جديد"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ቀጥል", "እንደገና ጀምር"}},
                                     {{"Kenya"}, {"Endelea", "Anza upya"}},
                                     {{"Italy"}, {"Continua", "Ricomincia"}},
                                     {{"Netherlands"}, {"Doorgaan", "Opnieuw beginnen"}},
                                     {{"Romania"}, {"Continuă", "Reîncepe"}},
                                     {{"Greece"}, {"Συνέχεια", "Από την αρχή"}},
                                     {{"Poland"}, {"Kontynuuj", "Zacznij od nowa"}},
                                     {{"Sweden"}, {"Fortsätt", "Börja om"}},
                                 });
    // The table is static, so the reference stays valid after the return.
    return table;
}
