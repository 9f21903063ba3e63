#include "i18n/texts.h"

const TextTable& GameOverTexts() {
    static const TextTable table("GameOverPopup", {"lab_Receive", "lab_replay"},
                                 {
                                     {{"Russia"}, {"Получить", "Начать заново"}},
                                     {{"Korea"}, {"받기", "다시 시작"}},
                                     {EnglishKeys(), {"Receive", "Restart"}},
                                     {{"Japan"}, {"受給", "再起動"}},
                                     {{"Brazil"}, {"receber", "Reiniciar"}},
                                     {{"Thailand"}, {"รับ", "เริ่มใหม่"}},
                                     {{"Philippines"}, {"Tanggapin", "Simulan muli"}},
                                     {{"Indonesia"}, {"Terima", "Mulai ulang"}},
                                     {SpanishKeys(), {"Recibir", "Reiniciar"}},
                                     {{"VietNam"}, {"Nhận", "Chơi lại"}},
                                     {{"France"}, {"Recevoir", "Redémarrer"}},
                                     {{"Germany"}, {"Erhalten", "Neu starten"}},
                                     {{"Turkey"}, {"Al", "Yeniden başlat"}},
                                     {{"India"}, {"प्राप्त करें", "फिर से शुरू करें"}},
                                     {{"Pakistan"}, {"وصول کریں۔", "دوبارہ شروع کریں"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"গ্রহণ করুন", "আবার শুরু করুন"}},
                                     {{"SouthAfrica"}, {"Ontvang", "Herbegin"}},
                                     {ArabicKeys(), {"يستلم", "إعادة تشغيل"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ተቀበል", "እንደገና ጀምር"}},
                                     {{"Kenya"}, {"Pokea", "Anza upya"}},
                                     {{"Italy"}, {"Ricevi", "Ricomincia"}},
                                     {{"Netherlands"}, {"Ontvangen", "Opnieuw beginnen"}},
                                     {{"Romania"}, {"Primește", "Reîncepe"}},
                                     {{"Greece"}, {"Λήψη", "Επανεκκίνηση"}},
                                     {{"Poland"}, {"Odbierz", "Zacznij od nowa"}},
                                     {{"Sweden"}, {"Ta emot", "Börja om"}},
                                 });
    return table;
}
