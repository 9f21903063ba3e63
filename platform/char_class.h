#pragma once
// What kind of character a code point is, for text the player gives us (an account typed into a form):
// whether it is a letter a person can see, or a mark drawn on the character before it.
namespace eng::CharClass {

// A letter of any script (precomposed "é", "日", "ж", "ก"), or a vowel sign that writes part of one, by the
// C library's Unicode tables. Never a character that shows nothing although the tables call it a letter
// (the Hangul fillers), nor a digit, a mark of accent alone, a space or a format character.
bool IsLetter(char32_t c);
// A mark drawn over or under the character before it, taking no room of its own (U+0301 and the like,
// variation selectors included).
bool IsCombiningMark(char32_t c);
// A character that draws nothing at all, so that a text holding it looks exactly like the text without it:
// the format characters (soft hyphen, direction marks and embeddings, zero-width space and joiners, the
// word joiner and the invisible operators, the byte-order mark, interlinear annotation, tags), variation
// selectors, the combining grapheme joiner and the Hangul fillers. Spaces are not among them: a space shows
// as a gap.
bool IsInvisible(char32_t c);

}  // namespace eng::CharClass
