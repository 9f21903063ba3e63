#pragma once
// Prepares right-to-left Arabic-script text for a renderer that draws strictly left to right and never
// joins letters: every letter gets its contextual form (isolated, initial, medial, final), lam and alef
// become their ligature, and each line is laid out in visual order, so it reads right to left on screen
// while runs of digits and Latin words stay in their reading order. Lines ("\n") are shaped one by one
// and keep their top-to-bottom order. Rich-text tags are not understood: a tagged text is put together
// from separately shaped pieces.
#include <string>
#include <string_view>

enum class Diacritics { Remove, Keep };
enum class Digits { Eastern, Western };

// Removes the vowel marks and writes Western digits as Eastern Arabic digits (U+0660..U+0669).
std::string ShapeArabic(std::string_view utf8);
// Texts whose numbers must stay in Western digits ask for Diacritics::Keep, Digits::Western.
std::string ShapeArabic(std::string_view utf8, Diacritics diacritics, Digits digits);
