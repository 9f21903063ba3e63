/*
 * Answers font look-ups through fontconfig's current configuration, by exact family and weight or
 * by code point. Both searches build a pattern, run the two substitution steps fontconfig requires
 * before matching, and destroy what they created before returning. Strings read from a pattern
 * belong to it, so they are copied or used before that pattern goes.
 */
#include "platform/sdl/sdl_font_files.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace eng::sdl {
namespace {

// A face can carry several family names, for instance in different languages, so each is compared,
// ignoring case.
bool HasFamily(FcPattern* p, const char* family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(p, FC_FAMILY, n, &name) == FcResultMatch; ++n)
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    return false;
}

// Fails only when there is no file name. A missing weight stays 0 and reads as not bold; a missing
// index leaves the caller's value.
bool ReadMatch(FcPattern* p, FaceFile& out) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) return false;
    out.path = reinterpret_cast<const char*>(file);
    int weight = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &out.index);
    FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
    out.bold = weight >= FC_WEIGHT_DEMIBOLD;
    return true;
}

}  // namespace

bool StartFaceLookup() { return FcInit(); }

// The installed face of exactly this family at this weight (or the nearest weight fontconfig has).
bool FindFaceFile(const char* family, FaceWeight weight, FaceFile& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight == FaceWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // FcFontMatch returns its closest font even when the family is not installed, so the name
    // check turns substitutes away before `out` is written.
    bool found = match && HasFamily(match, family) && ReadMatch(match, out);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

bool FindFaceCovering(char32_t codepoint, const std::function<bool(const char* family)>& take) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // FcFalse keeps fonts whose characters earlier ones already cover; trimming them could leave
    // `take` without a second choice.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    bool taken = false;
    for (int i = 0; set && i < set->nfont && !taken; ++i) {
        FcCharSet* has = nullptr;
        FcChar8* family = nullptr;
        // Sorting only orders fonts by closeness and does not promise the character, so coverage
        // is checked here.
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codepoint)) continue;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        // The name lives in the font set, so `take` must copy it to keep it after this search.
        taken = take(reinterpret_cast<const char*>(family));
    }
    if (set) FcFontSetDestroy(set);
    FcCharSetDestroy(chars);
    FcPatternDestroy(pattern);
    return taken;
}

}  // namespace eng::sdl
