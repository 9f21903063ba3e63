#include "i18n/texts.h"

std::vector<const TextTable*> AllTextTables() { return {&LanguagePopupTexts(), &GameOverTexts(), &TurntableTexts(), &ClearPraiseTexts(),
                                                      &TutorialHintTexts(), &NewBestTexts()}; }
