#pragma once
// A label whose text may hold web links, "<a href=ADDRESS>words</a>". It draws the text as usual, finds
// where each link's words landed (one box per line the words occupy), underlines them in light gold and
// opens the link's address in the host's web view when the player taps inside one of its boxes.
#include "platform/math.h"
#include "platform/ui.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Textlink : public eng::ComponentOf<Textlink, eng::Text>, public eng::PointerHandler {
public:
    struct HyperlinkInfo {
        int StartIndex = 0;  // the link's first visible character, counted over the visible characters only
        int EndIndex = 0;    // StartIndex plus the number of the link's visible characters
        std::string Name;    // the address
        std::vector<eng::Rect> BoxList;  // one per text line the words occupy, in the label's own space
    };

    // The links of the current text and layout, in text order.
    const std::vector<HyperlinkInfo>& Hyperlinks() const;

    // Finds the links of `text` (their visible indices and addresses) and returns the text without the link
    // markup.
    std::string GetOutputText(std::string_view text);
    // Each link's boxes from the label's character quads (four corners per visible character).
    void InitHyperlinkBox(const std::vector<eng::Text::CharQuad>& quads);
    // The underline runs under every box, as the label's decorations.
    void DrowUnderLine();

    // The link under a point in the label's own space, or none; the first box in text order that holds the
    // point wins.
    const HyperlinkInfo* LinkAt(eng::Vec2 local) const;
    // A tap at a screen position: opens the address of the link under it with the host's web view.
    void OnTap(eng::Vec2 screenPx);

    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void OnPointerDown() override;
    void OnPointerClick() override { OnTap(pressedAt_); }

    static constexpr std::uint32_t kUnderlineColor = 0xF7D98F;
    static constexpr float kUnderlineOverlap = 5.f, kUnderlineHeight = 8.f;

private:
    // Redoes the links, boxes and underline after the label's text or layout changed.
    void Refresh() const;
    mutable std::vector<HyperlinkInfo> _hyperlinkInfoList;
    mutable std::uint64_t seenLayout_ = 0;
    mutable bool seen_ = false;
    eng::Vec2 pressedAt_{};
};
