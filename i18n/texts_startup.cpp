#include "i18n/texts.h"

const TextTable& AgreementTexts() {
    static const TextTable table(
        "AgreementSelect", {"title", "content", "yesText", "noText"},
        {
            {{"Russia"},
             {"Войти в игру?",
              "Мы сможем предоставлять вам игровые сервисы только после того, как вы примете Политику "
              "конфиденциальности и Условия использования. Подтвердить согласие?",
              "ДА", "Нет"}},
            {{"Korea"},
             {"게임에 입장하시겠습니까？",
              "개인정보 처리방침 및 이용약관에 동의하셔야 게임 서비스를 제공해 드릴 수 있습니다. 동의하시겠습니까？", "예",
              "아니요"}},
            {EnglishKeys(),
             {"Enter The Game？",
              "After agreeing to the Privacy Policy & Terms of Use can we provide you with game services, Confirm the "
              "agreement？",
              "YES", "No"}},
            {{"Japan"},
             {"ゲームに参加しますか？", "プライバシーポリシー と\n利用規約 に同意した後、\nゲームサービスを提供でき\nますか？同意を確認しますか？",
              "はい", "いいえ"}},
            {{"Brazil"},
             {"Entrar no jogo?",
              "Só podemos oferecer os serviços do jogo depois que você aceitar a Política de Privacidade e os Termos de "
              "Uso. Confirmar o acordo?",
              "SIM", "Não"}},
            {{"Thailand"},
             {"เข้าสู่เกมไหม？",
              "เราจะให้บริการเกมแก่คุณได้หลังจากที่คุณยอมรับนโยบายความเป็นส่วนตัวและข้อกำหนดการใช้งานแล้ว ยืนยันการยอมรับไหม？",
              "ใช่", "ไม่"}},
            {{"Philippines"},
             {"Pumasok sa Laro?",
              "Maibibigay lang namin sa iyo ang mga serbisyo ng laro kapag sumang-ayon ka sa Patakaran sa Privacy at "
              "Mga Tuntunin ng Paggamit. Kumpirmahin ang pagsang-ayon?",
              "OO", "Hindi"}},
            {{"Indonesia"},
             {"Masuk ke Game?",
              "Kami dapat menyediakan layanan game setelah Anda menyetujui Kebijakan Privasi & Syarat Penggunaan. "
              "Konfirmasi persetujuan?",
              "YA", "Tidak"}},
            {SpanishKeys(),
             {"Entrar en el juego?",
              "Después de aceptar la Política de privacidad y los Términos de uso podemos brindarle servicios de juegos, "
              "¿Confirmar el acuerdo?",
              "Sí", "NO"}},
            {{"VietNam"},
             {"Vào trò chơi?",
              "Chúng tôi chỉ có thể cung cấp dịch vụ trò chơi sau khi bạn đồng ý với Chính sách bảo mật và Điều khoản "
              "sử dụng. Xác nhận đồng ý?",
              "CÓ", "Không"}},
            {{"France"},
             {"Entrer dans le jeu ?",
              "Nous ne pouvons vous fournir les services du jeu qu'après votre acceptation de la Politique de "
              "confidentialité et des Conditions d'utilisation. Confirmer votre accord ?",
              "OUI", "Non"}},
            {{"Germany"},
             {"Spiel betreten?",
              "Erst wenn du der Datenschutzerklärung und den Nutzungsbedingungen zustimmst, können wir dir die "
              "Spieldienste anbieten. Zustimmung bestätigen?",
              "JA", "Nein"}},
            {{"Turkey"},
             {"Oyuna Girin",
              "Gizlilik Politikasını ve Kullanım Koşullarını kabul ettikten sonra size oyun hizmetleri sağlayabilir "
              "miyiz, Sözleşmeyi onaylayın？",
              "EVET", "Hayır"}},
            {{"India"},
             {"गेम में प्रवेश करें?",
              "गोपनीयता नीति और उपयोग की शर्तों से सहमत होने के बाद ही हम आपको गेम सेवाएँ दे सकते हैं। क्या आप सहमति की "
              "पुष्टि करते हैं?",
              "हाँ", "नहीं"}},
            {{"Pakistan"},
             {"گیم میں داخل ہوں؟",
              "رازداری کی پالیسی اور استعمال\nکی شرائط سے اتفاق کرنے کے\nبعد کیا ہم آپ کو گیم سروسز\nفراہم کر سکتے ہیں، "
              "معاہدے\nکی تصدیق کریں؟",
              "جی ہاں", "نہیں"},
             Shaping::KeepMarksWesternDigits},
            {{"Bengal"},
             {"গেমে প্রবেশ করবেন?",
              "গোপনীয়তা নীতি ও ব্যবহারের শর্তাবলীতে সম্মত হলে তবেই আমরা আপনাকে গেমের পরিষেবা দিতে পারি। সম্মতি নিশ্চিত "
              "করবেন?",
              "হ্যাঁ", "না"}},
            {{"SouthAfrica"},
             {"Betree die speletjie?",
              "Ons kan eers speletjiedienste aan jou lewer nadat jy die Privaatheidsbeleid en Gebruiksvoorwaardes "
              "aanvaar het. Bevestig die ooreenkoms?",
              "JA", "Nee"}},
            // A question mark at the end of each question, which the shaper puts at its left end.
            {ArabicKeys(),
             {"أدخل اللعبة?",
              "بعد الموافقة على سياسة الخصوصية?\nوشروط الاستخدام ، هل يمكننا تزويدك\nبخدمات الألعاب ، وتأكيد الاتفاقية",
              "نعم", "لا"},
             Shaping::Default},
            {{"Ethiopia"},
             {"ወደ ጨዋታው ይግቡ?",
              "የግላዊነት መመሪያውን እና የአጠቃቀም መመሪያውን ከተቀበሉ በኋላ ብቻ የጨዋታ አገልግሎቶችን ልንሰጥዎ እንችላለን። ስምምነቱን "
              "ያረጋግጣሉ?",
              "አዎ", "አይ"}},
            {{"Kenya"},
             {"Ingia Kwenye Mchezo?",
              "Tunaweza kukupa huduma za mchezo baada tu ya kukubali Sera ya Faragha na Masharti ya Matumizi. "
              "Thibitisha makubaliano?",
              "NDIYO", "Hapana"}},
            {{"Italy"},
             {"Entrare nel gioco?",
              "Possiamo offrirti i servizi di gioco solo dopo che avrai accettato l'Informativa sulla privacy e i "
              "Termini di utilizzo. Confermi l'accordo?",
              "SÌ", "No"}},
            {{"Netherlands"},
             {"Het spel starten?",
              "Pas nadat je akkoord bent gegaan met het Privacybeleid en de Gebruiksvoorwaarden kunnen we je "
              "spelservices bieden. Akkoord bevestigen?",
              "JA", "Nee"}},
            {{"Romania"},
             {"Intri în joc?",
              "Îți putem oferi serviciile jocului doar după ce accepți Politica de confidențialitate și Termenii de "
              "utilizare. Confirmi acordul?",
              "DA", "Nu"}},
            {{"Greece"},
             {"Είσοδος στο παιχνίδι;",
              "Μπορούμε να σας παρέχουμε τις υπηρεσίες του παιχνιδιού μόνο αφού αποδεχτείτε την Πολιτική Απορρήτου και "
              "τους Όρους Χρήσης. Επιβεβαιώνετε τη συμφωνία;",
              "ΝΑΙ", "Όχι"}},
            {{"Poland"},
             {"Wejść do gry?",
              "Możemy świadczyć usługi gry dopiero po zaakceptowaniu Polityki prywatności i Warunków korzystania. "
              "Potwierdzić zgodę?",
              "TAK", "Nie"}},
            {{"Sweden"},
             {"Gå in i spelet?",
              "Vi kan erbjuda dig speltjänster först när du har godkänt Integritetspolicyn och Användarvillkoren. "
              "Bekräfta godkännandet?",
              "JA", "Nej"}},
        });
    return table;
}

const TextTable& ConsentLineTexts() {
    static const TextTable table(
        "LoadingConsent", {"lead", "privacy", "and", "terms", "tail"},
        {
            {{"Russia"}, {"Принять ", "Политику конфиденциальности", " и ", "Условия использования", ""}},
            {{"Korea"}, {"", "개인정보 처리방침", " 및 ", "이용약관", "에 동의"}},
            {EnglishKeys(), {"Agree the ", "Privacy Policy", " & ", "Terms of Use", ""}},
            {{"Japan"}, {"", "プライバシーポリシー", "と", "利用規約", "に同意する"}},
            {{"Brazil"}, {"Aceitar a ", "Política de Privacidade", " e os ", "Termos de Uso", ""}},
            {{"Thailand"}, {"ยอมรับ", "นโยบายความเป็นส่วนตัว", "และ", "ข้อกำหนดการใช้งาน", ""}},
            {{"Philippines"}, {"Sumang-ayon sa ", "Patakaran sa Privacy", " at ", "Mga Tuntunin ng Paggamit", ""}},
            {{"Indonesia"}, {"Setujui ", "Kebijakan Privasi", " & ", "Syarat Penggunaan", ""}},
            {SpanishKeys(), {"Aceptar la ", "Política de privacidad", " y los ", "Términos de uso", ""}},
            {{"VietNam"}, {"Đồng ý với ", "Chính sách bảo mật", " & ", "Điều khoản sử dụng", ""}},
            {{"France"}, {"Accepter la ", "Politique de confidentialité", " et les ", "Conditions d'utilisation", ""}},
            {{"Germany"}, {"Ich akzeptiere die ", "Datenschutzerklärung", " & ", "Nutzungsbedingungen", ""}},
            {{"Turkey"}, {"", "Gizlilik Politikası", " & ", "Kullanım Koşulları", " 'nı kabul edin"}},
            {{"India"}, {"", "गोपनीयता नीति", " और ", "उपयोग की शर्तों", " से सहमत हों"}},
            {{"Pakistan"}, {"", "رازداری کی پالیسی", "اور", "استعمال کی شرائط", "\nسے اتفاق کریں"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"", "গোপনীয়তা নীতি", " ও ", "ব্যবহারের শর্তাবলী", "-তে সম্মতি দিন"}},
            {{"SouthAfrica"}, {"Aanvaar die ", "Privaatheidsbeleid", " & ", "Gebruiksvoorwaardes", ""}},
            {ArabicKeys(), {"", "سياسة الخصوصية", "&", "شروط الاستخدام", "الموافقة على"}, Shaping::Default},
            {{"Ethiopia"}, {"", "የግላዊነት መመሪያ", " እና ", "የአጠቃቀም መመሪያ", " ይቀበሉ"}},
            {{"Kenya"}, {"Kubali ", "Sera ya Faragha", " na ", "Masharti ya Matumizi", ""}},
            {{"Italy"}, {"Accetta l'", "Informativa sulla privacy", " e i ", "Termini di utilizzo", ""}},
            {{"Netherlands"}, {"Ga akkoord met het ", "Privacybeleid", " & de ", "Gebruiksvoorwaarden", ""}},
            {{"Romania"}, {"Acceptă ", "Politica de confidențialitate", " și ", "Termenii de utilizare", ""}},
            {{"Greece"}, {"Αποδεχτείτε την ", "Πολιτική Απορρήτου", " & τους ", "Όρους Χρήσης", ""}},
            {{"Poland"}, {"Akceptuję ", "Politykę prywatności", " i ", "Warunki korzystania", ""}},
            {{"Sweden"}, {"Godkänn ", "Integritetspolicyn", " & ", "Användarvillkoren", ""}},
        });
    return table;
}
