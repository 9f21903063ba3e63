#pragma once
// The text tables of the screens whose words this folder keeps. Each screen's text method looks its row up
// by the current country key every time it is shown.
#include "i18n/text_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The language popup's title (`lab_Language`): the word for "language".
const TextTable& LanguagePopupTexts();
namespace LanguagePopupSlot {
inline constexpr std::size_t Title = 0;
}

// The language popup's way to the countries without a button of their own on its first page, and back.
const TextTable& LanguageMoreTexts();
namespace LanguageMoreSlot {
inline constexpr std::size_t More = 0;
inline constexpr std::size_t Back = 1;
}

// The game-over popup: the video button (`lab_Receive`) and the restart button (`lab_replay`).
const TextTable& GameOverTexts();
namespace GameOverSlot {
inline constexpr std::size_t Receive = 0;
inline constexpr std::size_t Replay = 1;
}

// The lucky wheel: title, the label of the chance line, the spin button and the refuse button.
const TextTable& TurntableTexts();
namespace TurntableSlot {
inline constexpr std::size_t Title = 0;
inline constexpr std::size_t ChanceLabel = 1;
inline constexpr std::size_t SpinButton = 2;
inline constexpr std::size_t ThanksButton = 3;
}
// The chance line with today's chances in bold: after the label when it reads left to right, and before
// it (at its left end, where a right-to-left sentence ends) when it reads right to left.
std::string TurntableChanceLine(const LocalizedTexts& texts, int chances);

// The stamina panel's title, set by the balance icon.
const TextTable& StepCountTexts();
// The reward popup: the word of its total row, and its confirm buttons.
const TextTable& RewardTotalTexts();
const TextTable& RewardConfirmTexts();

// The payout-method view: both pick buttons share one text.
const TextTable& DoubleRewardTexts();
namespace DoubleRewardSlot {
inline constexpr std::size_t ChooseTitle = 0;
inline constexpr std::size_t ChooseContent = 1;
inline constexpr std::size_t ChooseOr = 2;
inline constexpr std::size_t ChooseButton = 3;
inline constexpr std::size_t CardTitle = 4;
inline constexpr std::size_t CardContent = 5;
inline constexpr std::size_t CardButton = 6;
}

// The free-props popup: the video button (`lab_Receive`) and the offer (`lab_str`).
const TextTable& AddPropTexts();

// What the game says when it cannot save: another copy holds the data folder (shown in place of the game),
// the folder is read-only (the stored progress is shown), no store could be opened at all, the store's
// writes are failing for now (they are retried), or the folder cannot be locked against a second copy
// (shown in place of the game).
const TextTable& StoreNoticeTexts();
namespace StoreNoticeSlot {
inline constexpr std::size_t FolderInUse = 0;
inline constexpr std::size_t ReadOnly = 1;
inline constexpr std::size_t NotSaved = 2;
inline constexpr std::size_t WritesFailing = 3;
inline constexpr std::size_t FolderNotLockable = 4;
}

// The praise for a big clear or a streak of clears, from the smallest to the biggest.
const TextTable& ClearPraiseTexts();
namespace ClearPraiseSlot {
inline constexpr std::size_t Good = 0;
inline constexpr std::size_t Great = 1;
inline constexpr std::size_t Amazing = 2;
}

// The game-over popup's badge for a score above every earlier game's.
const TextTable& NewBestTexts();

// The first game's tutorial: one line per step telling the player what to do.
const TextTable& TutorialHintTexts();

// The armed hammer's line, and the price of placing a turned piece ("{price}" is filled in).
const TextTable& PlayHintTexts();
namespace PlayHintSlot {
inline constexpr std::size_t HammerArmed = 0;
inline constexpr std::size_t RotatePrice = 1;
}
// The line for a price of `price` gold, in the key's words (the American row for a key without one).
std::string RotatePriceLine(std::string_view key, int price);

// What the wait for a rewarded video says when no video comes, and its cancel button.
const TextTable& VideoWaitTexts();
namespace VideoWaitSlot {
inline constexpr std::size_t NoVideo = 0;
inline constexpr std::size_t Cancel = 1;
}

// The key's row of a table, or the American row for a key without one.
std::optional<LocalizedTexts> CurrentTexts(const TextTable& table, std::string_view key);

// Every table above, for checks that run over all of them.
std::vector<const TextTable*> AllTextTables();

// The settings popup: title, the language row, and the two document buttons.
const TextTable& SettingTexts();
namespace SettingSlot {
inline constexpr std::size_t Title = 0;
inline constexpr std::size_t Language = 1;
inline constexpr std::size_t Privacy = 2;
inline constexpr std::size_t Terms = 3;
}

// The consent question asked when a first-time player cleared the tick box: title, explanation, yes, no.
const TextTable& AgreementTexts();
namespace AgreementSlot {
inline constexpr std::size_t Title = 0;
inline constexpr std::size_t Content = 1;
inline constexpr std::size_t Yes = 2;
inline constexpr std::size_t No = 3;
}

// The words of the loading screen's consent line, put together with the two links by ConsentLine
// (startup/consent_line.h). Left to right: lead, the privacy link, `and`, the terms link, tail (lead and
// tail may be empty). Right to left the terms link comes first (leftmost) and the tail, which a reader
// meets first, stands at the right end, or on a line of its own when it starts with a line break. Not in
// AllTextTables: some of its slots are empty by design.
const TextTable& ConsentLineTexts();
namespace ConsentSlot {
inline constexpr std::size_t Lead = 0;
inline constexpr std::size_t Privacy = 1;
inline constexpr std::size_t And = 2;
inline constexpr std::size_t Terms = 3;
inline constexpr std::size_t Tail = 4;
}
