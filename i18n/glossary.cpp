/*
 * Holds one fixed table of words per language and finds the row for a country key by way of the
 * country's language. The rows are matched by language name, so countries that share a language
 * share a row, and the order of the rows does not matter. Within a row the order does matter: each
 * word's position is the numeric value of its Term, and a word out of place would silently be
 * returned for another term.
 */
#include "i18n/glossary.h"

#include "i18n/countries.h"

#include <vector>

namespace {
// Ok, PrivacyPolicy, TermsOfUse, Steps, Gold, Withdraw, Claim, Free, Language, Settings.
const std::vector<Glossary> kGlossaries = {
    {"Russian", {"ОК", "конфиденциальности", "использования", "шаг", "золот", "Вывод", "Получить", "Бесплатн", "Язык", "Настройки"}},
    {"Korean", {"확인", "개인정보 처리방침", "이용약관", "걸음", "골드", "출금", "받기", "무료", "언어", "설정"}},
    {"English", {"OK", "Privacy Policy", "Terms of Use", "step", "gold", "Withdraw", "Claim", "Free", "Language", "Settings"}},
    {"Japanese", {"OK", "プライバシーポリシー", "利用規約", "ステップ", "ゴールド", "出金", "受け取る", "無料", "言語", "設定"}},
    {"Portuguese", {"OK", "Política de Privacidade", "Termos de Uso", "passo", "ouro", "Sacar", "Resgatar", "grátis", "Idioma", "Configurações"}},
    {"Thai", {"ตกลง", "นโยบายความเป็นส่วนตัว", "ข้อกำหนดการใช้งาน", "ก้าว", "ทอง", "ถอนเงิน", "รับ", "ฟรี", "ภาษา", "การตั้งค่า"}},
    {"Filipino", {"OK", "Patakaran sa Privacy", "Mga Tuntunin ng Paggamit", "hakbang", "ginto", "withdraw", "Kunin", "Libre", "Wika", "Mga Setting"}},
    {"Indonesian", {"OK", "Kebijakan Privasi", "Syarat Penggunaan", "langkah", "emas", "Tarik", "Klaim", "gratis", "Bahasa", "Pengaturan"}},
    {"Spanish", {"OK", "Política de privacidad", "Términos de uso", "paso", "oro", "Retirar", "Obtener", "gratis", "Idioma", "Ajustes"}},
    {"Vietnamese", {"OK", "Chính sách bảo mật", "Điều khoản sử dụng", "bước", "vàng", "Rút tiền", "Nhận", "miễn phí", "Ngôn ngữ", "Cài đặt"}},
    {"French", {"OK", "Politique de confidentialité", "Conditions d'utilisation", "pas", "or", "Retirer", "Récupérer", "gratuit", "Langue", "Paramètres"}},
    {"German", {"OK", "Datenschutzerklärung", "Nutzungsbedingungen", "Schritt", "Gold", "Auszahl", "Abholen", "Gratis", "Sprache", "Einstellungen"}},
    {"Turkish", {"Tamam", "Gizlilik Politika", "Kullanım Koşulları", "adım", "altın", "Para Çek", "Al", "Ücretsiz", "Dil", "Ayarlar"}},
    {"Hindi", {"ठीक है", "गोपनीयता नीति", "उपयोग की शर्त", "कदम", "सोन", "निकासी", "प्राप्त करें", "मुफ़्त", "भाषा", "सेटिंग्स"}},
    {"Urdu", {"ٹھیک ہے", "رازداری کی پالیسی", "استعمال کی شرائط", "قدم", "سون", "رقم نکالیں", "وصول کریں", "مفت", "زبان", "ترتیبات"}},
    {"Bengali", {"ঠিক আছে", "গোপনীয়তা নীতি", "ব্যবহারের শর্তাবলী", "ধাপ", "সোনা", "উত্তোলন", "সংগ্রহ করুন", "বিনামূল্যে", "ভাষা", "সেটিংস"}},
    {"Afrikaans", {"OK", "Privaatheidsbeleid", "Gebruiksvoorwaardes", "stap", "goud", "Onttrek", "Eis", "Gratis", "Taal", "Instellings"}},
    {"Arabic", {"حسنًا", "سياسة الخصوصية", "شروط الاستخدام", "خطوات", "ذهب", "سحب", "احصل", "مجاني", "اللغة", "الإعدادات"}},
    {"Amharic", {"እሺ", "የግላዊነት መመሪያ", "የአጠቃቀም ው", "እርምጃ", "ወርቅ", "ገንዘብ ማውጣት", "ተቀበል", "ነፃ", "ቋንቋ", "ቅንብሮች"}},
    {"Swahili", {"Sawa", "Sera ya Faragha", "Masharti ya Matumizi", "hatua", "dhahabu", "Toa pesa", "Pokea", "bure", "Lugha", "Mipangilio"}},
    {"Italian", {"OK", "Informativa sulla privacy", "Termini di utilizzo", "pass", "oro", "Preleva", "Riscatta", "gratuit", "Lingua", "Impostazioni"}},
    {"Dutch", {"OK", "Privacybeleid", "Gebruiksvoorwaarden", "stap", "goud", "Opnemen", "Ophalen", "Gratis", "Taal", "Instellingen"}},
    {"Romanian", {"OK", "Politica de confidențialitate", "Termenii de utilizare", "pași", "aur", "Retrage", "Revendică", "gratui", "Limba", "Setări"}},
    {"Greek", {"Εντάξει", "Πολιτική Απορρήτου", "Χρήσης", "βήματα", "χρυσ", "Ανάληψη", "Παραλαβή", "Δωρεάν", "Γλώσσα", "Ρυθμίσεις"}},
    {"Polish", {"OK", "prywatności", "korzystania", "krok", "złot", "Wypłać", "Odbierz", "Darmow", "Język", "Ustawienia"}},
    {"Swedish", {"OK", "Integritetspolicy", "Användarvillkor", "steg", "guld", "Ta ut", "Hämta", "Gratis", "Språk", "Inställningar"}},
};
}  // namespace

// Gives an English label for the term itself, whatever the language. The labels are not the
// English glossary's entries: here it is "steps", there the shared part "step".
const char* TermName(Term term) {
    // Listed in the order of Term, which has to stay in step with kTermCount. A term added without
    // a label here would leave a null pointer at its place, as the array's size comes from the
    // count and not from the list.
    static constexpr const char* kNames[kTermCount] = {"OK", "Privacy Policy", "Terms of Use", "steps", "gold",
                                                       "withdraw", "claim", "free", "language", "settings"};
    // There is no range check, so the argument must be one of the declared terms. Term::Gold has
    // the value 4 and picks the fifth label, "gold".
    return kNames[static_cast<std::size_t>(term)];
}

// The returned pointer refers to the table itself and is not the caller's to free. The table is
// filled during static initialisation, so a static initialiser in another source file must not
// count on it being ready.
const Glossary* GlossaryOf(std::string_view key) {
    const Country* country = FindCountry(key);
    if (!country) return nullptr;
    // The comparison is exact, so the language must be spelled here just as in the country table:
    // a country whose language is "Spanish" gets the row that starts with "Spanish".
    for (const Glossary& g : kGlossaries)
        if (g.language == country->language) return &g;
    // Also none when the country is known but its language has no row, so a caller cannot take a
    // null result as proof of an unknown key.
    return nullptr;
}
