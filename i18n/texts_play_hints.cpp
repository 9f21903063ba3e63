/*
 * Supplies the hints for the hammer and for turned pieces, the words around a rewarded video, and
 * two helpers that pick a country's row. CurrentTexts works on whichever table it is given and
 * falls back to the America row for an unknown key. RotatePriceLine makes the same fallback but
 * starts from the raw row, since the price has to be put in before the line is shaped. A table
 * used with either helper therefore needs a row that answers to America.
 */
#include "i18n/texts.h"

#include <string>

namespace {
// Must match the spelling in the PlayHintTexts rows to the letter. A row that spells it otherwise
// would show the braces to the player, as the search would find nothing to replace.
constexpr std::string_view kPriceMark = "{price}";
}

// The armed hammer's line, and what a turned piece costs (filled in with the price, so that the number
// always says what the rotation really takes).
const TextTable& PlayHintTexts() {
    // The second text carries the price mark in each row, placed where that language puts the
    // number: near the end in English, at the very start in the Philippines row. Read straight
    // from this table it still holds the mark, so it has to be shown through RotatePriceLine. The
    // first text has no mark and can be shown as looked up.
    static const TextTable table(
        "PlayHints", {"lab_HammerArmed", "lab_RotatePrice"},
        {
            {{"Russia"}, {"Коснитесь блока, чтобы разбить его", "Повёрнутая фигура стоит {price} золота"}},
            {{"Korea"}, {"부술 블록을 탭하세요", "돌린 블록을 놓으면 {price}골드가 들어요"}},
            {EnglishKeys(), {"Tap a block to smash it", "Placing a turned piece costs {price} gold"}},
            {{"Japan"}, {"壊したいブロックをタップしよう", "回したピースを置くと{price}ゴールドかかります"}},
            {{"Brazil"}, {"Toque num bloco para quebrá-lo", "Colocar uma peça girada custa {price} de ouro"}},
            {{"Thailand"}, {"แตะบล็อกที่ต้องการทุบ", "วางชิ้นส่วนที่หมุนแล้วใช้ {price} ทอง"}},
            {{"Philippines"}, {"I-tap ang bloke para basagin ito", "{price} ginto ang paglalagay ng inikot na piraso"}},
            {{"Indonesia"}, {"Ketuk balok untuk menghancurkannya", "Memasang balok yang diputar butuh {price} emas"}},
            {SpanishKeys(), {"Toca un bloque para romperlo", "Colocar una pieza girada cuesta {price} de oro"}},
            {{"VietNam"}, {"Chạm vào một ô để đập vỡ", "Đặt khối đã xoay tốn {price} vàng"}},
            {{"France"}, {"Touchez un bloc pour le briser", "Poser une pièce tournée coûte {price} pièces d'or"}},
            {{"Germany"}, {"Tippen Sie auf einen Block, um ihn zu zerschlagen", "Ein gedrehtes Teil kostet beim Ablegen {price} Gold"}},
            {{"Turkey"}, {"Kırmak için bir bloğa dokun", "Döndürülmüş parçayı yerleştirmek {price} altın tutar"}},
            {{"India"}, {"तोड़ने के लिए किसी ब्लॉक पर टैप करें", "घुमाया हुआ टुकड़ा रखने पर {price} सोना लगता है"}},
            {{"Pakistan"}, {"توڑنے کے لیے کسی بلاک کو ٹیپ کریں", "گھمایا ہوا ٹکڑا رکھنے پر {price} سونا لگتا ہے"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"ভাঙতে একটি ব্লকে ট্যাপ করুন", "ঘোরানো টুকরো বসাতে {price} সোনা লাগে"}},
            {{"SouthAfrica"}, {"Tik op 'n blok om dit te breek", "'n Gedraaide stuk neersit kos {price} goud"}},
            {ArabicKeys(), {"المس مربعًا لتحطيمه", "وضع قطعة مُدارة يكلّف {price} ذهب"}, Shaping::Default},
            {{"Ethiopia"}, {"ለማፍረስ ብሎክ ይንኩ", "የዞረ ቁራጭ ማስቀመጥ {price} ወርቅ ያስከፍላል"}},
            {{"Kenya"}, {"Gusa kipande ili kukivunja", "Kuweka kipande kilichozungushwa kunagharimu dhahabu {price}"}},
            {{"Italy"}, {"Tocca un blocco per romperlo", "Posare un pezzo ruotato costa {price} oro"}},
            {{"Netherlands"}, {"Tik op een blokje om het te breken", "Een gedraaid blok neerleggen kost {price} goud"}},
            {{"Romania"}, {"Atinge un bloc ca să-l spargi", "Plasarea unei piese rotite costă {price} aur"}},
            {{"Greece"}, {"Πάτησε ένα τετράγωνο για να το σπάσεις", "Η τοποθέτηση γυρισμένου κομματιού κοστίζει {price} χρυσό"}},
            {{"Poland"}, {"Dotknij klocka, aby go rozbić", "Położenie obróconego klocka kosztuje {price} złota"}},
            {{"Sweden"}, {"Tryck på ett block för att krossa det", "Att lägga en vriden bit kostar {price} guld"}},
        });
    return table;
}

// A rewarded video that failed or took too long, and the wait's way out.
const TextTable& VideoWaitTexts() {
    // The first text covers both a failed and a late video, so it must not name a cause; it only
    // says that there is none now and to try later. The second is the caption for leaving the
    // wait.
    static const TextTable table(
        "VideoWait", {"lab_NoVideo", "lab_Cancel"},
        {
            {{"Russia"}, {"Сейчас видео нет. Попробуйте позже.", "Отмена"}},
            {{"Korea"}, {"지금은 볼 수 있는 영상이 없어요. 나중에 다시 시도해 주세요.", "취소"}},
            {EnglishKeys(), {"No video is available right now. Try again later.", "Cancel"}},
            {{"Japan"}, {"今は見られる動画がありません。あとでもう一度お試しください。", "キャンセル"}},
            {{"Brazil"}, {"Nenhum vídeo disponível agora. Tente mais tarde.", "Cancelar"}},
            {{"Thailand"}, {"ขณะนี้ไม่มีวิดีโอ โปรดลองอีกครั้งภายหลัง", "ยกเลิก"}},
            {{"Philippines"}, {"Walang video sa ngayon. Subukan ulit mamaya.", "Kanselahin"}},
            {{"Indonesia"}, {"Belum ada video saat ini. Coba lagi nanti.", "Batal"}},
            {SpanishKeys(), {"No hay ningún video disponible ahora. Inténtalo más tarde.", "Cancelar"}},
            {{"VietNam"}, {"Hiện chưa có video. Vui lòng thử lại sau.", "Hủy"}},
            {{"France"}, {"Aucune vidéo disponible pour le moment. Réessayez plus tard.", "Annuler"}},
            {{"Germany"}, {"Gerade ist kein Video verfügbar. Bitte versuchen Sie es später erneut.", "Abbrechen"}},
            {{"Turkey"}, {"Şu anda video yok. Daha sonra tekrar dene.", "İptal"}},
            {{"India"}, {"अभी कोई वीडियो उपलब्ध नहीं है। बाद में फिर कोशिश करें।", "रद्द करें"}},
            {{"Pakistan"}, {"ابھی کوئی ویڈیو دستیاب نہیں۔ بعد میں دوبارہ کوشش کریں۔", "منسوخ کریں"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"এখন কোনো ভিডিও নেই। পরে আবার চেষ্টা করুন।", "বাতিল"}},
            {{"SouthAfrica"}, {"Daar is nou geen video nie. Probeer later weer.", "Kanselleer"}},
            {ArabicKeys(), {"لا يتوفر فيديو الآن. حاول مرة أخرى لاحقًا.", "إلغاء"}, Shaping::Default},
            {{"Ethiopia"}, {"አሁን ቪዲዮ የለም። ቆይተው እንደገና ይሞክሩ።", "ሰርዝ"}},
            {{"Kenya"}, {"Hakuna video kwa sasa. Jaribu tena baadaye.", "Ghairi"}},
            {{"Italy"}, {"Nessun video disponibile ora. Riprova più tardi.", "Annulla"}},
            {{"Netherlands"}, {"Er is nu geen video beschikbaar. Probeer het later opnieuw.", "Annuleren"}},
            {{"Romania"}, {"Acum nu există niciun videoclip. Încearcă mai târziu.", "Anulează"}},
            {{"Greece"}, {"Δεν υπάρχει διαθέσιμο βίντεο τώρα. Δοκίμασε ξανά αργότερα.", "Ακύρωση"}},
            {{"Poland"}, {"Teraz nie ma dostępnego filmu. Spróbuj później.", "Anuluj"}},
            {{"Sweden"}, {"Ingen video finns just nu. Försök igen senare.", "Avbryt"}},
        });
    return table;
}

// Gives the words for a key, or the America row's words when the table does not know the key. The
// result is still optional: it is empty if the table has no America row either, so callers have to
// check it.
std::optional<LocalizedTexts> CurrentTexts(const TextTable& table, std::string_view key) {
    if (auto texts = table.Lookup(key)) return texts;
    // No row in these tables spells out America, so one of the shared key lists has to contain it.
    // Taking it out of that list would leave unknown countries without words.
    return table.Lookup("America");
}

// Builds the line that tells what placing a turned piece costs. The price is written as a plain
// whole number, without grouping, and the word for gold comes from the row.
std::string RotatePriceLine(std::string_view key, int price) {
    const TextTable& table = PlayHintTexts();
    // The row is taken instead of the looked-up texts because its words are still unshaped, with
    // the mark intact.
    const TextRow* row = table.FindRow(key);
    // The America row is used below without another check, so PlayHintTexts must keep one.
    if (!row) row = table.FindRow("America");
    std::string text(row->texts[PlayHintSlot::RotatePrice]);
    const std::string value = std::to_string(price);
    // The search goes on behind the inserted number, so what was put in is not scanned again. In
    // English the mark starts at 29; with a price of 30 the two digits take 29 and 30, and the
    // next search begins at 31, finds nothing and ends the loop.
    for (std::size_t at = text.find(kPriceMark); at != std::string::npos; at = text.find(kPriceMark, at + value.size()))
        text.replace(at, kPriceMark.size(), value);
    // Filled in before shaping, so a right-to-left line keeps the number where its sentence has it.
    return PrepareText(text, row->shaping);
}
