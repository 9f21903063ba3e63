#include "startup/under_line_text.h"

#include <cmath>

int UnderlineRepeats(float labelWidth, float characterWidth) {
    if (!(labelWidth > 0) || !(characterWidth > 0) || !std::isfinite(labelWidth) || !std::isfinite(characterWidth))
        return 0;
    const double ratio = static_cast<double>(labelWidth) / static_cast<double>(characterWidth);
    if (ratio >= kMaxUnderlineCharacters) return kMaxUnderlineCharacters - 1;
    // To the nearest whole number, a half going to the even one.
    const double floor = std::floor(ratio), rest = ratio - floor;
    double n = rest > 0.5 ? floor + 1 : rest < 0.5 ? floor : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return static_cast<int>(n);
}

void UnderLineText::Awake() {
    // One character, set by count: the plain assignment from a literal trips a false overlap warning of GCC 12.
    underLineText.assign(1, underLineType == UnderLineType::Center ? '-' : '_');
}

void UnderLineText::showUnderLine() {
    if (autoLink) CreateLink(text.get());
}

void UnderLineText::CreateLink(eng::Text* target, std::function<void()> onClickBtn) {
    if (!target) return;
    eng::Text* overlay = linkText.get();
    if (!overlay) {
        // A copy of the label's object brings its font, size, colour and alignment along.
        eng::GameObject* copy = eng::Instantiate(target->gameObject(), target->gameObject());
        copy->SetName("Underline");
        copy->SetLocalScale(1.f);
        auto* rt = copy->GetComponent<eng::RectTransform>();
        if (!rt) rt = copy->AddComponent<eng::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {0, 0};
        copy->SetLocalPosition({0, 0, 0});
        overlay = copy->GetComponent<eng::Text>();
        if (!overlay) return;
        // The underline lets taps through to the label and its button.
        overlay->raycastTarget = false;
        overlay->wrap = false;
        if (auto* button = copy->GetComponent<eng::Button>()) button->SetEnabled(false);
        // A copy of this component must never underline its own copy.
        if (auto* own = copy->GetComponent<UnderLineText>()) own->autoLink = false;
        // Whatever the label held below it (an earlier underline among it) is not part of the overlay.
        for (int i = copy->childCount() - 1; i >= 0; --i) eng::Destroy(copy->GetChild(i));
        linkText = overlay;
    }
    overlay->SetText(underLineText);
    const float w1 = overlay->preferredWidth();
    const int n = UnderlineRepeats(target->preferredWidth(), w1);
    std::string line;
    line.reserve(underLineText.size() * static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) line += underLineText;
    overlay->SetText(std::move(line));
    if (onClickBtn) {
        eng::Button* button = target->gameObject()->GetComponent<eng::Button>();
        if (!button) button = target->gameObject()->AddComponent<eng::Button>();
        button->AddListener(std::move(onClickBtn));
    }
}

void UnderLineText::OnCloned(const eng::CloneMap& map) {
    map.Remap(text);
    map.Remap(linkText);
}
