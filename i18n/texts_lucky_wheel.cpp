#include "i18n/texts.h"

// Left-to-right chance labels end in "<b>": the count follows in bold and "</b>" closes it.
const TextTable& TurntableTexts() {
    static const TextTable table(
        "TurntableScript", {"turntableTitle", "turntableChanceText", "turntableAdButText", "turntableThanksButText"},
        {
            {{"Russia"}, {"Бесплатные шаги", "Шанс на сегодня:<b>", "Получить", "Нет, спасибо"}},
            {{"Korea"}, {"무료 단계", "오늘의 기회:<b>", "받다", "고맙지 만 사양 할게"}},
            {EnglishKeys(), {"Free steps", "Today's chance:<b>", "Receive", "No,thanks"}},
            {{"Japan"}, {"無料の手順", "今日のチャンス：<b>", "受け取る", "結構です"}},
            {{"Brazil"}, {"Passos grátis", "Chance de hoje:<b>", "Receber", "Não, obrigado"}},
            {{"Thailand"}, {"ก้าวฟรี", "โอกาสวันนี้:<b>", "รับ", "ไม่ล่ะ ขอบคุณ"}},
            {{"Philippines"}, {"Libreng hakbang", "Pagkakataon ngayon:<b>", "Tanggapin", "Hindi, salamat"}},
            {{"Indonesia"}, {"Langkah gratis", "Kesempatan hari ini:<b>", "Terima", "Tidak, terima kasih"}},
            {SpanishKeys(), {"pasos gratis", "La oportunidad de hoy:<b>", "Recibir", "No, gracias"}},
            {{"VietNam"}, {"Bước miễn phí", "Cơ hội hôm nay:<b>", "Nhận", "Không, cảm ơn"}},
            // French sets a no-break space before the colon.
            {{"France"}, {"Pas gratuits", "Chances du jour\u00A0:<b>", "Recevoir", "Non merci"}},
            {{"Germany"}, {"Freie Schritte", "Die heutige Chance: <b>", "Erhalten", "Nein Danke"}},
            {{"Turkey"}, {"Ücretsiz adımlar", "Bugünkü şans:<b>", "Al", "Hayır, teşekkürler"}},
            {{"India"}, {"मुफ़्त कदम", "आज का मौका:<b>", "प्राप्त करें", "नहीं, धन्यवाद"}},
            {{"Pakistan"}, {"مفت اقدامات", "آج کا موقع: ", "وصول کریں۔", "نہیں شکریہ"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"বিনামূল্যে ধাপ", "আজকের সুযোগ:<b>", "গ্রহণ করুন", "না, ধন্যবাদ"}},
            {{"SouthAfrica"}, {"Gratis stappe", "Vandag se kans:<b>", "Ontvang", "Nee, dankie"}},
            {ArabicKeys(), {"خطوات مجانية", "فرصة اليوم:", "يستلم", "ًلا شكرا"}, Shaping::Default},
            {{"Ethiopia"}, {"ነፃ እርምጃዎች", "የዛሬ ዕድል፡<b>", "ተቀበል", "አይ፣ አመሰግናለሁ"}},
            {{"Kenya"}, {"Hatua za bure", "Nafasi ya leo:<b>", "Pokea", "Hapana, asante"}},
            {{"Italy"}, {"Passi gratuiti", "Possibilità di oggi:<b>", "Ricevi", "No, grazie"}},
            {{"Netherlands"}, {"Gratis stappen", "Kans van vandaag:<b>", "Ontvangen", "Nee, bedankt"}},
            {{"Romania"}, {"Pași gratuiți", "Șansa de azi:<b>", "Primește", "Nu, mulțumesc"}},
            {{"Greece"}, {"Δωρεάν βήματα", "Σημερινή ευκαιρία:<b>", "Λήψη", "Όχι, ευχαριστώ"}},
            {{"Poland"}, {"Darmowe kroki", "Dzisiejsza szansa:<b>", "Odbierz", "Nie, dziękuję"}},
            {{"Sweden"}, {"Gratis steg", "Dagens chans:<b>", "Ta emot", "Nej tack"}},
        });
    return table;
}

std::string TurntableChanceLine(const LocalizedTexts& texts, int chances) {
    const std::string count = std::to_string(chances);
    const std::string& label = texts[TurntableSlot::ChanceLabel];
    if (texts.direction == TextDirection::RightToLeft) return "<b>" + count + "</b>" + label;
    return label + count + "</b>";
}
