// The page's own fonts: each family the game asks for is a pair of files in the page's font folder, cut to
// the characters of the game's texts (tools/web_fonts.sh). A browser lends the page none of its own.
#include "platform/sdl/sdl_font_files.h"

#include <filesystem>

namespace eng::sdl {
namespace {

constexpr const char* kFontFolder = "/fonts/";

// "Noto Sans CJK JP" is in "/fonts/NotoSansCJKJP-Regular.ttf".
std::string FileOf(const char* family, FaceWeight weight) {
    std::string name;
    for (const char* c = family; *c; ++c)
        if (*c != ' ') name += *c;
    return kFontFolder + name + (weight == FaceWeight::Bold ? "-Bold.ttf" : "-Regular.ttf");
}

}  // namespace

bool StartFaceLookup() {
    std::error_code ec;
    return std::filesystem::is_directory(kFontFolder, ec);
}

bool FindFaceFile(const char* family, FaceWeight weight, FaceFile& out) {
    std::error_code ec;
    // The nearest weight there is: a family shipped without its bold draws bold from its regular face.
    for (FaceWeight w : {weight, FaceWeight::Regular}) {
        const std::string path = FileOf(family, w);
        if (std::filesystem::is_regular_file(path, ec)) {
            out = {path, 0, w == FaceWeight::Bold};
            return true;
        }
    }
    return false;
}

// The page carries exactly the faces the chain asks for: there is nothing beyond them to look in.
bool FindFaceCovering(char32_t, const std::function<bool(const char*)>&) { return false; }

}  // namespace eng::sdl
