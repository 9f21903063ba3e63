#pragma once
// Where a font family's files are: on the desktop fontconfig knows the installed faces; the browser's page
// carries its own (cut to the characters the game's texts use) in a folder of its files.
#include <functional>
#include <string>

namespace eng::sdl {

struct FaceFile {
    std::string path;
    int index = 0;         // the face within a collection
    bool bold = false;     // the file is a bold face, not the regular one standing in for it
};

enum class FaceWeight { Regular, Bold };

// Readies the look-ups; false when they cannot work (the chain then has no faces).
bool StartFaceLookup();
// The file of exactly this family at this weight (or the nearest weight there is).
bool FindFaceFile(const char* family, FaceWeight weight, FaceFile& out);
// Offers the families of scalable faces that have `codepoint`, beyond those the chain asked for, to `take`
// in turn, until it takes one; false when none was taken.
bool FindFaceCovering(char32_t codepoint, const std::function<bool(const char* family)>& take);

}  // namespace eng::sdl
