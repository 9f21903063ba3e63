/*
 * Gathers the picture groups' entries into one list, built on first use and constant afterwards,
 * and looks them up by name. Size, borders and padding are read straight from the entry; only
 * MakeArt runs a painter.
 */
#include "presentation/art/catalogue.h"

#include <algorithm>

namespace art {
namespace {

const ArtList& Catalogue() {
    static const ArtList list = [] {
        ArtList l;
        // The order of these calls sets the order of ArtNames.
        AddBlockArt(l);
        AddBoardArt(l);
        AddItemArt(l);
        AddButtonArt(l);
        AddIconArt(l);
        AddWidgetArt(l);
        AddScoreGlyphArt(l);
        return l;
    }();
    return list;
}

const ArtEntry* Find(const std::string& name) {
    const ArtList& list = Catalogue();
    // A linear scan: the first entry wins if a name repeats. The pointer stays valid because the
    // list never changes once built.
    const auto it = std::find_if(list.begin(), list.end(), [&](const ArtEntry& e) { return e.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<std::string>& ArtNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const ArtEntry& e : Catalogue()) n.push_back(e.name);
        return n;
    }();
    return names;
}

eng::Image MakeArt(const std::string& name) {
    const ArtEntry* entry = Find(name);
    // Paints afresh on each call; no picture is kept here.
    return entry ? entry->make() : eng::Image{};
}

ArtSize ArtPictureSize(const std::string& name) {
    const ArtEntry* entry = Find(name);
    return entry ? entry->size : ArtSize{};
}

SliceBorders ArtSlices(const std::string& name) {
    const ArtEntry* entry = Find(name);
    return entry ? entry->slices : SliceBorders{};
}

int ArtPadding(const std::string& name) {
    const ArtEntry* entry = Find(name);
    return entry ? entry->padding : 0;
}

}  // namespace art
