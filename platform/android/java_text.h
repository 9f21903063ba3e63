#pragma once
// Text between the game (UTF-8) and Java (UTF-16). The transport hands Java its strings as UTF-16 and
// reads them back the same way, so neither supplementary characters nor NUL go through the VM's modified
// UTF-8, which encodes both differently from UTF-8 and which some VMs abort on when it is malformed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace android_host {

// The UTF-16 form of UTF-8 text; none when the text is not valid UTF-8 (it is then refused, not guessed at).
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// The UTF-8 form of a Java string. A surrogate pair becomes one four-byte character; a lone surrogate keeps
// its three-byte form, which is not UTF-8, so the game's own check refuses the text instead of reading a
// character the host never meant.
std::string Utf8FromUtf16(std::u16string_view text);

// Java text cut to at most `maxBytes` of UTF-8 at a character boundary. Cut text ends with a marker that
// gives its full length, so that it is never mistaken for what the host sent.
std::string BoundedUtf8FromUtf16(std::u16string_view text, std::size_t fullLength, std::size_t maxBytes);

}  // namespace android_host
