#pragma once
// What the interface layout reads, found once per change of the scene's structure and read again, bit for
// bit, every frame: a frame in which none of it changed since a layout pass that changed nothing would lay
// everything out where it already is, and need not. The values are read in place, because the game sets
// sizes, texts and pictures through public fields from everywhere; reading a few thousand numbers costs a
// small part of laying out, which asks every element for its components and rectangles.
#include "platform/ui.h"

#include <cstdint>
#include <vector>

namespace eng::detail {

// The values themselves, in the order they were read.
using InputBits = std::vector<std::uint32_t>;

class LayoutInputs {
public:
    // Walks the active interface under the canvases as the layout does.
    void Find(const std::vector<Canvas*>& canvases);
    // Everything the layout reads now: the screen and canvases, every element's anchors, pivot and size,
    // every group's settings, and of each element a group places its position and what it asks of the
    // group (layout element, label, picture), with the layout's own record of the rectangles it has seen.
    void Read(InputBits& into) const;

private:
    void FindUnder(GameObject* g);
    struct Placed {
        GameObject* object;
        const LayoutElement* element;
        const Text* text;
        const UIImage* image;
    };
    struct Group {
        const LayoutGroup* group;
        const GridLayoutGroup* grid;  // the same group when it is a grid
    };
    std::vector<const Canvas*> canvases_;
    std::vector<const RectTransform*> rects_;
    std::vector<Group> groups_;
    std::vector<Placed> placed_;
};

// Appends values bit for bit.
class BitWriter {
public:
    explicit BitWriter(InputBits& into) : into_(into) {}
    void Add(float f);
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Color c);
    void Add(std::uint64_t n) {
        into_.push_back(static_cast<std::uint32_t>(n));
        into_.push_back(static_cast<std::uint32_t>(n >> 32));
    }
    void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void Add(int n) { into_.push_back(static_cast<std::uint32_t>(n)); }
    void Add(bool b) { into_.push_back(b ? 1u : 0u); }

private:
    InputBits& into_;
};

// What a label's lines depend on besides its rectangle: its text and its settings.
void AddTextInputs(BitWriter& w, const Text& t);

}  // namespace eng::detail
