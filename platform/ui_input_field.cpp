/*
 * Runs single-line text entry: one focused field at a time takes the frame's typed text, filters
 * it by content type and length, and shows the result through its label. Typed and assigned text
 * both pass through TakeText, so the same rules hold for either. Update does nothing until Focus
 * has been called. Listeners run after the text and the display are up to date.
 */
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/ui_state.h"
#include "platform/utf8.h"

#include <string_view>

namespace eng {
namespace {
Ref<InputField> g_focused;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether the character may follow `before` in a field of this type.
bool Accepts(InputField::ContentType type, std::string_view before, char32_t c) {
    using T = InputField::ContentType;
    if (IsControl(c)) return false;
    switch (type) {
        case T::Standard: return true;
        case T::IntegerNumber: return IsDigit(c) || (c == U'-' && before.empty());
        case T::DecimalNumber:
            return IsDigit(c) || (c == U'-' && before.empty()) || (c == U'.' && before.find('.') == std::string_view::npos);
        case T::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case T::EmailAddress:
            if (IsDigit(c) || IsAsciiLetter(c)) return true;
            if (c == U'@') return before.find('@') == std::string_view::npos;
            if (c == U'.') return !before.empty() && before.back() != '.';
            return c < 0x80 && std::string_view("!#$%&'*+-/=?^_`{|}~").find(char(c)) != std::string_view::npos;
    }
    return false;
}
// Appends what the field takes of `incoming` to `text`; returns whether anything was taken.
bool TakeText(const InputField& field, std::string_view incoming, std::string& text) {
    // The limit counts code points, not bytes, and includes what `text` already holds: with a
    // limit of 5 and "café" present, one more character is taken.
    std::size_t count = Utf8::CountCodePoints(text);
    bool took = false, broken = false;
    for (std::size_t i = 0; i < incoming.size();) {
        Utf8::Decoded d = Utf8::DecodeAt(incoming, i);
        i += d.length;
        if (!d.valid) {
            broken = true;
            continue;
        }
        if (field.characterLimit > 0 && count >= std::size_t(field.characterLimit)) break;
        // Judged against the text as it grows, so "1.2.3" enters an empty decimal field as "1.23".
        if (!Accepts(field.contentType, text, d.codepoint)) continue;
        Utf8::Append(text, d.codepoint);
        ++count;
        took = true;
    }
    if (broken) Log::Warning("Typed text with invalid UTF-8 bytes: they were left out");
    return took;
}
}  // namespace

namespace detail {
InputField* FocusedField() { return g_focused.get(); }
}  // namespace detail

void InputField::SetText(std::string utf8) {
    std::string filtered;
    TakeText(*this, utf8, filtered);
    // Compared after filtering, so setting text that comes out the same fires no event.
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Refresh();
    detail::Fire(onValueChanged, text_);
}

void InputField::Focus() {
    if (focused_ || !isActiveAndEnabled()) return;
    if (InputField* other = g_focused.get(); other && other != this) other->Unfocus();
    focused_ = true;
    g_focused = this;
    Refresh();
}

void InputField::Unfocus() {
    if (!focused_) return;
    // Cleared before the listeners run: a listener that calls Unfocus again returns at once, so
    // onEndEdit fires once per focus.
    focused_ = false;
    if (g_focused == this) g_focused.reset();
    Refresh();
    detail::Fire(onEndEdit, text_);
}

void InputField::Update() {
    if (!focused_) return;
    bool changed = false;
    // Backspace first: a correction in the same frame as new letters is typed before them.
    for (int n = Input::BackspacesThisFrame(); n > 0 && !text_.empty(); --n) {
        text_.erase(Utf8::PreviousStart(text_, text_.size()));
        changed = true;
    }
    std::string_view typed = Input::TypedText();
    // Text after the first line break is dropped, and the break ends the edit once the text before
    // it has been taken.
    std::size_t lineBreak = typed.find_first_of("\r\n");
    // TakeText stands on the left of || so that it still runs when a backspace has already set
    // changed.
    changed = TakeText(*this, typed.substr(0, lineBreak), text_) || changed;
    if (changed) {
        Refresh();
        detail::Fire(onValueChanged, text_);
    }
    if (lineBreak != std::string_view::npos) Unfocus();
}

void InputField::Refresh() {
    // The field shows what was typed, tags included, and a caret while it takes text.
    if (Text* shown = textComponent.get()) {
        shown->richText = false;
        shown->SetText(focused_ ? text_ + "|" : text_);
    }
    if (Text* hint = placeholder.get()) hint->SetEnabled(text_.empty() && !focused_);
}

}  // namespace eng
