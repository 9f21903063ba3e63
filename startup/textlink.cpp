/*
 * Turns link markup in a label into tappable, underlined words. Refresh rebuilds everything when
 * the layout has changed: GetOutputText finds each link's range of visible characters,
 * InitHyperlinkBox turns the ranges into rectangles, and DrowUnderLine lays strips along those. A
 * tap is converted to the label's own coordinates and looked up in the rectangles, and the link's
 * address goes to the host bridge, or to the log without one.
 */
#include "startup/textlink.h"

#include "host/cross_android_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/utf8.h"

#include <regex>

namespace {
// Group 1 is the address (no spaces, line breaks or '>'), group 2 the words up to the first "</a>". The
// class [\s\S] lets the words run over line breaks.
const std::regex& HrefRegex() {
    static const std::regex re(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return re;
}
const std::regex& ColorRegex() {
    static const std::regex re(R"(<color=([^>\n\s]+)>([\s\S]*?)(</color>))");
    return re;
}

// The characters of a stretch of text that get a quad of their own.
int VisibleCount(std::string_view text) {
    // Steps by whole code points, not bytes, so that the count can serve as an index into the
    // label's character quads.
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const eng::Utf8::Decoded d = eng::Utf8::DecodeAt(text, i);
        if (eng::Text::MakesGlyph(d.codepoint)) ++count;
        i += d.length;
    }
    return count;
}

bool Contains(const eng::Rect& r, eng::Vec2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }
}  // namespace

void Textlink::Awake() {
    // The tap needs the pointer; the label catches it over its whole rectangle.
    raycastTarget = true;
    if (!gameObject()->GetComponent<eng::Button>()) gameObject()->AddComponent<eng::Button>()->tintOnPress = false;
}

void Textlink::OnPointerDown() { pressedAt_ = eng::Input::PointerPosition(); }

const std::vector<Textlink::HyperlinkInfo>& Textlink::Hyperlinks() const {
    Refresh();
    return _hyperlinkInfoList;
}

void Textlink::Refresh() const {
    const std::uint64_t generation = LayoutGeneration();
    // seen_ forces the first pass, when seenLayout_ does not yet describe a real layout.
    if (seen_ && generation == seenLayout_) return;
    seen_ = true;
    seenLayout_ = generation;
    auto* self = const_cast<Textlink*>(this);
    // The order matters: the ranges found here select the quads for the boxes, and the underline
    // follows the boxes. The returned plain text is not used.
    self->GetOutputText(text());
    self->InitHyperlinkBox(CharacterQuads());
    self->DrowUnderLine();
}

// Ranges are half-open and count visible characters only: two of them before a link whose words
// have four give StartIndex 2 and EndIndex 6. A later link counts on from there, since markup adds
// nothing.
std::string Textlink::GetOutputText(std::string_view text) {
    _hyperlinkInfoList.clear();
    std::string output;
    int visible = 0;
    std::size_t p = 0;
    // The match results point into this string, so it has to outlive the loop.
    const std::string whole(text);
    for (auto it = std::sregex_iterator(whole.begin(), whole.end(), HrefRegex()); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const auto start = static_cast<std::size_t>(m.position(0));
        const std::string_view before = text.substr(p, start - p);
        visible += VisibleCount(before);
        output += before;

        HyperlinkInfo info;
        info.StartIndex = visible;
        std::string words = m[2].str();
        std::smatch colored;
        // ConsentLine puts the colour directly around all of a link's words, so the inner group is
        // the whole visible text.
        if (std::regex_search(words, colored, ColorRegex())) words = colored[2].str();
        visible += VisibleCount(words);
        info.EndIndex = visible;
        info.Name = m[1].str();
        output += words;
        _hyperlinkInfoList.push_back(std::move(info));
        p = start + static_cast<std::size_t>(m.length(0));
    }
    output += text.substr(std::min(p, text.size()));
    return output;
}

// Each quad has four corners, so the range 2 to 6 covers corners 8 to 23. A link whose start lies
// beyond the last quad keeps an empty BoxList, and one cut off midway is boxed as far as its quads
// go.
void Textlink::InitHyperlinkBox(const std::vector<eng::Text::CharQuad>& quads) {
    const std::size_t vertexCount = quads.size() * 4;
    auto vertex = [&](std::size_t i) { return quads[i / 4].corners[i % 4]; };
    for (HyperlinkInfo& info : _hyperlinkInfoList) {
        info.BoxList.clear();
        auto i = static_cast<std::size_t>(std::max(0, info.StartIndex)) * 4;
        if (i >= vertexCount) continue;  // cut off by the label's bounds: nothing to tap
        const eng::Vec2 first = vertex(i);
        float left = first.x, right = first.x, bottom = first.y, top = first.y;
        const std::size_t end = std::min(vertexCount, static_cast<std::size_t>(std::max(0, info.EndIndex)) * 4);
        for (; i < end; ++i) {
            const eng::Vec2 v = vertex(i);
            // Along a line x does not fall below the box's left edge: if the box began at 300 and
            // a corner lies at 20, the box is closed and a new one starts there.
            if (v.x < left) {
                // The words wrapped onto the next line.
                info.BoxList.push_back({left, bottom, right - left, top - bottom});
                left = right = v.x;
                bottom = top = v.y;
                continue;
            }
            right = std::max(right, v.x);
            bottom = std::min(bottom, v.y);
            top = std::max(top, v.y);
        }
        info.BoxList.push_back({left, bottom, right - left, top - bottom});
    }
}

void Textlink::DrowUnderLine() {
    decorations.clear();
    // The width of one underscore at the label's size, the step of the run.
    eng::Text probe;
    probe.fontSize = fontSize;
    probe.fontStyle = fontStyle;
    probe.SetText("_");
    const auto& quads = probe.CharacterQuads();
    if (quads.empty()) return;
    const float w = quads[0].corners[1].x - quads[0].corners[0].x;
    // With no width the loop below would never advance.
    if (!(w > 0)) return;
    const eng::Color color = eng::Color::FromHex(kUnderlineColor, false);
    for (const HyperlinkInfo& info : _hyperlinkInfoList) {
        for (const eng::Rect& box : info.BoxList) {
            // Strips start only while a full step still fits before the edge: for a box from 0 to
            // 50 and a step of 20, they start at 0 and 20.
            const float stop = box.xMax() - w, y = box.y;
            for (float x = box.x; x < stop; x += w)
                decorations.push_back({{x, y - kUnderlineHeight, w + kUnderlineOverlap, kUnderlineHeight}, color});
        }
    }
}

// Asks Hyperlinks for the list, so the boxes match the current layout. Edges count as inside, and
// the first link wins where boxes touch. The pointer refers into the list and does not outlast its
// next rebuild.
const Textlink::HyperlinkInfo* Textlink::LinkAt(eng::Vec2 local) const {
    for (const HyperlinkInfo& info : Hyperlinks())
        for (const eng::Rect& box : info.BoxList)
            if (Contains(box, local)) return &info;
    return nullptr;
}

void Textlink::OnTap(eng::Vec2 screenPx) {
    eng::Canvas* canvas = eng::Canvas::RootOf(gameObject());
    if (!canvas) return;
    // The boxes are in the label's local space, so the pixel position goes through canvas and
    // world coordinates first.
    const eng::Vec2 canvasPoint = canvas->ScreenToCanvas(screenPx);
    const eng::Vec2 world = canvas->gameObject()->TransformPoint(canvasPoint);
    const eng::Vec2 local = gameObject()->InverseTransformPoint(world);
    const HyperlinkInfo* link = LinkAt(local);
    if (!link) return;
    if (CrossAndroidObject* bridge = CrossAndroidObject::Instance()) bridge->webPageShow(link->Name);
    else eng::Log::Info("url is : " + link->Name);
}
