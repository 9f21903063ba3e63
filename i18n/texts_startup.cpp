/*
 * Supplies the words with which a player agrees to the privacy policy and the terms of use before
 * playing. AgreementTexts holds a whole question with its two answers; ConsentLineTexts holds one
 * sentence cut into five parts, so that the two document names stand apart from the words around
 * them. Both tables use the document names of the settings popup, bent to fit the sentence where a
 * language needs it. Neither has marks to fill in, but spaces, line breaks and empty parts belong
 * to the content and have to be kept.
 */
#include "i18n/texts.h"

// The title asks whether to start, the content explains the condition and ends in a question, and
// the last two texts are the answers. Those answers are a bare yes and no, so the content has to
// go on ending in a question that yes accepts and no declines. Turning it into a statement would
// leave the buttons without a meaning.
const TextTable& AgreementTexts() {
    // A long content text is written as several literals, which the language joins with nothing
    // between them. The space at a break therefore sits at the end of the upper piece: "Do you "
    // and "accept them?" make one phrase. The comma alone separates two texts, so a lost comma
    // would silently join neighbours and leave the row one short. The semicolons that end the
    // Greek sentences are that language's question marks and should stay.
    static const TextTable table(
        "AgreementSelect", {"title", "content", "yesText", "noText"},
        {
            {{"Russia"},
             {"Начать игру?",
              "Мы сможем предоставлять вам игровые сервисы только после того, как вы примете Политику "
              "конфиденциальности и Условия использования. Вы согласны?",
              "Да", "Нет"}},
            {{"Korea"},
             {"게임을 시작하시겠습니까?",
              "개인정보 처리방침 및 이용약관에 동의하셔야 게임 서비스를 제공해 드릴 수 있습니다. 동의하시겠습니까?", "예",
              "아니요"}},
            {EnglishKeys(),
             {"Start playing?",
              "We can only provide the game's services once you accept the Privacy Policy and Terms of Use. Do you "
              "accept them?",
              "Yes", "No"}},
            {{"Japan"},
             {"ゲームを始めますか？",
              "ゲームのサービスをご利用いただくには、プライバシーポリシーと利用規約への同意が必要です。同意しますか？", "はい",
              "いいえ"}},
            {{"Brazil"},
             {"Começar a jogar?",
              "Só podemos oferecer os serviços do jogo depois que você aceitar a Política de Privacidade e os Termos de "
              "Uso. Você aceita?",
              "Sim", "Não"}},
            {{"Thailand"},
             {"เริ่มเล่นเกมไหม?",
              "เราจะให้บริการเกมแก่คุณได้หลังจากที่คุณยอมรับนโยบายความเป็นส่วนตัวและข้อกำหนดการใช้งานแล้วเท่านั้น คุณยอมรับไหม?",
              "ใช่", "ไม่"}},
            {{"Philippines"},
             {"Magsimulang maglaro?",
              "Maibibigay lang namin sa iyo ang mga serbisyo ng laro kapag sumang-ayon ka sa Patakaran sa Privacy at "
              "Mga Tuntunin ng Paggamit. Sumasang-ayon ka ba?",
              "Oo", "Hindi"}},
            {{"Indonesia"},
             {"Mulai bermain?",
              "Kami baru bisa menyediakan layanan game setelah kamu menyetujui Kebijakan Privasi dan Syarat Penggunaan. "
              "Kamu setuju?",
              "Ya", "Tidak"}},
            {SpanishKeys(),
             {"¿Empezar a jugar?",
              "Solo podemos ofrecerte los servicios del juego después de que aceptes la Política de privacidad y los "
              "Términos de uso. ¿Los aceptas?",
              "Sí", "No"}},
            {{"VietNam"},
             {"Bắt đầu chơi?",
              "Chúng tôi chỉ có thể cung cấp dịch vụ trò chơi sau khi bạn đồng ý với Chính sách bảo mật và Điều khoản "
              "sử dụng. Bạn có đồng ý không?",
              "Có", "Không"}},
            // French sets a no-break space before the question mark.
            {{"France"},
             {"Commencer à jouer\u00A0?",
              "Nous ne pouvons vous fournir les services du jeu qu'après votre acceptation de la Politique de "
              "confidentialité et des Conditions d'utilisation. Les acceptez-vous\u00A0?",
              "Oui", "Non"}},
            {{"Germany"},
             {"Spiel starten?",
              "Erst wenn Sie der Datenschutzerklärung und den Nutzungsbedingungen zustimmen, können wir Ihnen die "
              "Dienste des Spiels anbieten. Stimmen Sie zu?",
              "Ja", "Nein"}},
            {{"Turkey"},
             {"Oyun başlasın mı?",
              "Oyun hizmetlerini sunabilmemiz için Gizlilik Politikası'nı ve Kullanım Koşulları'nı kabul etmen gerekiyor. "
              "Kabul ediyor musun?",
              "Evet", "Hayır"}},
            {{"India"},
             {"गेम शुरू करें?",
              "गोपनीयता नीति और उपयोग की शर्तों से सहमत होने के बाद ही हम आपको गेम सेवाएँ दे सकते हैं। क्या आप सहमत "
              "हैं?",
              "हाँ", "नहीं"}},
            // Shaped lines are in display order and cannot wrap: the breaks are written in.
            {{"Pakistan"},
             {"گیم شروع کریں؟",
              "رازداری کی پالیسی اور استعمال کی شرائط\nقبول کرنے کے بعد ہی ہم آپ کو\nگیم کی سروسز فراہم کر سکتے ہیں۔\n"
              "کیا آپ قبول کرتے ہیں؟",
              "جی ہاں", "نہیں"},
             Shaping::KeepMarksWesternDigits},
            {{"Bengal"},
             {"গেম শুরু করবেন?",
              "গোপনীয়তা নীতি ও ব্যবহারের শর্তাবলীতে সম্মত হলে তবেই আমরা আপনাকে গেমের পরিষেবা দিতে পারি। আপনি কি সম্মত?",
              "হ্যাঁ", "না"}},
            {{"SouthAfrica"},
             {"Begin speel?",
              "Ons kan eers speletjiedienste aan jou lewer nadat jy die Privaatheidsbeleid en Gebruiksvoorwaardes "
              "aanvaar het. Aanvaar jy dit?",
              "Ja", "Nee"}},
            // The Arabic question mark, which the shaper sets at the left end, where the sentence ends.
            {ArabicKeys(),
             {"هل تريد بدء اللعب؟",
              "لا يمكننا تقديم خدمات اللعبة إلا\nبعد موافقتك على سياسة الخصوصية\nوشروط الاستخدام. هل توافق؟",
              "نعم", "لا"},
             Shaping::Default},
            {{"Ethiopia"},
             {"መጫወት ይጀምሩ?",
              "የግላዊነት መመሪያውን እና የአጠቃቀም ውሉን ከተቀበሉ በኋላ ብቻ የጨዋታ አገልግሎቶችን ልንሰጥዎ እንችላለን። ይስማማሉ?",
              "አዎ", "አይ"}},
            {{"Kenya"},
             {"Anza kucheza?",
              "Tunaweza kukupa huduma za mchezo baada tu ya kukubali Sera ya Faragha na Masharti ya Matumizi. "
              "Unakubali?",
              "Ndiyo", "Hapana"}},
            {{"Italy"},
             {"Iniziare a giocare?",
              "Possiamo offrirti i servizi di gioco solo dopo che avrai accettato l'Informativa sulla privacy e i "
              "Termini di utilizzo. Li accetti?",
              "Sì", "No"}},
            {{"Netherlands"},
             {"Beginnen met spelen?",
              "Pas nadat je akkoord bent gegaan met het Privacybeleid en de Gebruiksvoorwaarden kunnen we je "
              "de diensten van het spel bieden. Ga je akkoord?",
              "Ja", "Nee"}},
            {{"Romania"},
             {"Începi să joci?",
              "Îți putem oferi serviciile jocului doar după ce accepți Politica de confidențialitate și Termenii de "
              "utilizare. Ești de acord?",
              "Da", "Nu"}},
            {{"Greece"},
             {"Έναρξη παιχνιδιού;",
              "Μπορούμε να σου παρέχουμε τις υπηρεσίες του παιχνιδιού μόνο αφού αποδεχτείς την Πολιτική Απορρήτου και "
              "τους Όρους Χρήσης. Συμφωνείς;",
              "Ναι", "Όχι"}},
            {{"Poland"},
             {"Zacząć grę?",
              "Możemy świadczyć usługi gry dopiero po zaakceptowaniu Polityki prywatności i Warunków korzystania. "
              "Czy akceptujesz?",
              "Tak", "Nie"}},
            {{"Sweden"},
             {"Börja spela?",
              "Vi kan erbjuda dig speltjänster först när du har godkänt Integritetspolicyn och Användarvillkoren. "
              "Godkänner du dem?",
              "Ja", "Nej"}},
        });
    // Changing the table means a rebuild, as it is constant once built. Callers share this one
    // object and must not expect a fresh copy from each call.
    return table;
}

const TextTable& ConsentLineTexts() {
    // An empty string holds its place, so it must not be dropped: without it the parts behind it
    // would move up by one and a document name would land in the wrong label. The spaces between
    // words are inside the lead, the joining word and the tail, so trimming those would run words
    // together. In the Arabic row the opening verb stands in the tail, and in the Urdu row the
    // tail begins with a line break; both concern where the part is placed on screen.
    static const TextTable table(
        "LoadingConsent", {"lead", "privacy", "and", "terms", "tail"},
        {
            {{"Russia"}, {"Я принимаю ", "Политику конфиденциальности", " и ", "Условия использования", ""}},
            {{"Korea"}, {"", "개인정보 처리방침", " 및 ", "이용약관", "에 동의합니다"}},
            {EnglishKeys(), {"I accept the ", "Privacy Policy", " and ", "Terms of Use", ""}},
            {{"Japan"}, {"", "プライバシーポリシー", "と", "利用規約", "に同意します"}},
            {{"Brazil"}, {"Aceito a ", "Política de Privacidade", " e os ", "Termos de Uso", ""}},
            {{"Thailand"}, {"ยอมรับ", "นโยบายความเป็นส่วนตัว", "และ", "ข้อกำหนดการใช้งาน", ""}},
            {{"Philippines"}, {"Sumasang-ayon ako sa ", "Patakaran sa Privacy", " at ", "Mga Tuntunin ng Paggamit", ""}},
            {{"Indonesia"}, {"Saya menyetujui ", "Kebijakan Privasi", " dan ", "Syarat Penggunaan", ""}},
            {SpanishKeys(), {"Acepto la ", "Política de privacidad", " y los ", "Términos de uso", ""}},
            {{"VietNam"}, {"Tôi đồng ý với ", "Chính sách bảo mật", " và ", "Điều khoản sử dụng", ""}},
            {{"France"}, {"J'accepte la ", "Politique de confidentialité", " et les ", "Conditions d'utilisation", ""}},
            {{"Germany"}, {"Ich akzeptiere die ", "Datenschutzerklärung", " und die ", "Nutzungsbedingungen", ""}},
            {{"Turkey"}, {"", "Gizlilik Politikası", " ve ", "Kullanım Koşulları", "'nı kabul ediyorum"}},
            {{"India"}, {"", "गोपनीयता नीति", " और ", "उपयोग की शर्तों", " से सहमत हूँ"}},
            {{"Pakistan"}, {"", "رازداری کی پالیسی", "اور", "استعمال کی شرائط", "\nسے اتفاق کریں"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"আমি ", "গোপনীয়তা নীতি", " ও ", "ব্যবহারের শর্তাবলী", " মেনে নিচ্ছি"}},
            {{"SouthAfrica"}, {"Ek aanvaar die ", "Privaatheidsbeleid", " en die ", "Gebruiksvoorwaardes", ""}},
            {ArabicKeys(), {"", "سياسة الخصوصية", "و", "شروط الاستخدام", "أوافق على"}, Shaping::Default},
            {{"Ethiopia"}, {"", "የግላዊነት መመሪያውን", " እና ", "የአጠቃቀም ውሉን", " እቀበላለሁ"}},
            {{"Kenya"}, {"Ninakubali ", "Sera ya Faragha", " na ", "Masharti ya Matumizi", ""}},
            {{"Italy"}, {"Accetto l'", "Informativa sulla privacy", " e i ", "Termini di utilizzo", ""}},
            {{"Netherlands"}, {"Ik ga akkoord met het ", "Privacybeleid", " en de ", "Gebruiksvoorwaarden", ""}},
            {{"Romania"}, {"Accept ", "Politica de confidențialitate", " și ", "Termenii de utilizare", ""}},
            {{"Greece"}, {"Αποδέχομαι την ", "Πολιτική Απορρήτου", " και τους ", "Όρους Χρήσης", ""}},
            {{"Poland"}, {"Akceptuję ", "Politykę prywatności", " i ", "Warunki korzystania", ""}},
            {{"Sweden"}, {"Jag godkänner ", "Integritetspolicyn", " och ", "Användarvillkoren", ""}},
        });
    // The parts are handed out separately; nothing in this function joins them, so whoever shows
    // the line also decides how they are set side by side.
    return table;
}
