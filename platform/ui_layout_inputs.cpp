/*
 * Flattens what the layout pass reads into one run of 32-bit words, so that two states can be
 * compared as plain vectors. Find walks the active objects under the canvases and keeps pointers
 * to them and their components; Read then goes through those lists without walking the scene. The
 * pointers own nothing, so Find has to run again after the scene's structure changes and before
 * the next Read, as ApplyLayouts does.
 */
#include "platform/ui_layout_inputs.h"

#include "platform/compat.h"
#include "platform/draw.h"
#include "platform/ui_space.h"

namespace eng::detail {

// Bits rather than float equality decide what counts as a change: 0 and -0 differ, while an
// unchanged NaN matches itself and doesn't force a pass every frame.
void BitWriter::Add(float f) { into_.push_back(BitCast<std::uint32_t>(f)); }

void BitWriter::Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
}

void AddTextInputs(BitWriter& w, const Text& t) {
    w.Add(t.textChanges());
    w.Add(t.fontSize);
    w.Add(static_cast<int>(t.fontStyle));
    w.Add(static_cast<int>(t.alignment));
    w.Add(t.richText);
    w.Add(t.wrap);
    w.Add(static_cast<int>(t.verticalOverflow));
    w.Add(t.lineSpacing);
    w.Add(t.bestFit);
    w.Add(t.bestFitMinSize);
}

void LayoutInputs::Find(const std::vector<Canvas*>& canvases) {
    canvases_.assign(canvases.begin(), canvases.end());
    rects_.clear();
    groups_.clear();
    placed_.clear();
    for (Canvas* canvas : canvases) FindUnder(canvas->gameObject());
}

// The same walk as the layout's: active objects only, from each root canvas down.
void LayoutInputs::FindUnder(GameObject* g) {
    if (!g->activeSelf()) return;
    if (const auto* rt = g->GetComponent<RectTransform>()) rects_.push_back(rt);
    if (g->GetComponent<LayoutGroup>()) {
        for (const auto& c : g->components())
            if (const auto* group = dynamic_cast<const LayoutGroup*>(c.get()); group && !group->IsDestroyed())
                groups_.push_back({group, dynamic_cast<const GridLayoutGroup*>(group)});
        // Whether a group is enabled, and which of its children are active, is the structure; the rest of what
        // it asks of a child is read below. A child's own group is found on the way down.
        for (int i = 0; i < g->childCount(); ++i) {
            GameObject* child = g->GetChild(i);
            // Listed even when its LayoutElement says ignoreLayout, so that clearing the flag
            // later shows up in Read. Components the child lacks are kept as null.
            if (child->activeSelf())
                placed_.push_back({child, child->GetComponent<LayoutElement>(), child->GetComponent<Text>(),
                                   child->GetComponent<UIImage>()});
        }
    }
    for (int i = 0; i < g->childCount(); ++i) FindUnder(g->GetChild(i));
}

// No counts or separators are written: between two calls of Find the lists and their null entries
// stay the same, so a given index in the output always holds the same value.
void LayoutInputs::Read(InputBits& into) const {
    into.clear();
    BitWriter w(into);
    w.Add(&Draw::Fonts());
    // Grows when a pass meets a changed parent rectangle, so such a pass leaves different bits
    // behind and isn't taken as settled.
    w.Add(AnchorLooksChanged());
    for (const Canvas* canvas : canvases_) w.Add(canvas->canvasSize());
    for (const RectTransform* rt : rects_) {
        w.Add(rt->anchorMin);
        w.Add(rt->anchorMax);
        w.Add(rt->pivot);
        w.Add(rt->sizeDelta);
    }
    for (const Group& g : groups_) {
        const LayoutGroup& group = *g.group;
        w.Add(group.padding.left);
        w.Add(group.padding.right);
        w.Add(group.padding.top);
        w.Add(group.padding.bottom);
        w.Add(group.spacing);
        w.Add(static_cast<int>(group.childAlignment));
        w.Add(group.childControlWidth);
        w.Add(group.childControlHeight);
        w.Add(group.childForceExpandWidth);
        w.Add(group.childForceExpandHeight);
        if (g.grid) {
            w.Add(g.grid->cellSize);
            w.Add(g.grid->gridSpacing);
            w.Add(g.grid->constraintCount);
        }
    }
    for (const Placed& p : placed_) {
        // Place writes x and y but keeps z, so z is left out.
        w.Add(p.object->localPosition().xy());
        if (const LayoutElement* e = p.element) {
            w.Add(e->minWidth);
            w.Add(e->minHeight);
            w.Add(e->preferredWidth);
            w.Add(e->preferredHeight);
            w.Add(e->flexibleWidth);
            w.Add(e->flexibleHeight);
            w.Add(e->ignoreLayout);
        }
        if (p.text) AddTextInputs(w, *p.text);
        if (const UIImage* image = p.image) {
            w.Add(image->sprite.get());  // a sprite never changes: the same one has the same size
            w.Add(static_cast<int>(image->type));
        }
    }
}

}  // namespace eng::detail
