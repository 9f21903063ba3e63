/*
 * Supplies the short words shown during play: praise, the tutorial's hints and the new-record
 * line. Each function builds its table on the first call and hands out a reference to that one
 * table from then on. The three tables list the same country keys in the same order, so a new
 * country needs a row in each of them. The texts hold no marks to fill in, so they can be shown as
 * looked up.
 */
#include "i18n/texts.h"

// Three grades of praise, from the mildest to the strongest. The grade is chosen by place in the
// row, so a translation has to keep the order rising: the third text should sound stronger than
// the second, and the second stronger than the first.
const TextTable& ClearPraiseTexts() {
    // Go by the place and not by the English wording: the English text for lab_Good is "Great!",
    // while lab_Great gets "Excellent!". The Urdu and Arabic rows name their shaping as a third
    // part after the texts; without it their letters would not be joined and ordered as those
    // scripts need.
    static const TextTable table("ClearPraise", {"lab_Good", "lab_Great", "lab_Amazing"},
                                 {
                                     {{"Russia"}, {"Отлично!", "Великолепно!", "Потрясающе!"}},
                                     {{"Korea"}, {"좋아요!", "훌륭해요!", "놀라워요!"}},
                                     {EnglishKeys(), {"Great!", "Excellent!", "Amazing!"}},
                                     {{"Japan"}, {"いいね！", "すばらしい！", "最高！"}},
                                     {{"Brazil"}, {"Ótimo!", "Excelente!", "Incrível!"}},
                                     {{"Thailand"}, {"เยี่ยม!", "ยอดเยี่ยม!", "สุดยอด!"}},
                                     {{"Philippines"}, {"Galing!", "Napakahusay!", "Kamangha-mangha!"}},
                                     {{"Indonesia"}, {"Hebat!", "Luar biasa!", "Menakjubkan!"}},
                                     {SpanishKeys(), {"¡Genial!", "¡Excelente!", "¡Increíble!"}},
                                     {{"VietNam"}, {"Hay lắm!", "Xuất sắc!", "Tuyệt vời!"}},
                                     {{"France"}, {"Super !", "Excellent !", "Incroyable !"}},
                                     {{"Germany"}, {"Toll!", "Ausgezeichnet!", "Fantastisch!"}},
                                     {{"Turkey"}, {"Harika!", "Mükemmel!", "İnanılmaz!"}},
                                     {{"India"}, {"बढ़िया!", "शानदार!", "कमाल!"}},
                                     {{"Pakistan"}, {"زبردست!", "شاندار!", "کمال!"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"দারুণ!", "চমৎকার!", "অসাধারণ!"}},
                                     {{"SouthAfrica"}, {"Puik!", "Uitstekend!", "Ongelooflik!"}},
                                     {ArabicKeys(), {"رائع!", "ممتاز!", "مذهل!"}, Shaping::Default},
                                     {{"Ethiopia"}, {"ጎበዝ!", "በጣም ጥሩ!", "ድንቅ!"}},
                                     {{"Kenya"}, {"Safi!", "Hodari sana!", "Ajabu!"}},
                                     {{"Italy"}, {"Ottimo!", "Eccellente!", "Incredibile!"}},
                                     {{"Netherlands"}, {"Goed zo!", "Uitstekend!", "Geweldig!"}},
                                     {{"Romania"}, {"Grozav!", "Excelent!", "Uimitor!"}},
                                     {{"Greece"}, {"Τέλεια!", "Εξαιρετικά!", "Απίστευτο!"}},
                                     {{"Poland"}, {"Super!", "Doskonale!", "Niesamowite!"}},
                                     {{"Sweden"}, {"Snyggt!", "Utmärkt!", "Fantastiskt!"}},
                                 });
    // The table is a function-local static, so the reference stays good until the program shuts
    // down and callers may keep it. The language also makes the first call's construction happen
    // once, even when two threads arrive together.
    return table;
}

// One hint for each of three tutorial steps, in the order they are played. The wording is bound to
// the step: the first is about dragging a piece into a gap, the second about filling a column, the
// third about one block that clears a row and a column together. If the boards of these steps are
// changed or reordered, the hints have to move with them in each row.
const TextTable& TutorialHintTexts() {
    // A row needs three texts, one for each name. The Urdu and Arabic hints are written as single
    // lines, and a shaped line cannot wrap by itself, so a longer wording there needs a line break
    // placed by hand, as the consent question in AgreementTexts has. The other rows carry no
    // written breaks.
    static const TextTable table(
        "TutorialHint", {"lab_Step1", "lab_Step2", "lab_Step3"},
        {
            {{"Russia"}, {"Перетащите фигуру в пустые клетки", "Заполните столбец, чтобы убрать его", "Один блок уберёт и строку, и столбец"}},
            {{"Korea"}, {"블록을 끌어 빈칸을 채우세요", "세로줄을 채우면 사라져요", "블록 하나로 가로줄과 세로줄을 함께 지워요"}},
            {EnglishKeys(), {"Drag the piece into the gap", "Fill the column to clear it", "One block clears a row and a column"}},
            {{"Japan"}, {"ピースをすき間までドラッグしよう", "縦の列をそろえて消そう", "1つのブロックで横と縦を同時に消そう"}},
            {{"Brazil"}, {"Arraste a peça até o espaço vazio", "Complete a coluna para limpá-la", "Um bloco limpa uma linha e uma coluna"}},
            {{"Thailand"}, {"ลากชิ้นส่วนไปใส่ช่องว่าง", "เติมแถวแนวตั้งให้เต็มเพื่อล้าง", "บล็อกเดียวล้างได้ทั้งแถวนอนและแถวตั้ง"}},
            {{"Philippines"}, {"I-drag ang piraso sa bakanteng puwang", "Punuin ang hanay para mawala ito", "Isang bloke, buburahin ang pahalang at patayo"}},
            {{"Indonesia"}, {"Seret balok ke celah yang kosong", "Penuhi kolom untuk menghapusnya", "Satu balok menghapus baris dan kolom"}},
            {SpanishKeys(), {"Arrastra la pieza al hueco", "Completa la columna para borrarla", "Un bloque borra una fila y una columna"}},
            {{"VietNam"}, {"Kéo khối vào chỗ trống", "Lấp đầy cột để xóa nó", "Một ô xóa được cả hàng lẫn cột"}},
            {{"France"}, {"Faites glisser la pièce dans le trou", "Remplissez la colonne pour l'effacer", "Un bloc efface une ligne et une colonne"}},
            {{"Germany"}, {"Ziehen Sie das Teil in die Lücke", "Füllen Sie die Spalte, um sie zu leeren", "Ein Block leert eine Reihe und eine Spalte"}},
            {{"Turkey"}, {"Parçayı boşluğa sürükle", "Sütunu doldur, temizlensin", "Tek blok hem satırı hem sütunu temizler"}},
            {{"India"}, {"टुकड़े को खाली जगह में खींचें", "कॉलम भरें, वह साफ़ हो जाएगा", "एक ब्लॉक से पंक्ति और कॉलम दोनों साफ़"}},
            {{"Pakistan"}, {"ٹکڑے کو خالی جگہ میں کھینچیں", "کالم بھریں تاکہ وہ صاف ہو جائے", "ایک بلاک سے قطار اور کالم دونوں صاف"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"টুকরোটি টেনে ফাঁকা জায়গায় বসান", "কলামটি ভরলেই মুছে যাবে", "একটি ব্লকে সারি আর কলাম দুটোই মুছুন"}},
            {{"SouthAfrica"}, {"Sleep die stuk na die gaping", "Vul die kolom om dit skoon te maak", "Een blok maak 'n ry en 'n kolom skoon"}},
            {ArabicKeys(), {"اسحب القطعة إلى الفراغ", "املأ العمود لإزالته", "مربع واحد يزيل صفًا وعمودًا"}, Shaping::Default},
            {{"Ethiopia"}, {"ቁራጩን ወደ ባዶው ቦታ ይጎትቱ", "ዓምዱን ሙሉ ያድርጉት እንዲጠፋ", "አንድ ብሎክ ረድፍና ዓምድ ያጠፋል"}},
            {{"Kenya"}, {"Buruta kipande hadi kwenye pengo", "Jaza safu wima ili iondoke", "Kipande kimoja huondoa mstari na safu"}},
            {{"Italy"}, {"Trascina il pezzo nello spazio vuoto", "Riempi la colonna per eliminarla", "Un blocco elimina una riga e una colonna"}},
            {{"Netherlands"}, {"Sleep het blok naar het gat", "Vul de kolom om hem weg te spelen", "Eén blokje wist een rij en een kolom"}},
            {{"Romania"}, {"Trage piesa în spațiul liber", "Umple coloana ca să dispară", "Un bloc șterge un rând și o coloană"}},
            {{"Greece"}, {"Σύρε το κομμάτι στο κενό", "Γέμισε τη στήλη για να σβηστεί", "Ένα τετράγωνο σβήνει γραμμή και στήλη"}},
            {{"Poland"}, {"Przeciągnij klocek w lukę", "Wypełnij kolumnę, by ją usunąć", "Jeden klocek usuwa rząd i kolumnę"}},
            {{"Sweden"}, {"Dra biten till luckan", "Fyll kolumnen så försvinner den", "En bit tömmer en rad och en kolumn"}},
        });
    return table;
}

// A table with a single label. It has the same form as the larger ones, so the same lookup and the
// same fallback to another row work on it.
const TextTable& NewBestTexts() {
    // The inner braces stay even for one text, because a row holds a list of texts. The
    // exclamation mark is part of each text, so nothing needs to be added when the line is shown.
    static const TextTable table("NewBest", {"lab_NewBest"},
                                 {
                                     {{"Russia"}, {"Новый рекорд!"}},
                                     {{"Korea"}, {"신기록!"}},
                                     {EnglishKeys(), {"New best!"}},
                                     {{"Japan"}, {"ハイスコア更新！"}},
                                     {{"Brazil"}, {"Novo recorde!"}},
                                     {{"Thailand"}, {"สถิติใหม่!"}},
                                     {{"Philippines"}, {"Bagong rekord!"}},
                                     {{"Indonesia"}, {"Rekor baru!"}},
                                     {SpanishKeys(), {"¡Nuevo récord!"}},
                                     {{"VietNam"}, {"Kỷ lục mới!"}},
                                     {{"France"}, {"Nouveau record !"}},
                                     {{"Germany"}, {"Neuer Rekord!"}},
                                     {{"Turkey"}, {"Yeni rekor!"}},
                                     {{"India"}, {"नया रिकॉर्ड!"}},
                                     {{"Pakistan"}, {"نیا ریکارڈ!"}, Shaping::KeepMarksWesternDigits},
                                     {{"Bengal"}, {"নতুন রেকর্ড!"}},
                                     {{"SouthAfrica"}, {"Nuwe rekord!"}},
                                     {ArabicKeys(), {"رقم قياسي جديد!"}, Shaping::Default},
                                     {{"Ethiopia"}, {"አዲስ ክብረ ወሰን!"}},
                                     {{"Kenya"}, {"Rekodi mpya!"}},
                                     {{"Italy"}, {"Nuovo record!"}},
                                     {{"Netherlands"}, {"Nieuw record!"}},
                                     {{"Romania"}, {"Record nou!"}},
                                     {{"Greece"}, {"Νέο ρεκόρ!"}},
                                     {{"Poland"}, {"Nowy rekord!"}},
                                     {{"Sweden"}, {"Nytt rekord!"}},
                                 });
    return table;
}
