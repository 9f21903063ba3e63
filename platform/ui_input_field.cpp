/*
 * Edits a single line of UTF-8 text and keeps the label, placeholder and input method in step with
 * it. Focus makes one field the holder of the keyboard; its Update then applies the frame's edit
 * events in order, redraws through Refresh, and after that tells the listeners. Typed text, pasted
 * text and SetText go through Insert, which filters one code point at a time against the content
 * type and the limit. The caret is a byte offset, so code that moves it has to step by whole code
 * points.
 */
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/ui_state.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string_view>

namespace eng {
namespace {
// The field that has the keyboard, shared by every InputField. Focus and Unfocus change it
// together with the field's own focused_, and the two must agree.
Ref<InputField> g_focused;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// C0 and C1 controls, and the invisible format and separator characters that would let a text look like
// another: none of them belongs in an account name or a number.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == Utf8::kReplacement;
}

// Whether the character may stand at the caret, with `before` and `after` the text on either side.
bool Accepts(InputField::ContentType type, std::string_view before, std::string_view after, char32_t c) {
    using T = InputField::ContentType;
    // Comes before the content types because Standard takes whatever gets past this test.
    if (IsControl(c)) return false;
    const bool hasMinus = before.find('-') != std::string_view::npos || after.find('-') != std::string_view::npos;
    switch (type) {
        case T::Standard: return true;
        // A minus goes in only with the caret at the very start and no other minus in the text:
        // "5" with the caret at 0 can become "-5", but "5-" is refused.
        case T::IntegerNumber: return IsDigit(c) || (c == U'-' && before.empty() && !hasMinus);
        case T::DecimalNumber:
            return IsDigit(c) || (c == U'-' && before.empty() && !hasMinus) ||
                   (c == U'.' && before.find('.') == std::string_view::npos && after.find('.') == std::string_view::npos);
        case T::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case T::EmailAddress:
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return before.find('@') == std::string_view::npos && after.find('@') == std::string_view::npos;
            // A dot may neither come first nor touch another dot on either side of the caret.
            if (c == U'.') return !before.empty() && before.back() != '.' && (after.empty() || after.front() != '.');
            // The ASCII test must come before the narrowing to char: U+0121 would otherwise be cut
            // to 0x21 and pass as "!".
            return c < 0x80 && std::string_view("!#$%&'*+-/=?^_`{|}~").find(char(c)) != std::string_view::npos;
    }
    return false;
}

// Zero or a negative limit means the maximum, and a larger one is cut to it: 10 gives 10, while 0
// and 500 both give 128.
std::size_t LimitOf(const InputField& field) {
    int limit = field.characterLimit > 0 ? std::min(field.characterLimit, InputField::kMaxCharacters) : InputField::kMaxCharacters;
    return static_cast<std::size_t>(limit);
}

// Where the code point after `offset` ends.
std::size_t NextStart(std::string_view text, std::size_t offset) {
    return offset >= text.size() ? text.size() : offset + Utf8::DecodeAt(text, offset).length;
}
}  // namespace

namespace detail {
InputField* FocusedField() { return g_focused.get(); }
}  // namespace detail

// Refused characters are skipped and the rest still goes in, each judged against the text as it
// stands by then. Inserting "1.2.3" into an empty decimal field leaves "1.23", because the second
// dot finds the first.
bool InputField::Insert(std::string_view incoming) {
    std::size_t count = Utf8::CountCodePoints(text_);
    const std::size_t limit = LimitOf(*this);
    bool took = false, broken = false;
    for (std::size_t i = 0; i < incoming.size();) {
        Utf8::Decoded d = Utf8::DecodeAt(incoming, i);
        i += d.length;
        if (!d.valid) {
            broken = true;
            continue;
        }
        if (count >= limit) break;
        // Taken afresh on each pass, since the insert below can reallocate text_ and leave an
        // older view dangling.
        std::string_view whole(text_);
        if (!Accepts(contentType, whole.substr(0, caret_), whole.substr(caret_), d.codepoint)) continue;
        std::string encoded;
        Utf8::Append(encoded, d.codepoint);
        text_.insert(caret_, encoded);
        caret_ += encoded.size();
        ++count;
        took = true;
    }
    // What was typed is the player's own (an account, an address): only the fact is logged.
    if (broken) Log::Warning("Typed text with invalid UTF-8 bytes: they were left out");
    return took;
}

void InputField::SetText(std::string utf8) {
    std::string before = std::move(text_);
    text_.clear();
    caret_ = 0;
    Insert(utf8);
    // Listeners hear only a real change after filtering, so one that sets the same text again from
    // onValueChanged does not loop.
    if (text_ == before) return;
    Refresh();
    detail::Fire(onValueChanged, text_);
}

std::size_t InputField::caretPosition() const { return Utf8::CountCodePoints(std::string_view(text_).substr(0, caret_)); }

void InputField::Focus() {
    if (focused_ || !isActiveAndEnabled()) return;
    // The other field has to finish first: its Unfocus switches text input off, which would undo
    // the request made below if it ran later.
    if (InputField* other = g_focused.get(); other && other != this) other->Unfocus();
    focused_ = true;
    g_focused = this;
    caret_ = text_.size();
    Input::SetComposition("", 0);  // a composition begun for another field does not carry over
    TellFrontEnd();
    Refresh();
}

void InputField::Unfocus() {
    if (!focused_) return;
    // Cleared before the listeners run, so an Unfocus called from onEndEdit returns at once and
    // editing ends once.
    focused_ = false;
    if (g_focused == this) {
        g_focused.reset();
        Input::SetTextInputWanted(false);
    }
    shownComposition_.clear();
    Refresh();
    detail::Fire(onEndEdit, text_);
}

void InputField::TellFrontEnd() const {
    Rect area{};
    if (const RectTransform* rt = GetComponent<RectTransform>()) {
        if (const Canvas* canvas = Canvas::RootOf(gameObject())) {
            Rect r = rt->WorldRect();
            // Canvas y points up and screen y down, so the rectangle's yMax gives the top edge on
            // screen. With centre y 960 and scale 1, canvas y 200 to 250 becomes screen 710 to
            // 760, a height of 50.
            Vec2 topLeft = canvas->CanvasToScreen({r.x, r.yMax()});
            Vec2 bottomRight = canvas->CanvasToScreen({r.xMax(), r.y});
            area = Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        }
    }
    Input::SetTextInputWanted(true, area);
}

void InputField::Update() {
    if (!focused_) return;
    bool changed = false, ended = false;
    const std::size_t caretBefore = caret_;
    // Editing keys go to the input method while it composes; the field acts on them once it has committed.
    const bool composing = !Input::Composition().empty();
    for (const Input::EditEvent& edit : Input::EditEvents()) {
        using K = Input::EditKind;
        switch (edit.kind) {
            case K::Text: {
                std::string_view typed(edit.text);
                std::size_t lineBreak = typed.find_first_of("\r\n");
                // Insert stands on the left of the || so that it runs even when an earlier event
                // already changed the text.
                changed = Insert(typed.substr(0, lineBreak)) || changed;
                ended = lineBreak != std::string_view::npos;
                break;
            }
            case K::Paste: {
                // A copied account often comes with a line break after it: the first line is what was meant.
                std::string_view pasted(edit.text);
                changed = Insert(pasted.substr(0, pasted.find_first_of("\r\n"))) || changed;
                break;
            }
            case K::Backspace:
                if (composing || caret_ == 0) break;
                {
                    // Removes the whole code point before the caret, however many bytes it has, so
                    // text_ stays valid UTF-8.
                    std::size_t start = Utf8::PreviousStart(text_, caret_);
                    text_.erase(start, caret_ - start);
                    caret_ = start;
                    changed = true;
                }
                break;
            case K::Delete:
                if (composing || caret_ >= text_.size()) break;
                text_.erase(caret_, NextStart(text_, caret_) - caret_);
                changed = true;
                break;
            case K::Left:
                if (!composing) caret_ = Utf8::PreviousStart(text_, caret_);
                break;
            case K::Right:
                if (!composing) caret_ = NextStart(text_, caret_);
                break;
            case K::Home:
                if (!composing) caret_ = 0;
                break;
            case K::End:
                if (!composing) caret_ = text_.size();
                break;
        }
        // Events after the line break are dropped: typing "ab", Enter, "cd" in one frame keeps
        // "ab".
        if (ended) break;
    }
    const std::string composition = ended ? std::string() : Input::Composition();
    if (changed || caret_ != caretBefore || composition != shownComposition_) {
        shownComposition_ = composition;
        Refresh();
    }
    // The label is already redrawn when listeners run, and onValueChanged comes before the
    // onEndEdit that Unfocus sends.
    if (changed) detail::Fire(onValueChanged, text_);
    if (ended) Unfocus();
}

void InputField::Refresh() {
    // The field shows what was typed, tags included, with the text being composed and a caret at the caret
    // while it takes text.
    if (Text* shown = textComponent.get()) {
        shown->richText = false;
        if (focused_) {
            std::string_view whole(text_);
            std::string display;
            display.reserve(text_.size() + shownComposition_.size() + 1);
            // With "abcd", the caret after "b" and "x" being composed, the label shows "abx|cd"
            // while text_ stays "abcd".
            display.append(whole.substr(0, caret_)).append(shownComposition_).append("|").append(whole.substr(caret_));
            shown->SetText(std::move(display));
        } else {
            shown->SetText(text_);
        }
    }
    if (Text* hint = placeholder.get()) hint->SetEnabled(text_.empty() && !focused_);
}

}  // namespace eng
