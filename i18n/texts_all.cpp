/*
 * Lists the tables by hand, the two wallet tables among them, so a new table reaches the checks
 * only once its address is added here.
 */
#include "i18n/texts.h"
#include "i18n/texts_wallet.h"

std::vector<const TextTable*> AllTextTables() {
    return {&LanguagePopupTexts(), &GameOverTexts(),      &TurntableTexts(),    &StepCountTexts(),
            &RewardTotalTexts(),   &RewardConfirmTexts(), &DoubleRewardTexts(), &AddPropTexts(),
            &WithdrawTexts(),      &BindingCardTexts(),   &SettingTexts(),      &AgreementTexts(),
            &StoreNoticeTexts(),   &ClearPraiseTexts(),   &TutorialHintTexts(), &NewBestTexts(),
            &LanguageMoreTexts(),  &PlayHintTexts(),      &VideoWaitTexts()};
}
