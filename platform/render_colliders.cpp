// Touch colliders and the point query. Shapes live in the object's local frame, so the object's scale and
// rotation (and those of its parents) shape what a touch hits.
#include "platform/render.h"

#include <cmath>

namespace eng {

bool BoxCollider2D::ContainsWorldPoint(Vec2 world) const {
    if (!gameObject()) return false;
    Vec2 p = gameObject()->InverseTransformPoint(world) - offset;
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsWorldPoint(Vec2 world) const {
    if (!gameObject()) return false;
    Vec2 p = gameObject()->InverseTransformPoint(world) - offset;
    return p.x * p.x + p.y * p.y <= radius * radius;
}

namespace Physics2D {
Collider2D* OverlapPoint(Vec2 world) {
    // The active colliders in tree order, gathered again only when the scene's structure has changed.
    static std::uint64_t cachedVersion = 0;
    static std::vector<Collider2D*> active;
    Scene& scene = Scene::Current();
    if (cachedVersion != scene.structureVersion()) {
        active.clear();
        for (int i = 0; i < scene.rootCount(); ++i)
            for (Collider2D* c : scene.GetRoot(i)->GetComponentsInChildren<Collider2D>())
                if (c->enabled()) active.push_back(c);
        cachedVersion = scene.structureVersion();
    }
    Collider2D* hit = nullptr;
    for (Collider2D* c : active)
        if (c->ContainsWorldPoint(world)) hit = c;
    return hit;
}
}  // namespace Physics2D

}  // namespace eng
