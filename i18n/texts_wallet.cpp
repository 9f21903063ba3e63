/*
 * Supplies the words of the withdrawal popup and of the card where a payout account is entered,
 * and works out the money target they mention. WalletTexts finds a country's row, asks
 * WithdrawTargetText for the amount, puts amount and token count into the sentences and shapes
 * them last. WalletText and WalletCollectHint then read from that finished result. One constant,
 * the number of tokens to reach, feeds both the money and the count, so the two agree. The account
 * card's table has nothing to fill in and stands outside this path.
 */
#include "i18n/texts_wallet.h"

#include "economy/currency.h"

#include <array>
#include <utility>

namespace {
// Stands for the money amount in the WithdrawTexts rows. It has to be spelled there exactly like
// this, or the braces would be shown.
constexpr std::string_view kTargetMark = "{target}";
// Stands for the bare count, without the X: the left-to-right rows write the X in front of the
// mark themselves, and WalletCollectHint adds it for the others.
constexpr std::string_view kTokensMark = "{tokens}";
// The target in tokens, from which the money and the written count are both derived. The plain
// amounts below are worked out by hand for this value: America's $50 means 100 tokens to the
// dollar. If the constant were halved, that entry would still say $50, so the whole list has to be
// changed together with it.
constexpr float kTargetTokens = 5000;

// 5000 tokens in each country's currency, for a build that cannot write money the locale's way.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kPlainTargets = {{
    {"Russia", "5000₽"},
    {"Korea", "50000 원"},
    {"America", "$50"},
    {"Japan", "5000円"},
    {"Brazil", "R$ 250"},
    {"Thailand", "฿1500"},
    {"Philippines", "₱ 2500"},
    {"Indonesia", "Rp750000"},
    {"Mexico", "Mex$ 1000"},
    {"VietNam", "1000000 ₫"},
    {"France", "50\u00A0€"},
    {"Germany", "50 €"},
    {"Turkey", "750₺"},
    {"India", "₹3750"},
    {"IndiaEnglish", "₹3750"},
    {"Pakistan", "₨10000"},
    {"Bengal", "৳5000"},
    {"SouthAfrica", "R1000"},
    {"Nigeria", "₦25000"},
    {"Colombia", "COL$250000"},
    {"Argentina", "ARS$10000"},
    {"SaudiArabia", "150 ريال"},
    {"UnitedArabEmirates", "150 درهم"},
    {"Egypt", "750 جنيه"},
    {"Ethiopia", "2500 ብር"},
    {"Kenya", "KSh5000"},
    {"Ghana", "₵500"},
    {"Spain", "50 €"},
    {"Italy", "50 €"},
    {"Netherlands", "€ 50"},
    {"Romania", "200 lei"},
    {"Greece", "50 €"},
    {"Poland", "200 zł"},
    {"Sweden", "500 kr"},
    {"Qatar", "150 ريال"},
    {"Kuwait", "50 دينار"},
}};
// Replaces each occurrence of a mark in place. A text without the mark is left as it is, which is
// what lets WalletTexts run it over button captions and sentences alike. An empty value simply
// removes the mark.
void FillIn(std::string& text, std::string_view mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contained the mark
    // could not keep the loop going. With "$50" for the target, "Withdrawal target: " is 19
    // characters long, the value fills 19 to 21, and the next search starts at 22, the end of the
    // text.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}
}  // namespace

// Gives the money a player has to reach, written for one country. The locale's own way of writing
// is tried first, then the fixed list, and an unknown key ends with an empty string. The result is
// unshaped and in reading order, so a right-to-left amount still has to go through PrepareText,
// alone or within its sentence.
std::string WithdrawTargetText(std::string_view key) {
    // The tokens are first turned into an amount for this country and then written as money. An
    // empty optional means that it could not be written, and only then does the fixed list come
    // in. The string is moved out because the optional is dropped right after.
    if (auto written = MoneyInReadingOrder(key, ConvertTokens(key, kTargetTokens))) return std::move(*written);
    // The list is keyed by single countries, not by the shared key lists of the text tables,
    // because countries with the same language still have their own currency: Mexico and Colombia
    // have separate entries. Its size is written out as 36, so adding a country means raising that
    // number too, or the code does not compile.
    for (const auto& [k, target] : kPlainTargets)
        if (k == key) return std::string(target);
    // Reached only when money could not be written and the list has no such key. The sentences
    // would then show nothing where the amount belongs, so a country added to WithdrawTexts needs
    // an entry in the list as well.
    return {};
}

// Gives the withdrawal popup's texts ready to show, with target and count filled in and
// right-to-left rows shaped. The key is used three times, for the row, the money and the count, so
// countries that share one row of words still get their own amounts. The work is done anew on each
// call and the caller owns the result.
std::optional<LocalizedTexts> WalletTexts(std::string_view key) {
    const TextRow* row = WithdrawTexts().FindRow(key);
    // Unlike CurrentTexts, no other row stands in for an unknown key, so callers have to be ready
    // for an empty result.
    if (!row) return std::nullopt;
    // The target goes in before shaping, so a right-to-left sentence is joined and ordered with it.
    const std::string target = WithdrawTargetText(key);
    // The token count in the same digits and grouping as the money beside it; only left-to-right rows name
    // it among their words (a right-to-left hint gets it from WalletCollectHint).
    const std::string tokens = LocalCountText(key, kTargetTokens);
    LocalizedTexts out;
    // The direction is derived from the shaping: a row with any shaping other than None counts as
    // right to left. A row in a right-to-left script that left its shaping out would therefore be
    // laid out wrongly, and WalletCollectHint would not add its token part.
    out.direction = row->shaping == Shaping::None ? TextDirection::LeftToRight : TextDirection::RightToLeft;
    // Passed along so that later additions, such as a number set beside these words, can be shaped
    // in the same way.
    out.shaping = row->shaping;
    // The texts are added in the row's order, so the slots of WithdrawSlot stay valid for the
    // result. Each is copied into a string first, because the table is shared and constant and its
    // words must keep their marks for the next call.
    for (std::string_view written : row->texts) {
        std::string text(written);
        // Most places take the target, and the collect hint may take both values. For America and
        // the plain amount "$50", the tip becomes "You can't withdraw until you reach $50".
        // Filling in one value does not disturb the other, as the two marks differ.
        FillIn(text, kTargetMark, target);
        FillIn(text, kTokensMark, tokens);
        // Comes last because shaping puts the text into display order. A mark replaced after that
        // would bring in an amount which is neither joined nor ordered with its neighbours.
        out.texts.push_back(PrepareText(text, row->shaping));
    }
    return out;
}

// Reads one text with a bounds check. The withdrawal rows have five texts, so slots 0 to 4 give
// words and slot 5 gives an empty string. This also covers a default-made LocalizedTexts that
// holds no texts, so a caller without words can still ask and show nothing.
std::string WalletText(const LocalizedTexts& texts, std::size_t slot) {
    return slot < texts.texts.size() ? texts[slot] : std::string();
}

// Gives the line that tells how many tokens to collect for the payout. It needs the result of
// WalletTexts and the same key that was used there; another key would pair one country's words
// with another's count.
std::string WalletCollectHint(const LocalizedTexts& texts, std::string_view key) {
    std::string words = WalletText(texts, WithdrawSlot::CollectHint);
    // Here the sentence already names the count, filled in by WalletTexts, and adding it again
    // would show it twice.
    if (texts.direction == TextDirection::LeftToRight) return words;
    // The token part reads left to right at the line's left end, where a right-to-left sentence ends.
    const bool tokenFirst = key == "Qatar" || key == "Kuwait";
    // The same count from the same constant as in WalletTexts, so both kinds of hint name the same
    // target. It is joined to words that are already shaped and is not shaped again.
    const std::string tokens = LocalCountText(key, kTargetTokens);
    // If the count is written as 5000, Pakistan gets 5000X and Qatar X5000, in bold, followed by a
    // dash between wide gaps and then the words. The tags are added here, after shaping, since the
    // right-to-left rows carry none. A line break in the words stays behind this part, so the
    // count sits on the first line.
    return "<b>" + (tokenFirst ? "X" + tokens : tokens + "X") + "</b>     -     " + words;
}

// The raw words of the withdrawal popup, with their marks still in them. They are meant to be read
// through WalletTexts; taken straight from the table they would show the braces. The last text is
// for a player who has reached the target in a version that pays nothing out, so it has to state
// both facts.
const TextTable& WithdrawTexts() {
    // The Arabic countries have a row each here instead of one shared row, because the third text
    // differs: Qatar and Kuwait have it on one line, the other three with a written break. A
    // change to their other texts has to be made in five places. In the fourth text the
    // left-to-right rows hold the count and the bold tags, while the Urdu and Arabic rows hold
    // only words and the target. The runs of spaces in it are shown as written, so trimming them
    // would shift the line.
    static const TextTable table(
        "WithdrawPopup", {"lab_Withdraw", "lab_str", "lab_tips", "tokenMoneyTips", "unavailableTips"},
        {
            {{"Russia"},
             {"Вывод", "Цель для вывода: {target}", "Вывести деньги можно только от {target}",
              "Соберите     -   <b>X{tokens}</b>, чтобы\nвывести <b>{target}</b>",
              "Цель достигнута, но вывод денег в этой версии игры недоступен"}},
            {{"Korea"},
             {"출금", "출금 목표: {target}", "{target}에 도달해야 출금할 수 있습니다",
              "     -   <b>X{tokens}</b>을 모아\n<b>{target}</b>을 출금하세요", "목표에 도달했지만 이 버전에서는 출금할 수 없습니다"}},
            {EnglishKeys(),
             {"Withdraw", "Withdrawal target: {target}", "You can't withdraw until you reach {target}",
              "Collect     -   <b>X{tokens}</b> to\ncash out <b>{target}</b>",
              "Target reached, but cash-out is not available in this version"}},
            {{"Japan"},
             {"出金", "出金の目標：{target}", "{target}に達するまで出金できません",
              "    -   <b>X{tokens}</b> を集めて\n<b>{target}</b>を出金しよう", "目標に達しましたが、このバージョンでは出金できません"}},
            {{"Brazil"},
             {"Sacar", "Meta de saque: {target}", "Você só pode sacar quando chegar a {target}",
              "Junte     -   <b>X{tokens}</b> para\nsacar <b>{target}</b>", "Meta atingida, mas o saque não está disponível nesta versão"}},
            {{"Thailand"},
             {"ถอนเงิน", "เป้าหมายการถอนเงิน: {target}", "คุณจะถอนเงินได้เมื่อมีครบ {target}",
              "สะสม     -   <b>X{tokens}</b> เพื่อ\nถอนเงิน <b>{target}</b>", "ถึงเป้าหมายแล้ว แต่เวอร์ชันนี้ยังไม่รองรับการถอนเงิน"}},
            {{"Philippines"},
             {"Mag-withdraw", "Target sa pag-withdraw: {target}",
              "Hindi ka makakapag-withdraw hangga't hindi ka umaabot sa {target}",
              "Mangolekta ng     -   <b>X{tokens}</b> para\nmag-cash out ng <b>{target}</b>",
              "Naabot mo na ang target, pero hindi pa puwedeng mag-cash out sa bersyong ito"}},
            {{"Indonesia"},
             {"Tarik", "Target penarikan: {target}", "Kamu belum bisa menarik dana sebelum mencapai {target}",
              "Kumpulkan     -   <b>X{tokens}</b> untuk\nmencairkan <b>{target}</b>",
              "Target tercapai, tetapi penarikan dana belum tersedia di versi ini"}},
            {SpanishKeys(),
             {"Retirar", "Meta de retiro: {target}", "No puedes retirar hasta llegar a {target}",
              "Reúne     -   <b>X{tokens}</b> para\ncobrar <b>{target}</b>", "Meta alcanzada, pero el retiro no está disponible en esta versión"}},
            {{"VietNam"},
             {"Rút tiền", "Mục tiêu rút tiền: {target}", "Bạn không thể rút tiền cho đến khi đạt đến {target}",
              "Thu thập      -   <b>X{tokens}</b> để\nrút <b>{target}</b>", "Đã đạt mục tiêu, nhưng phiên bản này chưa hỗ trợ rút tiền"}},
            {{"France"},
             {"Retirer", "Objectif de retrait\u00A0: {target}", "Vous ne pouvez pas retirer avant d'atteindre {target}",
              "Collectez     -   <b>X{tokens}</b> pour\nretirer <b>{target}</b>",
              "Objectif atteint, mais le retrait n'est pas disponible dans cette version"}},
            {{"Germany"},
             {"Auszahlen", "Auszahlungsziel: {target}", "Sie können erst abheben, wenn Sie {target} erreicht haben",
              "Sammeln Sie     -   <b>X{tokens}</b>, um\n<b>{target}</b> auszuzahlen",
              "Ziel erreicht, aber Auszahlungen sind in dieser Version nicht verfügbar"}},
            {{"Turkey"},
             {"Para Çek", "Para çekme hedefi: {target}", "{target} tutarına ulaşana kadar para çekemezsin",
              "Topla     -   <b>X{tokens}</b>,\n<b>{target}</b> çek", "Hedefe ulaştın, ancak bu sürümde para çekme kullanılamıyor"}},
            {{"India"},
             {"निकासी", "निकासी का लक्ष्य: {target}", "{target} तक पहुँचने से पहले आप पैसे नहीं निकाल सकते",
              "     -   <b>X{tokens}</b> इकट्ठा करें और\n<b>{target}</b> निकालें",
              "लक्ष्य पूरा हुआ, लेकिन इस संस्करण में पैसे निकालना उपलब्ध नहीं है"}},
            {{"Pakistan"},
             {"رقم نکالیں", "رقم نکالنے کا ہدف: {target}", "جب تک آپ {target} تک نہیں پہنچتے\nرقم نہیں نکال سکتے",
              "جمع کریں\nاور {target} نکالیں", "ہدف پورا ہو گیا، لیکن اس ورژن میں رقم نکالنا دستیاب نہیں"},
             Shaping::KeepMarksWesternDigits},
            {{"Bengal"},
             {"উত্তোলন", "উত্তোলনের লক্ষ্য: {target}", "{target} না হওয়া পর্যন্ত আপনি টাকা তুলতে পারবেন না",
              "     -   <b>X{tokens}</b> জমিয়ে\n<b>{target}</b> তুলুন", "লক্ষ্যে পৌঁছেছেন, কিন্তু এই সংস্করণে টাকা তোলা যায় না"}},
            {{"SouthAfrica"},
             {"Onttrek", "Onttrekkingsteiken: {target}", "Jy kan eers onttrek wanneer jy {target} bereik",
              "Versamel     -   <b>X{tokens}</b> om\n<b>{target}</b> uit te betaal",
              "Teiken bereik, maar uitbetaling is nie in hierdie weergawe beskikbaar nie"}},
            {{"SaudiArabia"},
             {"سحب", "هدف السحب: {target}", "لا يمكنك السحب قبل\nالوصول إلى {target}", "اجمع\nلسحب {target}",
              "بلغت الهدف، لكن السحب غير متاح في هذا الإصدار"},
             Shaping::Default},
            {{"UnitedArabEmirates"},
             {"سحب", "هدف السحب: {target}", "لا يمكنك السحب قبل\nالوصول إلى {target}", "اجمع\nلسحب {target}",
              "بلغت الهدف، لكن السحب غير متاح في هذا الإصدار"},
             Shaping::Default},
            {{"Egypt"},
             {"سحب", "هدف السحب: {target}", "لا يمكنك السحب قبل\nالوصول إلى {target}", "اجمع\nلسحب {target}",
              "بلغت الهدف، لكن السحب غير متاح في هذا الإصدار"},
             Shaping::Default},
            {{"Qatar"},
             {"سحب", "هدف السحب: {target}", "لا يمكنك السحب قبل الوصول إلى {target}", "اجمع\nلسحب {target}",
              "بلغت الهدف، لكن السحب غير متاح في هذا الإصدار"},
             Shaping::Default},
            {{"Kuwait"},
             {"سحب", "هدف السحب: {target}", "لا يمكنك السحب قبل الوصول إلى {target}", "اجمع\nلسحب {target}",
              "بلغت الهدف، لكن السحب غير متاح في هذا الإصدار"},
             Shaping::Default},
            {{"Ethiopia"},
             {"ገንዘብ ማውጣት", "የማውጣት ግብ፦ {target}", "{target} እስኪደርሱ ድረስ ገንዘብ ማውጣት አይችሉም",
              "     -   <b>X{tokens}</b> ሰብስበው\n<b>{target}</b> ያውጡ", "ግቡ ላይ ደርሰዋል፣ ነገር ግን በዚህ ስሪት ገንዘብ ማውጣት አይቻልም"}},
            {{"Kenya"},
             {"Toa pesa", "Lengo la kutoa pesa: {target}", "Huwezi kutoa pesa hadi ufikishe {target}",
              "Kusanya     -   <b>X{tokens}</b> ili\nutoe <b>{target}</b>", "Umefikia lengo, lakini kutoa pesa hakupatikani katika toleo hili"}},
            {{"Italy"},
             {"Preleva", "Obiettivo di prelievo: {target}", "Non puoi prelevare finché non raggiungi {target}",
              "Raccogli     -   <b>X{tokens}</b> per\nincassare <b>{target}</b>",
              "Obiettivo raggiunto, ma il prelievo non è disponibile in questa versione"}},
            {{"Netherlands"},
             {"Opnemen", "Opnamedoel: {target}", "Je kunt pas opnemen als je {target} hebt bereikt",
              "Verzamel     -   <b>X{tokens}</b> om\n<b>{target}</b> uit te betalen", "Doel bereikt, maar uitbetalen is in deze versie niet beschikbaar"}},
            {{"Romania"},
             {"Retrage", "Ținta de retragere: {target}", "Nu poți retrage până nu ajungi la {target}",
              "Adună     -   <b>X{tokens}</b> ca să\nretragi <b>{target}</b>", "Ai atins ținta, dar retragerea nu este disponibilă în această versiune"}},
            {{"Greece"},
             {"Ανάληψη", "Στόχος ανάληψης: {target}", "Δεν μπορείς να κάνεις ανάληψη μέχρι να φτάσεις τα {target}",
              "Μάζεψε     -   <b>X{tokens}</b> για να\nεξαργυρώσεις <b>{target}</b>",
              "Έφτασες τον στόχο, αλλά η ανάληψη δεν είναι διαθέσιμη σε αυτή την έκδοση"}},
            {{"Poland"},
             {"Wypłać", "Cel wypłaty: {target}", "Nie możesz wypłacić, dopóki nie zbierzesz {target}",
              "Zbierz     -   <b>X{tokens}</b>, aby\nwypłacić <b>{target}</b>", "Cel osiągnięty, ale wypłata nie jest dostępna w tej wersji"}},
            {{"Sweden"},
             {"Ta ut", "Uttagsmål: {target}", "Du kan inte ta ut förrän du når {target}",
              "Samla     -   <b>X{tokens}</b> för att\nta ut <b>{target}</b>", "Målet är nått, men uttag är inte tillgängligt i den här versionen"}},
        });
    return table;
}

// Words for the card where the receiving account is typed twice: the heading, a placeholder for
// each field, the messages for what can go wrong, and the confirm button. They contain no marks,
// so they need none of the filling that WalletTexts does.
const TextTable& BindingCardTexts() {
    // Eight texts to a row, and the names say little about them, so keep to the order. errorStr1
    // is for two entries that differ, errorStr2 for a wrong format, and errorInvisible for a
    // hidden character, which the player could not find by looking and is therefore asked to type
    // again. noMethod is for a country where no payout account can be added. The button caption
    // stands between the error texts, in sixth place, so a text put in or left out before it would
    // move a message onto the button.
    static const TextTable table(
        "BindingCard", {"bindingText", "accountPlace", "confirmPlace", "errorStr1", "errorStr2", "butText", "noMethod", "errorInvisible"},
        {
            {{"Russia"},
             {"Пожалуйста, укажите счёт для получения", "Введите ID счёта", "Подтвердите ID",
              "Номера счёта, введённые дважды, не совпадают", "Неверный формат счёта", "Подтвердить", "В вашей стране нельзя добавить счёт для выплат",
              "В счёте есть невидимый символ. Введите его заново"}},
            {{"Korea"},
             {"받을 계정을 입력해 주세요", "계정 ID를 입력하세요", "ID를 다시 입력하세요", "두 번 입력한 계정 번호가 일치하지 않습니다",
              "계정 형식이 올바르지 않습니다", "확인", "회원님의 국가에서는 출금 계정을 추가할 수 없습니다",
              "계정에 보이지 않는 문자가 있습니다. 다시 입력해 주세요"}},
            {EnglishKeys(),
             {"Please fill in the receiving account", "Please enter account ID", "Please confirm the account ID",
              "The account numbers entered twice are inconsistent", "Incorrect account format", "Confirm", "A payout account can't be added in your country",
              "The account contains a hidden character. Please type it again"}},
            {{"Japan"},
             {"受取アカウントを入力してください", "アカウントIDを入力してください", "IDをもう一度入力してください",
              "2回入力されたアカウント番号が一致しません", "アカウントの形式が正しくありません", "確認", "お住まいの国では受取アカウントを追加できません",
              "アカウントに見えない文字が含まれています。もう一度入力してください"}},
            {{"Brazil"},
             {"Informe a conta de recebimento", "Digite o ID da conta", "Confirme o ID", "Os números de conta digitados não coincidem",
              "Formato de conta incorreto", "Confirmar", "Não é possível adicionar uma conta de saque no seu país",
              "A conta contém um caractere invisível. Digite-a novamente"}},
            {{"Thailand"},
             {"กรุณากรอกบัญชีสำหรับรับเงิน", "กรุณากรอก ID บัญชี", "กรุณายืนยัน ID", "หมายเลขบัญชีที่กรอกทั้งสองครั้งไม่ตรงกัน",
              "รูปแบบบัญชีไม่ถูกต้อง", "ยืนยัน", "ไม่สามารถเพิ่มบัญชีรับเงินในประเทศของคุณได้",
              "บัญชีมีอักขระที่มองไม่เห็น กรุณากรอกใหม่อีกครั้ง"}},
            {{"Philippines"},
             {"Pakilagay ang account na tatanggap", "Ilagay ang account ID", "Kumpirmahin ang ID",
              "Hindi magkatugma ang dalawang inilagay na account number", "Mali ang format ng account", "Kumpirmahin", "Hindi puwedeng magdagdag ng payout account sa iyong bansa",
              "May karakter sa account na hindi nakikita. Pakilagay itong muli"}},
            {{"Indonesia"},
             {"Silakan isi akun penerima", "Masukkan ID akun", "Konfirmasi ID", "Nomor akun yang dimasukkan dua kali tidak sama",
              "Format akun salah", "Konfirmasi", "Akun penarikan tidak dapat ditambahkan di negaramu",
              "Akun berisi karakter yang tidak terlihat. Ketik ulang akunmu"}},
            {SpanishKeys(),
             {"Por favor, completa la cuenta receptora", "Introduce el ID de la cuenta", "Confirma el ID",
              "Los números de cuenta introducidos no coinciden", "Formato de cuenta incorrecto", "Confirmar", "No se puede añadir una cuenta de cobro en tu país",
              "La cuenta contiene un carácter invisible. Vuelve a escribirla"}},
            {{"VietNam"},
             {"Vui lòng điền tài khoản nhận tiền", "Vui lòng nhập ID tài khoản", "Vui lòng xác nhận ID",
              "Hai số tài khoản đã nhập không khớp nhau", "Định dạng tài khoản không đúng", "Xác nhận", "Không thể thêm tài khoản nhận tiền tại quốc gia của bạn",
              "Tài khoản có ký tự không nhìn thấy được. Vui lòng nhập lại"}},
            {{"France"},
             {"Veuillez remplir le compte de réception", "Veuillez entrer l'identifiant du compte", "Veuillez confirmer l'identifiant",
              "Les numéros de compte saisis deux fois sont incohérents", "Format de compte incorrect", "Confirmer", "Impossible d'ajouter un compte de paiement dans votre pays",
              "Le compte contient un caractère invisible. Veuillez le saisir à nouveau"}},
            {{"Germany"},
             {"Bitte füllen Sie das Empfängerkonto aus", "Bitte geben Sie die Konto-ID ein", "Bitte ID bestätigen",
              "Die doppelt eingegebenen Kontonummern sind inkonsistent", "Falsches Kontoformat", "Bestätigen", "In Ihrem Land kann kein Auszahlungskonto hinzugefügt werden",
              "Das Konto enthält ein unsichtbares Zeichen. Bitte geben Sie es erneut ein"}},
            {{"Turkey"},
             {"Ödemeyi alacağın hesabı gir", "Hesap kimliğini gir", "Kimliği onayla",
              "İki kez girilen hesap numaraları birbirini tutmuyor", "Hesap biçimi hatalı", "Onayla", "Ülkende ödeme hesabı eklenemiyor",
              "Hesapta görünmeyen bir karakter var. Hesabı yeniden gir"}},
            {{"India"},
             {"कृपया प्राप्त करने वाला खाता भरें", "खाता आईडी दर्ज करें", "आईडी की पुष्टि करें", "दो बार दर्ज किए गए खाता नंबर मेल नहीं खाते",
              "खाते का प्रारूप गलत है", "पुष्टि करें", "आपके देश में भुगतान खाता नहीं जोड़ा जा सकता",
              "खाते में एक अदृश्य वर्ण है। कृपया इसे फिर से दर्ज करें"}},
            {{"Pakistan"},
             {"براہ کرم وصول کرنے والا اکاؤنٹ درج کریں", "اکاؤنٹ آئی ڈی درج کریں", "آئی ڈی کی تصدیق کریں",
              "دو بار درج کیے گئے اکاؤنٹ نمبر مختلف ہیں", "اکاؤنٹ کی شکل درست نہیں", "تصدیق کریں", "آپ کے ملک میں ادائیگی کا اکاؤنٹ شامل نہیں کیا جا سکتا",
              "اکاؤنٹ میں ایک نظر نہ آنے والا حرف ہے۔ براہ کرم اسے دوبارہ درج کریں"},
             Shaping::KeepMarksWesternDigits},
            {{"Bengal"},
             {"অনুগ্রহ করে প্রাপক অ্যাকাউন্ট পূরণ করুন", "অ্যাকাউন্ট আইডি লিখুন", "আইডি নিশ্চিত করুন", "দুবার দেওয়া অ্যাকাউন্ট নম্বর মেলেনি",
              "অ্যাকাউন্টের বিন্যাস ভুল", "নিশ্চিত করুন", "আপনার দেশে পেমেন্ট অ্যাকাউন্ট যোগ করা যায় না",
              "অ্যাকাউন্টে একটি অদৃশ্য অক্ষর আছে। অনুগ্রহ করে আবার লিখুন"}},
            {{"SouthAfrica"},
             {"Vul asseblief die ontvangrekening in", "Voer die rekening-ID in", "Bevestig die ID",
              "Die twee rekeningnommers wat ingevoer is, stem nie ooreen nie", "Verkeerde rekeningformaat", "Bevestig", "'n Uitbetalingsrekening kan nie in jou land bygevoeg word nie",
              "Die rekening bevat 'n onsigbare karakter. Tik dit asseblief weer in"}},
            {ArabicKeys(),
             {"يرجى إدخال حساب الاستلام", "أدخل معرف الحساب", "أكد المعرف", "رقما الحساب المدخلان غير متطابقين", "صيغة الحساب غير صحيحة",
              "تأكيد", "لا يمكن إضافة حساب للسحب في بلدك",
              "يحتوي الحساب على حرف غير مرئي، أدخله مرة أخرى"},
             Shaping::Default},
            {{"Ethiopia"},
             {"እባክዎ የሚቀበለውን አካውንት ይሙሉ", "የአካውንት መታወቂያ ያስገቡ", "መታወቂያውን ያረጋግጡ", "ሁለት ጊዜ ያስገቡት የአካውንት ቁጥሮች አይመሳሰሉም",
              "የአካውንት ቅርጸት ትክክል አይደለም", "አረጋግጥ", "በአገርዎ የክፍያ አካውንት ማከል አይቻልም",
              "አካውንቱ የማይታይ ፊደል ይዟል። እባክዎ እንደገና ያስገቡት"}},
            {{"Kenya"},
             {"Tafadhali jaza akaunti ya kupokea", "Weka kitambulisho cha akaunti", "Thibitisha kitambulisho",
              "Nambari za akaunti ulizoweka mara mbili hazilingani", "Muundo wa akaunti si sahihi", "Thibitisha", "Akaunti ya malipo haiwezi kuongezwa katika nchi yako",
              "Akaunti ina herufi isiyoonekana. Tafadhali iandike tena"}},
            {{"Italy"},
             {"Inserisci il conto di ricezione", "Inserisci l'ID dell'account", "Conferma l'ID",
              "I numeri di conto inseriti due volte non corrispondono", "Formato dell'account non corretto", "Conferma", "Nel tuo paese non è possibile aggiungere un conto di pagamento",
              "L'account contiene un carattere invisibile. Inseriscilo di nuovo"}},
            {{"Netherlands"},
             {"Vul de ontvangende rekening in", "Voer de account-ID in", "Bevestig de ID", "De twee ingevoerde rekeningnummers komen niet overeen",
              "Onjuiste accountindeling", "Bevestigen", "In jouw land kan geen uitbetalingsrekening worden toegevoegd",
              "Het account bevat een onzichtbaar teken. Voer het opnieuw in"}},
            {{"Romania"},
             {"Completează contul de primire", "Introdu ID-ul contului", "Confirmă ID-ul", "Numerele de cont introduse de două ori nu coincid",
              "Format de cont incorect", "Confirmă", "În țara ta nu se poate adăuga un cont de plată",
              "Contul conține un caracter invizibil. Introdu-l din nou"}},
            {{"Greece"},
             {"Συμπλήρωσε τον λογαριασμό είσπραξης", "Γράψε το ID του λογαριασμού", "Επιβεβαίωσε το ID",
              "Οι δύο αριθμοί λογαριασμού που έγραψες δεν ταιριάζουν", "Λανθασμένη μορφή λογαριασμού", "Επιβεβαίωση", "Δεν μπορείς να προσθέσεις λογαριασμό πληρωμής στη χώρα σου",
              "Ο λογαριασμός περιέχει έναν αόρατο χαρακτήρα. Γράψε τον ξανά"}},
            {{"Poland"},
             {"Wpisz konto do odbioru środków", "Wpisz identyfikator konta", "Potwierdź identyfikator",
              "Dwukrotnie wpisane numery konta różnią się", "Nieprawidłowy format konta", "Potwierdź", "W Twoim kraju nie można dodać konta do wypłat",
              "Konto zawiera niewidoczny znak. Wpisz je ponownie"}},
            {{"Sweden"},
             {"Fyll i mottagarkontot", "Ange konto-ID", "Bekräfta ID", "De två angivna kontonumren stämmer inte överens",
              "Felaktigt kontoformat", "Bekräfta", "Det går inte att lägga till ett utbetalningskonto i ditt land",
              "Kontot innehåller ett osynligt tecken. Skriv in det igen"}},
        });
    return table;
}
