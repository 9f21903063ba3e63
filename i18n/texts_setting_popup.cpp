#include "i18n/texts.h"

const TextTable& SettingTexts() {
    static const TextTable table(
        "SettingPopup", {"lab_title", "lab_language", "privateText", "teamText"},
        {
            {{"Russia"}, {"Меню", "Язык", "Политика конфиденциальности", "Условия использования"}},
            {{"Korea"}, {"메뉴", "언어", "개인정보 처리방침", "이용약관"}},
            {EnglishKeys(), {"Menu", "Language", "Privacy Policy", "Terms of Use"}},
            {{"Japan"}, {"メニュー", "言語選択", "プライバシーポリシー", "利用規約"}},
            {{"Brazil"}, {"Menu", "Idioma", "Política de Privacidade", "Termos de Uso"}},
            {{"Thailand"}, {"เมนู", "ภาษา", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน"}},
            {{"Philippines"}, {"Menu", "Wika", "Patakaran sa Privacy", "Mga Tuntunin ng Paggamit"}},
            {{"Indonesia"}, {"Menu", "Bahasa", "Kebijakan Privasi", "Syarat Penggunaan"}},
            {SpanishKeys(), {"Menú", "Idioma", "Política de privacidad", "Términos de uso"}},
            {{"VietNam"}, {"Thực đơn", "Ngôn ngữ", "Chính sách bảo mật", "Điều khoản sử dụng"}},
            {{"France"}, {"Menu", "Langue", "Politique de confidentialité", "Conditions d'utilisation"}},
            {{"Germany"}, {"Menü", "Sprache", "Datenschutzerklärung", "Nutzungsbedingungen"}},
            {{"Turkey"}, {"Menü", "Dil", "Gizlilik Politikası", "Kullanım Şartları"}},
            {{"India"}, {"मेन्यू", "भाषा", "गोपनीयता नीति", "उपयोग की शर्तें"}},
            {{"Pakistan"}, {"مینو", "زبان", "رازداری کی پالیسی", "استعمال کی شرائط"}, Shaping::Default},
            {{"Bengal"}, {"মেনু", "ভাষা", "গোপনীয়তা নীতি", "ব্যবহারের শর্তাবলী"}},
            {{"SouthAfrica"}, {"Kieslys", "Taal", "Privaatheidsbeleid", "Gebruiksvoorwaardes"}},
            {ArabicKeys(), {"القائمة", "اللغة", "سياسة الخصوصية", "شروط الاستخدام"}, Shaping::Default},
            {{"Ethiopia"}, {"ምናሌ", "ቋንቋ", "የግላዊነት መመሪያ", "የአጠቃቀም መመሪያ"}},
            {{"Kenya"}, {"Menyu", "Lugha", "Sera ya Faragha", "Masharti ya Matumizi"}},
            {{"Italy"}, {"Menù", "Lingua", "Informativa sulla privacy", "Termini di utilizzo"}},
            {{"Netherlands"}, {"Menu", "Taal", "Privacybeleid", "Gebruiksvoorwaarden"}},
            {{"Romania"}, {"Meniu", "Limba", "Politica de confidențialitate", "Termeni de utilizare"}},
            {{"Greece"}, {"Μενού", "Γλώσσα", "Πολιτική Απορρήτου", "Όροι χρήσης"}},
            {{"Poland"}, {"Menu", "Język", "Polityka prywatności", "Warunki korzystania"}},
            {{"Sweden"}, {"Meny", "Språk", "Integritetspolicy", "Användarvillkor"}},
        });
    return table;
}
