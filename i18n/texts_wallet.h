#pragma once
// The words of the wallet popup and of the payout-account form.
#include "i18n/text_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The wallet: title (`lab_Withdraw`), the target line (`lab_str`), the refusal under the target
// (`lab_tips`), the collect hint (two lines, the token icon standing at the " - "), and the line the
// Withdraw button floats up once the balance has reached the target: that cash-out is not available in
// this version. Rows write the target amount as {target}; WalletTexts fills it in.
const TextTable& WithdrawTexts();
namespace WithdrawSlot {
inline constexpr std::size_t Title = 0;
inline constexpr std::size_t Target = 1;
inline constexpr std::size_t Refusal = 2;
inline constexpr std::size_t CollectHint = 3;
inline constexpr std::size_t Unavailable = 4;
}
// The withdrawal target of 5000 tokens in the key's currency, written as its players write money, in
// reading order; empty for a key of no country.
std::string WithdrawTargetText(std::string_view key);
// The wallet's texts for the key with the target amount filled in ({target} in every row), shaped where the
// row says; none when no row lists the key.
std::optional<LocalizedTexts> WalletTexts(std::string_view key);
// A slot's text, or an empty one past the row's end.
std::string WalletText(const LocalizedTexts& texts, std::size_t slot);
// The collect hint of a right-to-left row starts with the token part, written left to right before the
// shaped words; left-to-right rows give their hint whole.
std::string WalletCollectHint(const LocalizedTexts& texts, std::string_view key);

// The payout-account form: instruction (`bindingText`), the two placeholders (`accountPlace`,
// `confirmPlace`), the mismatch error (`errorStr1`), the format error (`errorStr2`), the confirm button
// (`butText`), the line shown in place of the instruction where the country has no payout method, and the
// error said when an entry holds a character that draws nothing (the entry looks right, so the format error
// would not tell the player what to mend).
const TextTable& BindingCardTexts();
namespace BindingCardSlot {
inline constexpr std::size_t Instruction = 0;
inline constexpr std::size_t AccountPlaceholder = 1;
inline constexpr std::size_t ConfirmPlaceholder = 2;
inline constexpr std::size_t Mismatch = 3;
inline constexpr std::size_t Format = 4;
inline constexpr std::size_t Button = 5;
inline constexpr std::size_t NoMethod = 6;
inline constexpr std::size_t Invisible = 7;
}
