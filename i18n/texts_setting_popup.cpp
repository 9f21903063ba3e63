/*
 * Supplies the settings popup's title, the caption for the language choice and the names of the
 * two legal documents, by country key. It holds words only, with no marks to fill in and no tags.
 * The document names are repeated in the startup tables, in the consent question and in the
 * consent line, so renaming a document means changing it in three places.
 */
#include "i18n/texts.h"

// The title names the settings (never a menu, which in several languages is a restaurant's), and the
// document buttons carry the same names as the consent line and the consent question.
const TextTable& SettingTexts() {
    // The label called teamText gets the terms of use, so go by the place in the row and not by
    // that name. The documents stand here in their basic form, while the startup sentences bend
    // them where the grammar asks for it: the Russian row has "Политика" here and "Политику"
    // there. A search for the exact name can therefore miss some uses.
    static const TextTable table(
        "SettingPopup", {"lab_title", "lab_language", "privateText", "teamText"},
        {
            {{"Russia"}, {"Настройки", "Язык", "Политика конфиденциальности", "Условия использования"}},
            {{"Korea"}, {"설정", "언어", "개인정보 처리방침", "이용약관"}},
            {EnglishKeys(), {"Settings", "Language", "Privacy Policy", "Terms of Use"}},
            {{"Japan"}, {"設定", "言語", "プライバシーポリシー", "利用規約"}},
            {{"Brazil"}, {"Configurações", "Idioma", "Política de Privacidade", "Termos de Uso"}},
            {{"Thailand"}, {"การตั้งค่า", "ภาษา", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน"}},
            {{"Philippines"}, {"Mga Setting", "Wika", "Patakaran sa Privacy", "Mga Tuntunin ng Paggamit"}},
            {{"Indonesia"}, {"Pengaturan", "Bahasa", "Kebijakan Privasi", "Syarat Penggunaan"}},
            {SpanishKeys(), {"Ajustes", "Idioma", "Política de privacidad", "Términos de uso"}},
            {{"VietNam"}, {"Cài đặt", "Ngôn ngữ", "Chính sách bảo mật", "Điều khoản sử dụng"}},
            {{"France"}, {"Paramètres", "Langue", "Politique de confidentialité", "Conditions d'utilisation"}},
            {{"Germany"}, {"Einstellungen", "Sprache", "Datenschutzerklärung", "Nutzungsbedingungen"}},
            {{"Turkey"}, {"Ayarlar", "Dil", "Gizlilik Politikası", "Kullanım Koşulları"}},
            {{"India"}, {"सेटिंग्स", "भाषा", "गोपनीयता नीति", "उपयोग की शर्तें"}},
            {{"Pakistan"}, {"ترتیبات", "زبان", "رازداری کی پالیسی", "استعمال کی شرائط"}, Shaping::KeepMarksWesternDigits},
            {{"Bengal"}, {"সেটিংস", "ভাষা", "গোপনীয়তা নীতি", "ব্যবহারের শর্তাবলী"}},
            {{"SouthAfrica"}, {"Instellings", "Taal", "Privaatheidsbeleid", "Gebruiksvoorwaardes"}},
            {ArabicKeys(), {"الإعدادات", "اللغة", "سياسة الخصوصية", "شروط الاستخدام"}, Shaping::Default},
            {{"Ethiopia"}, {"ቅንብሮች", "ቋንቋ", "የግላዊነት መመሪያ", "የአጠቃቀም ውል"}},
            {{"Kenya"}, {"Mipangilio", "Lugha", "Sera ya Faragha", "Masharti ya Matumizi"}},
            {{"Italy"}, {"Impostazioni", "Lingua", "Informativa sulla privacy", "Termini di utilizzo"}},
            {{"Netherlands"}, {"Instellingen", "Taal", "Privacybeleid", "Gebruiksvoorwaarden"}},
            {{"Romania"}, {"Setări", "Limba", "Politica de confidențialitate", "Termenii de utilizare"}},
            {{"Greece"}, {"Ρυθμίσεις", "Γλώσσα", "Πολιτική Απορρήτου", "Όροι Χρήσης"}},
            {{"Poland"}, {"Ustawienia", "Język", "Polityka prywatności", "Warunki korzystania"}},
            {{"Sweden"}, {"Inställningar", "Språk", "Integritetspolicy", "Användarvillkor"}},
        });
    return table;
}
