/*
 * Gathers pointers to the objects whose state shapes the picture, then turns their present values
 * into a flat run of bits that two frames can be compared by. Find walks the scene and fills the
 * lists; Read follows those pointers without walking again. Find therefore has to run again before
 * Read once objects or components are added, removed or switched, or Read would miss some and
 * follow stale pointers to others.
 */
#include "platform/draw_inputs.h"

#include "platform/screen.h"

namespace eng::detail {
namespace {
// Stops at an object that carries a Canvas, leaving its whole subtree to FindInterface, and at an
// inactive one, whose children cannot show either.
void FindWorld(const GameObject* g, std::vector<const SpriteRenderer*>& sprites, std::vector<const ParticleBurst*>& bursts) {
    if (!g->activeSelf() || g->GetComponent<Canvas>()) return;
    for (const auto& c : g->components()) {
        // A component marked destroyed can still be listed here; its pointer must not be kept,
        // since Read follows it in later frames.
        if (c->IsDestroyed()) continue;
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) sprites.push_back(s);
        else if (const auto* b = dynamic_cast<const ParticleBurst*>(c.get())) bursts.push_back(b);
    }
    for (int i = 0; i < g->childCount(); ++i) FindWorld(g->GetChild(i), sprites, bursts);
}
}  // namespace

void DrawInputs::Find(Scene& scene, const std::vector<Canvas*>& canvases) {
    rects_.Find(canvases);
    canvases_.assign(canvases.begin(), canvases.end());
    sprites_.clear();
    bursts_.clear();
    groups_.clear();
    drawn_.clear();
    for (int i = 0; i < scene.rootCount(); ++i) FindWorld(scene.GetRoot(i), sprites_, bursts_);
    for (Canvas* canvas : canvases) FindInterface(canvas->gameObject());
}

// Unlike FindWorld, this goes on through a Canvas met on the way down.
void DrawInputs::FindInterface(const GameObject* g) {
    if (!g->activeSelf()) return;
    for (const auto& c : g->components()) {
        if (c->IsDestroyed()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            groups_.push_back(group);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
            // The casts leave null what the graphic is not, and Read tests each pointer before
            // using it.
            drawn_.push_back({graphic, dynamic_cast<const UIImage*>(graphic), dynamic_cast<const Text*>(graphic),
                              g->GetComponent<Button>()});
        }
    }
    for (int i = 0; i < g->childCount(); ++i) FindInterface(g->GetChild(i));
}

// Values go in unlabelled and in list order, so two results compare meaningfully only while the
// lists from Find are the same.
DrawInputs::Animated DrawInputs::Read(InputBits& into) const {
    rects_.Read(into);
    BitWriter w(into);
    w.Add(GameObject::TransformMoves());
    w.Add(Screen::width());
    w.Add(Screen::height());
    const Rect area = Screen::gameArea();
    w.Add(Vec2{area.x, area.y});
    w.Add(Vec2{area.width, area.height});
    const Camera* camera = Camera::Main();
    // The address itself is written, so a switch to another camera with equal settings, or to
    // none, still counts as a change.
    w.Add(camera);
    if (camera) {
        w.Add(camera->orthographicSize);
        w.Add(camera->backgroundColor);
    }
    for (const Canvas* canvas : canvases_) {
        w.Add(canvas->sortingOrder);
        w.Add(canvas->referenceResolution);
        w.Add(canvas->matchWidthOrHeight);
    }
    for (const SpriteRenderer* s : sprites_) {
        w.Add(s->sprite.get());  // a sprite never changes once made: the same one looks the same
        w.Add(s->color);
        w.Add(s->sortingOrder);
        w.Add(s->useSize);
        w.Add(s->size);
        w.Add(s->flipX);
    }
    // A playing burst is drawn every frame; the frame after its last particle is gone is drawn too.
    Animated animated = Animated::No;
    for (const ParticleBurst* b : bursts_) {
        w.Add(b->isPlaying());
        if (b->enabled() && b->isPlaying()) animated = Animated::Yes;
    }
    for (const CanvasGroup* g : groups_) w.Add(g->alpha);
    for (const Drawn& d : drawn_) {
        w.Add(d.graphic->color);
        if (const UIImage* image = d.image) {
            w.Add(image->sprite.get());
            w.Add(static_cast<int>(image->type));
            w.Add(static_cast<int>(image->fillMethod));
            w.Add(image->fillAmount);
            w.Add(image->fillClockwise);
            w.Add(image->fillOrigin);
            w.Add(image->preserveAspect);
        }
        if (const Text* t = d.text) {
            AddTextInputs(w, *t);
            // This length is not fixed by Find, so it goes ahead of the entries to mark where they
            // end.
            w.Add(static_cast<int>(t->decorations.size()));
            for (const Text::Decoration& dec : t->decorations) {
                w.Add(Vec2{dec.rect.x, dec.rect.y});
                w.Add(Vec2{dec.rect.width, dec.rect.height});
                w.Add(dec.color);
            }
        }
        if (const Button* b = d.button) {
            w.Add(b->enabled());
            w.Add(b->tintOnPress);
            w.Add(b->interactable);
            w.Add(b->IsPressed());
        }
    }
    return animated;
}

}  // namespace eng::detail
