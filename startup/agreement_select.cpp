/*
 * Whenever the question is enabled, its four labels take the words of the current language before
 * the underline is drawn, so a language chosen while it was hidden still shows.
 */
#include "startup/agreement_select.h"

#include "i18n/apply_texts.h"
#include "i18n/texts.h"
#include "save/public.h"
#include "startup/under_line_text.h"

void AgreementSelect::OnEnable() {
    ApplyTexts(AgreementTexts(), Public::Instance().Language, {title, content, yesText, noText});
    if (eng::GameObject* button = noBut.get())
        if (auto* underline = button->GetComponent<UnderLineText>()) underline->showUnderLine();
}

void AgreementSelect::OnCloned(const eng::CloneMap& map) {
    map.Remap(title);
    map.Remap(content);
    map.Remap(yesText);
    map.Remap(noText);
    map.Remap(noBut);
}
