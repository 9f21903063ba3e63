#pragma once
// Underlines a whole label by laying a second label over it: a row of underscores (or dashes) as wide as
// the first label's text. The overlay is made on first use and reused; each call measures again.
#include "platform/ui.h"

#include <functional>
#include <string>

enum class UnderLineType { Bottom = 0, Center = 1 };

// How many more underline characters follow the first one for a label `labelWidth` wide when one character
// is `characterWidth` wide: the ratio to the nearest whole number, a half going to the even one. Zero when
// either width is not a positive number; never more than kMaxUnderlineCharacters.
int UnderlineRepeats(float labelWidth, float characterWidth);
inline constexpr int kMaxUnderlineCharacters = 1000;

class UnderLineText : public eng::ComponentOf<UnderLineText> {
public:
    eng::Ref<eng::Text> text;      // the label to underline
    eng::Ref<eng::Text> linkText;  // the overlay holding the underline characters; made on first use
    UnderLineType underLineType = UnderLineType::Bottom;
    bool autoLink = true;          // showUnderLine underlines
    std::string underLineText = "_";

    void Awake() override;
    // Underlines `text` now when autoLink is set.
    void showUnderLine();
    // Underlines the given label; onClickBtn, when given, becomes a tap action of the label.
    void CreateLink(eng::Text* target, std::function<void()> onClickBtn = nullptr);

    void OnCloned(const eng::CloneMap& map) override;
};
