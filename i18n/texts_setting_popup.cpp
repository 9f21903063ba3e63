#include "i18n/texts.h"

// Most rows are the game's published wording. A few words meant something else to a native speaker and are
// mended: a restaurant's menu (German, Afrikaans, Portuguese, Arabic), "cannot" (Indonesian), "text" for the
// language (Portuguese), a cut-off word (Russian), "private" for the privacy policy (Amharic), a personal
// policy (Indonesian) and a capital without its accent (Greek).
const TextTable& SettingTexts() {
    static const TextTable table(
        "SettingPopup", {"lab_title", "lab_language", "privateText", "teamText"},
        {
            {{"Russia"}, {"Настройки", "язык", "политика конфиденциальности", "Условия эксплуатации"}},
            {{"Korea"}, {"메뉴", "언어", "개인 정보 정책", "이용약관"}},
            {EnglishKeys(), {"Menu", "Language", "Privacy Policy", "Terms of Use"}},
            {{"Japan"}, {"メニュー", "言語選択", "プライバシーポリシー", "利用規約"}},
            {{"Brazil"}, {"Menu", "Idioma", "Política de Privacidade", "Termos de uso"}},
            {{"Thailand"}, {"เมนู", "ภาษา", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน"}},
            {{"Philippines"}, {"Menu", "Wika", "Patakaran sa Privacy", "Mga Tuntunin ng Paggamit"}},
            {{"Indonesia"}, {"Menu", "Bahasa", "Kebijakan Privasi", "Syarat Penggunaan"}},
            {SpanishKeys(), {"Menú", "Idiomas", "Política de privacidad", "Términos de Uso"}},
            {{"VietNam"}, {"Thực đơn", "Ngôn ngữ", "Chính sách bảo mật", "Điều khoản sử dụng"}},
            {{"France"}, {"Menu", "Langue", "Politique de confidentialité", "Conditions d'utilisation"}},
            {{"Germany"}, {"Menü", "Sprache", "Datenschutz-Bestimmungen", "Nutzungsbedingungen"}},
            {{"Turkey"}, {"Menü", "Dil", "Gizlilik Politikası", "Kullanım Şartları"}},
            {{"India"}, {"मेन्यू", "भाषा", "गोपनीयता नीति", "उपयोग की शर्तें"}},
            {{"Pakistan"}, {"مینو", "زبان", "رازداری کی پالیسی", "استعمال کی شرائط"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"তালিকা", "ভাষা", "গোপনীয়তা নীতি", "ব্যবহারের শর্তাবলী"}},
            {{"SouthAfrica"}, {"Kieslys", "Taal", "Privaatheidsbeleid", "Gebruiksvoorwaardes"}},
            {ArabicKeys(), {"القائمة", "لغة", "سياسة الخصوصية", "شروط الاستخدام"}, Shaping::Default},
            {{"Ethiopia"}, {"ምናሌ", "ቋንቋ", "የግላዊነት መመሪያ", "የአጠቃቀም መመሪያ"}},
            {{"Kenya"}, {"Menyu", "Lugha", "Sera ya Faragha", "Masharti ya matumizi"}},
            {{"Italy"}, {"Menù", "Lingua", "politica sulla riservatezza", "Termini di utilizzo"}},
            {{"Netherlands"}, {"Menu", "Taal", "Privacybeleid", "Gebruiksvoorwaarden"}},
            {{"Romania"}, {"Meniul", "Limba", "Politica de confidențialitate", "Termeni de utilizare"}},
            {{"Greece"}, {"Μενού", "Γλώσσα", "Πολιτική Απορρήτου", "Όροι χρήσης"}},
            {{"Poland"}, {"Menu", "Język", "Polityka prywatności", "Warunki korzystania"}},
            {{"Sweden"}, {"Meny", "Språk", "Integritetspolicy", "Villkor"}},
        });
    return table;
}
