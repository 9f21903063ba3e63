#pragma once
// The text tables of the screens whose words this folder keeps. Each screen's text method looks its row up
// by the current country key every time it is shown.
#include "i18n/text_table.h"

#include <cstddef>
#include <string>
#include <vector>

// The language popup's title (`lab_Language`): the word for "language".
const TextTable& LanguagePopupTexts();
namespace LanguagePopupSlot {
inline constexpr std::size_t Title = 0;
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

// Every table above, for checks that run over all of them.
std::vector<const TextTable*> AllTextTables();
