// The payout-account form in the game binary, typed into as a player types: an account with a character
// that shows nothing in it ("ab\u2060c@de.com" looks like "abc@de.com") is refused with the line that says so
// in the country's own language, and nothing is stored. It used to be stored as typed.
#include "economy/binding_card.h"
#include "i18n/texts_wallet.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "tests/app/run_coral.h"
#include "tests/support/temp_dir.h"
#include "tests/support/returning_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// An account of the kind with a word joiner (U+2060) in it, which no font draws.
std::string AccountWithAnInvisibleCharacter(std::string_view kind) {
    if (kind.find("mail") != std::string_view::npos) return "ab\u2060c@de.com";
    if (kind == "ten") return "abcd\u2060efghi";
    if (kind == "phone_card") return "4152-3138\u2060-1234-5";
    return "0151\u20602345678";
}

TEST(AccountFormProcess, AnAccountWithACharacterThatShowsNothingIsRefusedInEveryCountrysWords) {
    for (const PayoutMethod& method : PayoutMethods()) {
        const std::string key(method.key), country = key.substr(0, key.size() - 1);
        const std::string account = AccountWithAnInvisibleCharacter(method.kind);
        SCOPED_TRACE(key + " " + std::string(method.kind));
        TempDir dir;
        const std::string data = dir.Path().string();
        {
            auto store = eng::OpenSqlitePrefStore(data + "/prefs.sqlite", eng::Checkpoints::OnlyWhenAsked);
            ASSERT_TRUE(store);
            store->SetString("GameSetting", ReturningPlayerSetting());
            store->SetString("Language", country);
            store->SetString(BindingCard::kChoiceKey, key);
        }
        std::ofstream(dir.File("script.txt")) << "wait 60\nshow-form\nwait 10\npress bind_account\ntype " << account
                                              << "\nwait 2\npress bind_confirm_account\ntype " << account
                                              << "\nwait 2\npress bind_confirm\nwait 3\n";
        const CoralRun run = Coral("--headless --seed 7 --frames 1500 --data-dir " + data + " --script " + dir.File("script.txt") + " --dump-state");
        ASSERT_EQ(run.status, 0) << "the script did not run through";
        const auto state = eng::ParseJson(run.out);
        ASSERT_TRUE(state) << run.out;
        const auto words = BindingCardTexts().Lookup(country);
        ASSERT_TRUE(words);
        EXPECT_EQ((*state)["accountTip"], (*words)[BindingCardSlot::Invisible]);
        const auto prefs = eng::ParseJson(Coral("--headless --data-dir " + data + " --dump-prefs").out);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->value(BindingCard::AccountKey(country, key.back() - '0'), ""), "") << "the account was stored";
    }
}

}  // namespace
