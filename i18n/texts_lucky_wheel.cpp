/*
 * Holds the wheel popup's words by country key and builds its spins-left line. The table supplies
 * the title, the count label and two button captions; TurntableChanceLine then takes one country's
 * texts and joins the label to the number. The two lean on each other: a left-to-right label opens
 * the bold run that the function closes, while a right-to-left label brings no tag and gets the
 * number, with both tags, in front. A change to one side needs the other changed with it.
 */
#include "i18n/texts.h"

// Left-to-right chance labels end in "<b>": the count follows in bold and "</b>" closes it. The count is
// of the spins left today, and the button starts one (after its video).
const TextTable& TurntableTexts() {
    // Texts stand in the order of the names above the rows, and that order alone ties a text to
    // its label, so TurntableSlot::ChanceLabel has to stay the place of turntableChanceText.
    // Nothing is put between label and count, so a space wanted there must be in the label itself.
    static const TextTable table(
        "TurntableScript", {"turntableTitle", "turntableChanceText", "turntableAdButText", "turntableThanksButText"},
        {
            {{"Russia"}, {"Бесплатные шаги", "Вращений сегодня: <b>", "Крутить", "Нет, спасибо"}},
            {{"Korea"}, {"무료 걸음", "오늘 남은 기회: <b>", "돌리기", "괜찮아요"}},
            {EnglishKeys(), {"Free steps", "Spins left today: <b>", "Spin", "No, thanks"}},
            {{"Japan"}, {"無料ステップ", "今日の残り回数：<b>", "回す", "結構です"}},
            {{"Brazil"}, {"Passos grátis", "Giros restantes hoje: <b>", "Girar", "Não, obrigado"}},
            {{"Thailand"}, {"ก้าวฟรี", "สิทธิ์หมุนวันนี้: <b>", "หมุน", "ไม่ล่ะ ขอบคุณ"}},
            {{"Philippines"}, {"Libreng hakbang", "Natitirang ikot ngayon: <b>", "Paikutin", "Hindi, salamat"}},
            {{"Indonesia"}, {"Langkah gratis", "Sisa putaran hari ini: <b>", "Putar", "Tidak, terima kasih"}},
            {SpanishKeys(), {"Pasos gratis", "Giros restantes hoy: <b>", "Girar", "No, gracias"}},
            {{"VietNam"}, {"Bước miễn phí", "Lượt quay hôm nay: <b>", "Quay", "Không, cảm ơn"}},
            // French sets a no-break space before the colon.
            {{"France"}, {"Des pas gratuits", "Tours restants aujourd'hui\u00A0: <b>", "Tourner", "Non merci"}},
            {{"Germany"}, {"Gratis-Schritte", "Drehungen heute: <b>", "Drehen", "Nein, danke"}},
            {{"Turkey"}, {"Ücretsiz adımlar", "Bugünkü çevirme hakkı: <b>", "Çevir", "Hayır, teşekkürler"}},
            {{"India"}, {"मुफ़्त कदम", "आज बचे स्पिन: <b>", "घुमाएँ", "नहीं, धन्यवाद"}},
            {{"Pakistan"}, {"مفت قدم", "آج کے باقی اسپن: ", "گھمائیں", "نہیں، شکریہ"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"বিনামূল্যে ধাপ", "আজ বাকি স্পিন: <b>", "ঘোরান", "না, ধন্যবাদ"}},
            {{"SouthAfrica"}, {"Gratis stappe", "Draaie oor vandag: <b>", "Draai", "Nee, dankie"}},
            {ArabicKeys(), {"خطوات مجانية", "الدورات المتبقية اليوم: ", "أدر العجلة", "لا، شكرًا"}, Shaping::Default},
            {{"Ethiopia"}, {"ነፃ እርምጃዎች", "የዛሬ ቀሪ ዙሮች፦ <b>", "አሽከርክር", "አይ፣ አመሰግናለሁ"}},
            {{"Kenya"}, {"Hatua za bure", "Mizunguko iliyobaki leo: <b>", "Zungusha", "Hapana, asante"}},
            {{"Italy"}, {"Passi gratuiti", "Giri rimasti oggi: <b>", "Gira", "No, grazie"}},
            {{"Netherlands"}, {"Gratis stappen", "Draaibeurten vandaag: <b>", "Draaien", "Nee, bedankt"}},
            {{"Romania"}, {"Pași gratuiți", "Învârtiri rămase azi: <b>", "Învârte", "Nu, mulțumesc"}},
            {{"Greece"}, {"Δωρεάν βήματα", "Περιστροφές για σήμερα: <b>", "Γύρισε", "Όχι, ευχαριστώ"}},
            {{"Poland"}, {"Darmowe kroki", "Pozostałe obroty dziś: <b>", "Zakręć", "Nie, dziękuję"}},
            {{"Sweden"}, {"Gratis steg", "Snurr kvar i dag: <b>", "Snurra", "Nej tack"}},
        });
    return table;
}

// Joins the label as it comes and shapes only the number, so the texts must have been shaped
// before. The count is not clamped: zero is written as 0.
std::string TurntableChanceLine(const LocalizedTexts& texts, int chances) {
    // In the digits of the row's own words (Eastern Arabic beside Arabic words).
    const std::string count = PrepareText(std::to_string(chances), texts.shaping);
    const std::string& label = texts[TurntableSlot::ChanceLabel];
    // A shaped label is in display order, with its colon at the left, so the count goes in front
    // to read as the sentence's end. The tags are added after the shaping.
    if (texts.direction == TextDirection::RightToLeft) return "<b>" + count + "</b>" + label;
    // With 3 chances the English row gives "Spins left today: 3", the 3 alone in bold.
    return label + count + "</b>";
}
