#pragma once
// The consent question of a first launch whose player cleared the tick box: enter the game after all? Yes
// enters at once, no ends the application. Shown by the loading screen; its words follow the country key.
#include "platform/ui.h"

class UnderLineText;

class AgreementSelect : public eng::ComponentOf<AgreementSelect> {
public:
    eng::Ref<eng::Text> title, content, yesText, noText;
    eng::Ref<eng::GameObject> noBut;  // carries the underline of the no label

    // Applies the words of the current key and underlines the no label to its new width.
    void OnEnable() override;
    void OnCloned(const eng::CloneMap& map) override;
};
