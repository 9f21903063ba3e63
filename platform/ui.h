#pragma once
// The interface toolkit: canvases scaled from a reference resolution, rectangle transforms, images, text
// labels, buttons, canvas groups, input fields and layout groups.
//
// Coordinates: an interface object's transform is in canvas units with y up; its root canvas sits at the
// origin and spans canvasSize() around it. A RectTransform adds anchors, pivot and size on top of the
// object's transform: anchoredPosition() is the local position measured from the anchor point in the
// parent's rectangle, so moving or tweening the transform moves the element.
#include "platform/draw.h"
#include "platform/math.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // size minus the anchored span of the parent

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 size() const;  // the element's width and height in canvas units
    void SetSize(Vec2 size);  // adjusts sizeDelta for the current parent
    // The rectangle in the object's own space (pivot at 0,0).
    Rect rect() const;
    // The rectangle in root-canvas units.
    Rect WorldRect() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    // Stretch to fill the parent.
    void Stretch();
    // The lower-left corner of the rectangle relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor. Setting one moves that edge only.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // When the parent's rectangle changed since this element last looked (the screen was resized), shifts the
    // object so that its anchored position stays. Every query above does it; the frame loop does it for all.
    void KeepAnchoredPosition() const;
    // The same, for a caller walking down the tree that already knows the parent's rectangle.
    void KeepAnchoredPosition(const Rect& parentRect) const;
    void Awake() override { KeepAnchoredPosition(); }

private:
    mutable const GameObject* seenParent_ = nullptr;
    mutable Rect seenParentRect_{};
    mutable bool seen_ = false;
};

// A canvas draws its subtree over the world. The scale from canvas units to pixels follows the screen:
// scaleFactor = screen / reference, blended in log space between width (match 0) and height (match 1).
class Canvas : public ComponentOf<Canvas> {
public:
    // Every canvas that exists is known, so that finding the drawn ones needs no walk over the world.
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;
    Canvas& operator=(const Canvas&) = delete;

    // (A setting added here is copied by the copy constructor too.)
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    float scaleFactor() const;
    Vec2 canvasSize() const;  // screen size in canvas units
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPx) const;
    // Where a world point (seen by the main camera) lands in canvas units, and back.
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvasPoint) const;
    static Canvas* RootOf(const GameObject* object);
};

class CanvasGroup : public ComponentOf<CanvasGroup>, public GroupAlphaTarget {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    float GetGroupAlpha() const override { return alpha; }
    void SetGroupAlpha(float a) override { alpha = a; }
};

// Base of the drawn interface elements. raycastTarget elements catch the pointer.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // The alpha after the canvas groups above (0 hides).
    float EffectiveAlpha() const;
    // The colour to draw with, before the canvas groups' alpha (the drawer applies that on its way down):
    // darker while its button is pressed, darker and fainter while the button is switched off.
    Color DrawColor() const;
};

// An interface image (the pixel buffer type eng::Image is a different thing: the picture a sprite shows).
class UIImage : public ComponentOf<UIImage, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;   // 0..1, for Filled
    bool fillClockwise = true;
    int fillOrigin = 0;        // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
    bool preserveAspect = false;
    void SetNativeSize();      // size = the sprite's pixels
};

// What a label does with lines that do not fit its rectangle's height: draw them anyway, or drop them.
enum class VerticalOverflow { Overflow, Truncate };

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public ComponentOf<Text, Graphic> {
public:
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;     // <color=#RRGGBB>, <b> and link tags
    bool wrap = true;         // break lines at the rectangle's width
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1.f;
    bool bestFit = false;     // shrink (down to minSize) until it fits the rectangle
    float bestFitMinSize = 10;

    const std::string& text() const { return text_; }
    void SetText(std::string utf8);
    // Counts the changes of text() (a SetText with the same text is none).
    std::uint64_t textChanges() const { return textChanges_; }

    // The width the text wants on one line (per line break, the widest), in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // Four corners (canvas units, the object's own space) for each visible character in text order: none for
    // spaces, line breaks and the characters of tags.
    struct CharQuad {
        Vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left
        std::size_t byteOffset;  // where the character starts in text()
    };
    const std::vector<CharQuad>& CharacterQuads() const;
    // Whether a character gets a quad of its own when it is shown (spaces and line breaks do not).
    static bool MakesGlyph(char32_t codepoint);
    // Counts the layouts done so far, laying the text out first if it is due: a component that works from
    // the character quads redoes its work when the number changes.
    std::uint64_t LayoutGeneration() const;

    // Solid rectangles drawn over the text in the object's space (underlines), in the label's own alpha.
    struct Decoration {
        Rect rect;
        Color color;
    };
    std::vector<Decoration> decorations;

    // The laid-out runs, for the drawer: text, style, colour and baseline start in the object's space.
    struct Run {
        std::string utf8;
        FontStyle style;
        Color color;
        Vec2 origin;
        float sizePx;
    };
    const std::vector<Run>& Runs() const;

private:
    // Everything the layout depends on besides the text; a change of any of them lays the text out again.
    struct LayoutKey {
        float fontSize = -1;
        FontStyle fontStyle = FontStyle::Regular;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool richText = true, wrap = true, bestFit = false;
        VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
        float lineSpacing = 1, bestFitMinSize = 0;
        Vec2 rectOrigin{}, rectSize{};
        const FontProvider* fonts = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    void Layout() const;
    void Recolor() const;
    std::string text_;
    std::uint64_t textChanges_ = 0;
    mutable bool dirty_ = true;
    mutable LayoutKey laidOutKey_;
    mutable std::vector<CharQuad> quads_;
    mutable std::vector<Run> runs_;
    mutable std::vector<std::pair<bool, Color>> runTagColors_;  // per run: the colour of its tag, if any
    mutable Color runsColoredWith_ = Color::Clear();
    mutable float preferredWidth_ = 0, preferredHeight_ = 0;
    mutable std::uint64_t layoutGeneration_ = 0;
};

// Shows a text the player gave (an account) on one line of the label, inside its rectangle whatever the
// text: where it is wider it is cut at the end with an ellipsis, before a whole character (never between a
// letter and its marks), a character keeps at most kMarksShownPerCharacter combining marks, so that a pile
// of them cannot reach out above or below, and a line break or another control shows as U+FFFD. The label
// is switched to one line of plain text, so that the text's own "<" is never taken for a tag.
inline constexpr int kMarksShownPerCharacter = 2;
void SetTextOnOneLine(Text& label, std::string_view utf8);

// A component on a button's object that wants the button's presses (press feedback, a click sound). Unlike
// listeners, which capture whatever they were given, it travels with its object when the object is copied.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // A press and a release on the button, after its click listeners.
    virtual void OnPointerClick() {}
};

// Calls on click (press and release on the element), and on pointer down and up; the pointer handlers on
// its object hear the down and up after the listeners.
class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onPointerDown;
    std::vector<std::function<void()>> onPointerUp;
    // Tints the target graphic while pressed or not interactable.
    bool tintOnPress = true;

    void AddListener(std::function<void()> call) { onClick.push_back(std::move(call)); }
    void RemoveAllListeners() { onClick.clear(); }
    // Whether a click would be accepted now: interactable, active, and no canvas group above refuses it.
    bool IsInteractable() const;
    bool IsPressed() const;  // the pointer went down on it and is still held
    void Click();  // as if clicked (scripts and tests)
};

// A single-line field for typed text. Focused by a click on it, it takes the text typed each frame at its
// caret: letters, text committed by an input method, pasted text, backspace and delete, the arrow keys, Home
// and End. A line break in the typed text (Enter) or a press elsewhere ends editing. Text still being
// composed by an input method shows at the caret until it is committed. Control characters and broken UTF-8
// are refused, and no field ever holds more than kMaxCharacters; what is typed is never written to the log.
class InputField : public ComponentOf<InputField> {
public:
    static constexpr int kMaxCharacters = 128;
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, EmailAddress, Alphanumeric };
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0 = kMaxCharacters; counted in code points, never above kMaxCharacters
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string utf8);  // filtered by content type and limit; the caret goes to the end
    // Where the caret stands, in code points from the start.
    std::size_t caretPosition() const;
    bool isFocused() const { return focused_; }
    void Focus();
    void Unfocus();  // ends editing: onEndEdit runs when the field was focused
    void Update() override;
    void OnDisable() override { Unfocus(); }
    void OnDestroy() override { Unfocus(); }
    void OnCloned(const CloneMap& map) override {
        map.Remap(textComponent);
        map.Remap(placeholder);
    }

private:
    // Puts what the field takes of `incoming` at the caret; true when anything was taken.
    bool Insert(std::string_view incoming);
    void Refresh();  // the shown text, the caret and the placeholder
    void TellFrontEnd() const;  // where text input goes, for the input method's candidate list
    std::string text_;
    std::size_t caret_ = 0;  // a byte offset into text_, always at the start of a code point
    std::string shownComposition_;
    bool focused_ = false;
};

class LayoutElement : public ComponentOf<LayoutElement> {
public:
    float minWidth = -1, minHeight = -1, preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lays out the active children in a row, a column or a grid, each frame before drawing.
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    virtual void ApplyLayout() = 0;
};
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    void ApplyLayout() override;
};
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    void ApplyLayout() override;
};
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    Vec2 cellSize{100, 100};
    Vec2 gridSpacing{0, 0};
    int constraintCount = 0;  // columns; 0 = as many as fit
    void ApplyLayout() override;
};

namespace UI {
// Routes this frame's pointer to the interface: the top-most raycast target under the pointer gets it;
// buttons on it or above it receive down, up and click. Called by the frame loop before Update.
void DispatchPointer();
// True when the pointer is over an interface element that catches it (so the world should not react).
bool IsPointerOverUI();
// The top-most element that would catch a press at this screen point, or none.
Graphic* TopElementAt(Vec2 screenPx);
// Runs the layout groups of every active canvas (before drawing), and brings every element's anchored position
// up to date. A frame in which nothing the layout reads has changed since a pass that moved nothing is
// passed over: laying out again would put everything where it is.
void ApplyLayouts();
// The game passes over such frames; a check that passing over never changes a frame lays out every one.
enum class LayoutPasses { WhenInputsChange, EveryFrame };
void SetLayoutPasses(LayoutPasses passes);
// The layout passes of this scene: run, and passed over.
struct LayoutPassCounts {
    long long run = 0, skipped = 0;
};
LayoutPassCounts CountLayoutPasses();
// The active root canvases in the order they are drawn: by sortingOrder, then in tree order.
void CanvasesInDrawOrder(std::vector<Canvas*>& out);
}  // namespace UI

}  // namespace eng
