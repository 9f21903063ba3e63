#include "platform/ui.h"
#include "platform/ui_layout_inputs.h"
#include "platform/ui_space.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {
constexpr int kX = 0, kY = 1;

struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

float Along(Vec2 v, int axis) { return axis == kX ? v.x : v.y; }
// Where along the free space the children sit: 0 at the left (top), 1 at the right (bottom).
float AlignmentAlong(TextAnchor a, int axis) { return axis == kX ? float(int(a) % 3) / 2 : float(int(a) / 3) / 2; }
bool Controls(const LayoutGroup& g, int axis) { return axis == kX ? g.childControlWidth : g.childControlHeight; }
bool Expands(const LayoutGroup& g, int axis) { return axis == kX ? g.childForceExpandWidth : g.childForceExpandHeight; }
float PaddingAlong(const Padding& p, int axis) { return axis == kX ? p.left + p.right : p.top + p.bottom; }

template <class T>
T* Enabled(const GameObject* g) {
    T* c = g->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Inactive children and those whose enabled LayoutElement has ignoreLayout set take no slot and no
// spacing; a switched-off LayoutElement excludes nothing.
void LaidOutChildren(const GameObject* g, std::vector<RectTransform*>& out) {
    out.clear();
    for (int i = 0; i < g->childCount(); ++i) {
        GameObject* child = g->GetChild(i);
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        auto* element = Enabled<LayoutElement>(child);
        if (rt && !(element && element->ignoreLayout)) out.push_back(rt);
    }
}

// Inner rectangle of a group in its own space: left, top edge, width, height.
struct Inner {
    float x, top, width, height;
};
Inner InnerRect(const Rect& r, const LayoutGroup& group) {
    const Padding& p = group.padding;
    return {r.x + p.left, r.yMax() - p.top, r.width - p.left - p.right, r.height - p.top - p.bottom};
}

Sizes SizesOf(const GameObject* g, int axis);

Sizes GroupSizes(const LayoutGroup& group, int axis) {
    // A local vector, not a static one as in LayOutLine: SizesOf can come back into this function
    // for a nested group while the loop still walks it.
    std::vector<RectTransform*> children;
    LaidOutChildren(group.gameObject(), children);
    const float n = float(children.size());
    Sizes total;
    if (auto* grid = dynamic_cast<const GridLayoutGroup*>(&group)) {
        if (children.empty()) return {PaddingAlong(group.padding, axis), PaddingAlong(group.padding, axis), 0};
        // With no constraint count the columns are estimated as the square root rounded up: 5
        // children give 3 columns and 2 rows. ApplyLayout counts them from the real width instead.
        float cols = grid->constraintCount > 0 ? std::min(float(grid->constraintCount), n) : std::ceil(std::sqrt(n));
        float count = axis == kX ? cols : std::ceil(n / cols);
        total.preferred = count * Along(grid->cellSize, axis) + (count - 1) * Along(grid->gridSpacing, axis);
        total.min = total.preferred;
    } else {
        const int main = dynamic_cast<const HorizontalLayoutGroup*>(&group) ? kX : kY;
        for (RectTransform* child : children) {
            float own = Along(child->size(), axis);
            Sizes s = Controls(group, axis) ? SizesOf(child->gameObject(), axis) : Sizes{own, own, 0};
            // Requests add up along the line and take the largest across it: children 30 and 50
            // wide with spacing 10 make a row 90 wide or a column 50 wide, before padding.
            if (axis == main) {
                total.min += s.min, total.preferred += s.preferred, total.flexible += s.flexible;
            } else {
                total.min = std::max(total.min, s.min), total.preferred = std::max(total.preferred, s.preferred);
                total.flexible = std::max(total.flexible, s.flexible);
            }
        }
        if (axis == main && n > 0) total.min += (n - 1) * group.spacing, total.preferred += (n - 1) * group.spacing;
    }
    total.min += PaddingAlong(group.padding, axis);
    total.preferred += PaddingAlong(group.padding, axis);
    return total;
}

// What an element asks of a layout along one axis: from its label, its picture or its own group, then
// overridden by its LayoutElement.
Sizes SizesOf(const GameObject* g, int axis) {
    Sizes s;
    if (auto* group = Enabled<LayoutGroup>(g)) {
        s = GroupSizes(*group, axis);
    } else if (auto* text = Enabled<Text>(g)) {
        s.preferred = axis == kX ? text->preferredWidth() : text->preferredHeight();
    } else if (auto* image = Enabled<UIImage>(g); image && image->sprite && image->type != UIImage::Type::Sliced) {
        s.preferred = float(axis == kX ? image->sprite->width() : image->sprite->height());
    }
    if (auto* e = Enabled<LayoutElement>(g)) {
        float min = axis == kX ? e->minWidth : e->minHeight;
        float preferred = axis == kX ? e->preferredWidth : e->preferredHeight;
        float flexible = axis == kX ? e->flexibleWidth : e->flexibleHeight;
        // A negative value in the LayoutElement leaves the measured one standing; zero is a real
        // override.
        if (min >= 0) s.min = min;
        if (preferred >= 0) s.preferred = preferred;
        if (flexible >= 0) s.flexible = flexible;
    }
    // A minimum above the preference raises it: a label 30 wide with minWidth 50 and no
    // preferredWidth prefers 50. The shrinking in LayOutLine relies on this order.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

// Puts a child's rectangle with its top-left corner at (x, top) of the parent's space.
void Place(RectTransform* child, const Rect& parentRect, float x, float top, Vec2 size) {
    // Records parentRect as seen before the position is written; otherwise the next
    // KeepAnchoredPosition could shift the child from where it was just put.
    child->KeepAnchoredPosition(parentRect);
    const Rect sizing = detail::RectIn(*child, parentRect);
    // Changes sizeDelta by the difference alone and leaves the anchors as they are: stretched over
    // a 100 wide parent with sizeDelta -20 the child is 80 wide, and asking for 60 makes sizeDelta
    // -40.
    child->sizeDelta = child->sizeDelta + size - Vec2{sizing.width, sizing.height};
    // The local position is where the pivot goes: x 10, top 50, size 40 by 20 and a centred pivot
    // give (30, 40).
    const Vec2 pivotAt{x + child->pivot.x * size.x, top - size.y + child->pivot.y * size.y};
    child->gameObject()->SetLocalPosition({pivotAt, child->gameObject()->localPosition().z});
}

// A row (main = kX) or a column (main = kY).
void LayOutLine(const LayoutGroup& group, int main) {
    // Kept between calls and shared by every row and column, so nothing called while they are in
    // use may lay out another line; SizesOf only measures.
    static std::vector<RectTransform*> children;
    static std::vector<Sizes> sizes;
    LaidOutChildren(group.gameObject(), children);
    if (children.empty()) return;
    const int cross = 1 - main;
    const Rect own = detail::OwnRect(group.gameObject());
    const Inner inner = InnerRect(own, group);
    const float avail = main == kX ? inner.width : inner.height;
    const float availCross = main == kX ? inner.height : inner.width;
    const float spacing = group.spacing * float(children.size() - 1);

    Sizes total{spacing, spacing, 0};
    sizes.clear();
    for (RectTransform* child : children) {
        const Rect r = detail::RectIn(*child, own);
        const float current = Along({r.width, r.height}, main);
        Sizes s = Controls(group, main) ? SizesOf(child->gameObject(), main) : Sizes{current, current, 0};
        if (Expands(group, main)) s.flexible = std::max(s.flexible, 1.f);
        total.min += s.min, total.preferred += s.preferred, total.flexible += s.flexible;
        sizes.push_back(s);
    }
    // Room beyond the preferred sizes goes to the flexible children; short of it, every child gives up the
    // same share of the way from its preferred size to its minimum.
    auto slotOf = [&](const Sizes& s) {
        // Two children that prefer 50, flexible 1 and 3, spacing 10, 200 available: the spare 90
        // splits into 22.5 and 67.5.
        if (avail >= total.preferred)
            return s.preferred + (total.flexible > 0 ? (avail - total.preferred) * s.flexible / total.flexible : 0);
        // Minimums 20 and 40, preferences 60 and 80, 100 available without spacing: that is
        // halfway between the totals 60 and 140, so the slots are 40 and 60.
        if (avail > total.min && total.preferred > total.min)
            return Lerp(s.min, s.preferred, (avail - total.min) / (total.preferred - total.min));
        return s.min;
    };
    float used = spacing;
    for (const Sizes& s : sizes) used += slotOf(s);
    // Space is left over when nothing is flexible. It is negative when the minimums do not fit,
    // and then the alignment decides on which side the children spill over.
    float pos = (avail - used) * AlignmentAlong(group.childAlignment, main);

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const Rect r = detail::RectIn(*child, own);
        const Vec2 current{r.width, r.height};
        const float slot = slotOf(sizes[i]);
        const float mainSize = Controls(group, main) ? slot : Along(current, main);
        float crossSize = Along(current, cross);
        if (Controls(group, cross)) {
            Sizes cs = SizesOf(child->gameObject(), cross);
            if (Expands(group, cross)) cs.flexible = std::max(cs.flexible, 1.f);
            // A flexible child fills the cross axis, others stop at their preference; the minimum
            // wins even where it overflows the group.
            crossSize = std::max(cs.min, std::min(availCross, cs.flexible > 0 ? availCross : cs.preferred));
        }
        const float mainAt = pos + (slot - mainSize) * AlignmentAlong(group.childAlignment, main);
        const float crossAt = (availCross - crossSize) * AlignmentAlong(group.childAlignment, cross);
        if (main == kX) Place(child, own, inner.x + mainAt, inner.top - crossAt, {mainSize, crossSize});
        else Place(child, own, inner.x + crossAt, inner.top - mainAt, {crossSize, mainSize});
        pos += slot + group.spacing;
    }
}

// Top-down, so that a group sizes its children before their own groups lay out theirs; each element is
// brought up to date against its parent's rectangle on the way.
void ApplyLayoutsUnder(GameObject* g, const Rect* parentRect) {
    if (!g->activeSelf()) return;
    auto* rt = g->GetComponent<RectTransform>();
    if (rt && parentRect) rt->KeepAnchoredPosition(*parentRect);
    if (g->GetComponent<LayoutGroup>())
        for (auto& c : g->components())
            if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && !group->IsDestroyed() && group->enabled())
                group->ApplyLayout();
    const Rect own = parentRect && rt ? detail::RectIn(*rt, *parentRect) : detail::OwnRect(g);
    for (int i = 0; i < g->childCount(); ++i) ApplyLayoutsUnder(g->GetChild(i), &own);
}
}  // namespace

void HorizontalLayoutGroup::ApplyLayout() { LayOutLine(*this, kX); }
void VerticalLayoutGroup::ApplyLayout() { LayOutLine(*this, kY); }

void GridLayoutGroup::ApplyLayout() {
    static std::vector<RectTransform*> children;
    LaidOutChildren(gameObject(), children);
    if (children.empty()) return;
    const Rect own = detail::OwnRect(gameObject());
    const Inner inner = InnerRect(own, *this);
    const int n = int(children.size());
    const float stepX = cellSize.x + gridSpacing.x, stepY = cellSize.y + gridSpacing.y;
    int cols = constraintCount;
    // A row of cells has one gap fewer than cells, hence the spacing added to the width: 320 wide
    // with 100 wide cells and spacing 10 gives 330 / 110 = 3 columns. The small term keeps a
    // rounding error from losing a column.
    if (cols <= 0) cols = stepX > 0 ? std::max(1, int(std::floor((inner.width + gridSpacing.x) / stepX + 1e-4f))) : n;
    const int used = std::min(cols, n), rows = (n + cols - 1) / cols;
    const float blockW = float(used) * cellSize.x + float(used - 1) * gridSpacing.x;
    const float blockH = float(rows) * cellSize.y + float(rows - 1) * gridSpacing.y;
    // The cells are aligned as one block: a last row that is not full starts at the block's left
    // edge.
    const float x0 = inner.x + (inner.width - blockW) * AlignmentAlong(childAlignment, kX);
    const float top = inner.top - (inner.height - blockH) * AlignmentAlong(childAlignment, kY);
    for (int i = 0; i < n; ++i)
        Place(children[std::size_t(i)], own, x0 + float(i % cols) * stepX, top - float(i / cols) * stepY, cellSize);
}

namespace {
UI::LayoutPasses layoutPasses = UI::LayoutPasses::WhenInputsChange;

// Kept with the scene, whose objects the inputs point at.
struct LayoutPassState {
    detail::LayoutInputs inputs;
    std::uint64_t foundAt = 0;  // the structure the inputs were found in
    detail::InputBits before, after;  // as the last pass found and left them
    bool settled = false;  // the last pass changed nothing it reads: a pass over `after` is the same
    UI::LayoutPassCounts counts;
};
}  // namespace

namespace UI {
void ApplyLayouts() {
    static std::vector<Canvas*> canvases;
    Scene& scene = Scene::Current();
    LayoutPassState& state = scene.Kept<LayoutPassState>();
    CanvasesInDrawOrder(canvases);
    if (state.foundAt != scene.structureVersion()) {
        state.inputs.Find(canvases);
        state.foundAt = scene.structureVersion();
        state.settled = false;
    }
    state.inputs.Read(state.before);
    if (layoutPasses == LayoutPasses::WhenInputsChange && state.settled && state.before == state.after) {
        ++state.counts.skipped;
        return;
    }
    ++state.counts.run;
    for (Canvas* canvas : canvases) ApplyLayoutsUnder(canvas->gameObject(), nullptr);
    // A pass that moved or resized something may move more on the next (a group sized by children that
    // their own groups resized only later in the pass): only one that changed nothing is settled.
    state.inputs.Read(state.after);
    state.settled = state.foundAt == scene.structureVersion() && state.before == state.after;
}

void SetLayoutPasses(LayoutPasses passes) { layoutPasses = passes; }
LayoutPassCounts CountLayoutPasses() { return Scene::Current().Kept<LayoutPassState>().counts; }
}  // namespace UI

}  // namespace eng
