// The scene drawer: the camera's background, the world's sprites and particles in draw order, then every
// root canvas by its sorting order.
#include "platform/draw.h"
#include "platform/draw_inputs.h"
#include "platform/draw_record.h"
#include "platform/draw_quads.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {
using detail::AffineFrom;

// Exactly one of sprite and burst is set, and DrawWorld tells the kinds apart by it. The pointers
// are borrowed from the scene and serve only for the frame being drawn.
struct WorldItem {
    int order;
    float z;
    int sequence;  // tree order
    const SpriteRenderer* sprite;
    const ParticleBurst* burst;
};

// Walks the active world in tree order; an object with a canvas starts an interface tree, drawn later.
void CollectWorldDrawers(GameObject* g, std::vector<const Component*>& drawers) {
    if (!g->activeSelf() || g->GetComponent<Canvas>()) return;
    for (const auto& c : g->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (dynamic_cast<const SpriteRenderer*>(c.get()) || dynamic_cast<const ParticleBurst*>(c.get())) drawers.push_back(c.get());
    }
    for (int i = 0; i < g->childCount(); ++i) CollectWorldDrawers(g->GetChild(i), drawers);
}

// The world's sprites and bursts that are drawn this frame. Which components could draw, and in what tree
// order, changes only with the scene's structure, so the walk (a cast of every component of the world) is
// made again only then; their colour, whether they play, their order and depth are read every frame.
void CollectWorld(Scene& scene, std::vector<WorldItem>& items) {
    static std::uint64_t walkedVersion = 0;
    static std::vector<const Component*> drawers;
    if (walkedVersion != scene.structureVersion()) {
        drawers.clear();
        for (int i = 0; i < scene.rootCount(); ++i) CollectWorldDrawers(scene.GetRoot(i), drawers);
        walkedVersion = scene.structureVersion();
    }
    for (const Component* c : drawers) {
        const int sequence = static_cast<int>(items.size());
        const GameObject* g = c->gameObject();
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c)) {
            if (s->color.a > 0) items.push_back({s->sortingOrder, g->position().z, sequence, s, nullptr});
        } else if (auto* b = static_cast<const ParticleBurst*>(c); b->isPlaying()) {
            items.push_back({b->sortingOrder, g->position().z, sequence, nullptr, b});
        }
    }
}

void DrawSpriteRenderer(Renderer2D& r, const Affine2& worldToScreen, const SpriteRenderer& s) {
    const Sprite* sprite = s.sprite.get();
    if (!sprite && !s.useSize) return;  // nothing gives it a size
    // Also guards the divisions below against zero. A sprite 200 pixels wide at 100 pixels per
    // unit is 2 units wide.
    float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
    Vec2 size = s.useSize ? s.size : Vec2{sprite->width() / ppu, sprite->height() / ppu};
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // Places the pivot at the local origin, the point the object's transform moves and turns
    // about.
    Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    Affine2 toScreen = worldToScreen * s.gameObject()->LocalToWorld();
    // Multiplied on the right, so it acts before the object's transform. It takes x to 2 * local.x
    // + width - x: with the pivot at the left edge and width 2, 0 becomes 2 and 2 becomes 0, so
    // the picture stays in its rectangle whatever the pivot.
    if (s.flipX) toScreen = toScreen * Affine2{-1, 0, 0, 1, 2 * local.x + local.width, 0};  // mirror about the middle
    detail::EmitSprite(r, toScreen, sprite, local, s.useSize ? detail::Slicing::NineSlice : detail::Slicing::None,
                       1 / ppu, s.color);
}

void DrawBurst(Renderer2D& r, const Affine2& worldToScreen, const ParticleBurst& b) {
    for (const auto& p : b.particles()) {
        // Progress through the particle's life: age 0.5 of life 2 gives 0.25. A life of zero
        // counts as finished, which avoids the division.
        float f = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
        float size = Lerp(b.sizeStart, b.sizeEnd, f);
        if (size <= 0) continue;
        // Particle positions are taken as world positions; the transform of the burst's object is
        // not applied.
        Affine2 toScreen = worldToScreen * Affine2::TRS(p.pos, p.angle, {1, 1});
        detail::EmitSprite(r, toScreen, b.sprite.get(), {-size / 2, -size / 2, size, size}, detail::Slicing::None, 0,
                           Lerp(b.colorStart, b.colorEnd, f));
    }
}

void DrawWorld(Renderer2D& r, const Camera* camera, std::vector<WorldItem>& items) {
    // Without a camera there is no mapping to the screen, so the world is skipped, though
    // DrawScene still draws the canvases.
    if (!camera) return;
    // std::sort does not keep equal items in place; the unique sequence settles ties, so
    // overlapping sprites do not swap between frames.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.sequence < b.sequence;
    });
    Affine2 worldToScreen = AffineFrom([&](Vec2 p) { return camera->WorldToScreen(p); });
    for (const WorldItem& item : items) {
        if (item.sprite) DrawSpriteRenderer(r, worldToScreen, *item.sprite);
        else DrawBurst(r, worldToScreen, *item.burst);
    }
}

Rect ElementRect(const GameObject& g, const Sprite* sprite) {
    if (const auto* rt = g.GetComponent<RectTransform>()) return rt->rect();
    // Without a RectTransform the element takes the sprite's pixel size, or 100 by 100 with no
    // sprite, centred on its origin.
    float w = sprite ? static_cast<float>(sprite->width()) : 100.f, h = sprite ? static_cast<float>(sprite->height()) : 100.f;
    return {-w / 2, -h / 2, w, h};
}

// The largest rectangle of the sprite's shape centred in the element.
Rect FitAspect(Rect rect, const Sprite* sprite) {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = static_cast<float>(sprite->width()) / sprite->height();
    // Taken before the size changes, so the result stays centred. A square sprite in a 200 by 100
    // element becomes 100 by 100, with 50 free on each side.
    Vec2 c = rect.center();
    if (rect.width / rect.height > aspect) rect.width = rect.height * aspect;
    else rect.height = rect.width / aspect;
    return {c.x - rect.width / 2, c.y - rect.height / 2, rect.width, rect.height};
}

void DrawImage(Renderer2D& r, const Affine2& toScreen, const UIImage& image, float alpha) {
    Color tint = image.DrawColor();  // pressed and switched-off buttons tint their image
    tint.a *= alpha;
    if (tint.a <= 0) return;
    const Sprite* sprite = image.sprite.get();
    Rect rect = ElementRect(*image.gameObject(), sprite);
    // Sliced pictures are meant to stretch between their borders, so the sprite's shape does not
    // bind them.
    if (image.preserveAspect && image.type != UIImage::Type::Sliced) rect = FitAspect(rect, sprite);
    switch (image.type) {
        case UIImage::Type::Simple:
            detail::EmitSprite(r, toScreen, sprite, rect, detail::Slicing::None, 1, tint);
            break;
        case UIImage::Type::Sliced:
            detail::EmitSprite(r, toScreen, sprite, rect, detail::Slicing::NineSlice, 1, tint);
            break;
        case UIImage::Type::Filled: {
            detail::FillKind kind = image.fillMethod == UIImage::FillMethod::Horizontal ? detail::FillKind::Horizontal
                                    : image.fillMethod == UIImage::FillMethod::Vertical ? detail::FillKind::Vertical
                                                                                          : detail::FillKind::Radial360;
            // A nine-sliced picture filled along a line keeps its ends: its slices are laid over the part the
            // fill uncovers, so a rounded bar grows with rounded ends.
            if (kind != detail::FillKind::Radial360 && sprite && sprite->HasBorder()) {
                // Nothing is uncovered at zero or below, so there are no slices to lay out.
                if (image.fillAmount <= 0) break;
                detail::EmitSprite(r, toScreen, sprite, detail::FilledPart(rect, kind, image.fillOrigin, image.fillAmount),
                                   detail::Slicing::NineSlice, 1, tint);
                break;
            }
            detail::EmitFilled(r, toScreen, sprite, rect, kind, image.fillOrigin, image.fillAmount,
                               image.fillClockwise ? detail::FillDirection::Clockwise : detail::FillDirection::CounterClockwise,
                               tint);
            break;
        }
    }
}

void DrawText(Renderer2D& r, const Affine2& toScreen, const Text& text, float alpha) {
    float scale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    if (scale <= 0) return;
    float rotation = std::atan2(-toScreen.b, toScreen.a) * 180.f / 3.14159265358979f;  // screen y points down
    for (const Text::Run& run : text.Runs()) {
        if (run.utf8.empty()) continue;
        TextCmd cmd;
        cmd.utf8 = run.utf8;
        cmd.sizePx = run.sizePx;
        cmd.style = run.style;
        cmd.color = run.color;
        cmd.color.a *= alpha;
        if (cmd.color.a <= 0) continue;
        cmd.origin = toScreen.Apply(run.origin);
        cmd.scale = scale;
        cmd.rotationDeg = std::fabs(rotation) < 1e-3f ? 0.f : rotation;
        r.DrawText(cmd);
    }
    for (const Text::Decoration& d : text.decorations) {
        Color tint = d.color;
        tint.a *= alpha * text.color.a;
        if (tint.a > 0) detail::EmitRect(r, toScreen, d.rect, {}, nullptr, tint);
    }
}

// Shown: what the frame draws. The walk that foresees goes down Seeking until it meets a switched-off
// object; that object and all below it are Foreseen: their images as they would be drawn if it were
// switched on and opaque (a closed popup faded out on its way), where they are laid out now.
enum class Reach { Shown, Seeking, Foreseen };

void DrawInterface(Renderer2D& r, const Affine2& canvasToScreen, const Affine2& fromWorld, GameObject* g, float alpha,
                   Reach reach = Reach::Shown) {
    if (!g->activeSelf()) {
        if (reach == Reach::Shown) return;
        reach = Reach::Foreseen;
    }
    if (reach == Reach::Shown) {
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= std::clamp(group->alpha, 0.f, 1.f);
        if (alpha <= 0) return;
    }
    Affine2 toScreen = canvasToScreen * fromWorld * g->LocalToWorld();
    if (reach != Reach::Seeking) {
        for (Graphic* graphic : g->GetComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            if (auto* image = dynamic_cast<const UIImage*>(graphic)) {
                // What is foreseen never paints a picture on the game's thread: that is the painting ahead's.
                const bool unpainted = image->sprite && !image->sprite->image.Ready();
                if (reach == Reach::Shown || !unpainted) DrawImage(r, toScreen, *image, alpha);
            }
            // Text is laid out only when shown, with the words it has then.
            else if (auto* text = dynamic_cast<const Text*>(graphic); text && reach == Reach::Shown) DrawText(r, toScreen, *text, alpha);
        }
    }
    for (int i = 0; i < g->childCount(); ++i) DrawInterface(r, canvasToScreen, fromWorld, g->GetChild(i), alpha, reach);
}

// Keeps the quads it is given and draws nothing.
class QuadCollector final : public Renderer2D {
public:
    explicit QuadCollector(std::vector<QuadCmd>& into) : into_(into) {}
    void BeginFrame(Color) override {}
    void DrawQuad(const QuadCmd& quad) override {
        if (quad.image) into_.push_back(quad);
    }
    void DrawText(const TextCmd&) override {}
    void SetClip(const Rect*) override {}
    void EndFrame() override {}
    bool ReadFrame(Image&) override { return false; }
    FontProvider& Fonts() override { return Draw::Fonts(); }

private:
    std::vector<QuadCmd>& into_;
};
}  // namespace

namespace Draw {
namespace {
void DrawSceneTo(Renderer2D* r) {
    const Camera* camera = Camera::Main();
    r->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    std::vector<WorldItem> items;
    CollectWorld(Scene::Current(), items);
    DrawWorld(*r, camera, items);
    std::vector<Canvas*> canvases;
    UI::CanvasesInDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        // Interface transforms are measured from the canvas object, which spans canvasSize() around itself.
        Affine2 canvasToScreen = AffineFrom([&](Vec2 p) { return canvas->CanvasToScreen(p); });
        GameObject* root = canvas->gameObject();
        DrawInterface(*r, canvasToScreen, root->LocalToWorld().Inverse(), root, 1.f);
    }
    r->EndFrame();
}

struct ShownFrame {
    FrameRecord shown, next;
    bool valid = false;  // shown is what the screen holds
    std::vector<Rect> unsettled;
    long long pixelsDrawn = 0;
};
ShownFrame& Shown() {
    static ShownFrame frame;
    return frame;
}

UnchangedFrames unchangedFrames = UnchangedFrames::PassedOver;

// What the drawer read for the frame on screen. Kept with the scene, whose objects it points at.
struct InputsOnScreen {
    detail::DrawInputs inputs;
    std::uint64_t foundAt = 0;  // the structure the inputs were found in
    detail::InputBits now, shown;
    bool shownKnown = false;  // `shown` holds the inputs of the frame on screen
    long long passedOver = 0;
};

// Reads what the drawer reads now; true when it is what the frame on screen was drawn from, and that frame
// is all there is to show (the screen holds it, and nothing of it was drawn on the fly to be redrawn).
bool InputsAsShown(const ShownFrame& frame) {
    static std::vector<Canvas*> canvases;
    Scene& scene = Scene::Current();
    InputsOnScreen& on = scene.Kept<InputsOnScreen>();
    if (on.foundAt != scene.structureVersion()) {
        UI::CanvasesInDrawOrder(canvases);
        on.inputs.Find(scene, canvases);
        on.foundAt = scene.structureVersion();
        on.shownKnown = false;
    }
    const bool animated = on.inputs.Read(on.now) == detail::DrawInputs::Animated::Yes;
    if (unchangedFrames == UnchangedFrames::Recorded || !frame.valid || !frame.unsettled.empty() || !on.shownKnown ||
        animated || on.now != on.shown)
        return false;
    ++on.passedOver;
    return true;
}

// The frame just recorded is the one on screen.
void NoteInputsShown() {
    InputsOnScreen& on = Scene::Current().Kept<InputsOnScreen>();
    std::swap(on.shown, on.now);
    on.shownKnown = true;
}
}  // namespace

void DrawSceneOn(Renderer2D& renderer) { DrawSceneTo(&renderer); }

std::vector<QuadCmd> QuadsOfSwitchedOff() {
    std::vector<QuadCmd> quads;
    QuadCollector collector(quads);
    std::vector<Canvas*> canvases;
    UI::CanvasesInDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        Affine2 canvasToScreen = AffineFrom([&](Vec2 p) { return canvas->CanvasToScreen(p); });
        GameObject* root = canvas->gameObject();
        DrawInterface(collector, canvasToScreen, root->LocalToWorld().Inverse(), root, 1.f, Reach::Seeking);
    }
    return quads;
}

void DrawScene() {
    Renderer2D* r = Renderer();
    if (!r) return;
    DrawSceneTo(r);
    Shown().valid = false;  // drawn without a record: the next changed-only draw draws
}

bool DrawSceneIfChanged() {
    Renderer2D* r = Renderer();
    if (!r) return false;
    ShownFrame& frame = Shown();
    // Nothing the drawer reads changed since the frame on screen: recording would make the same calls.
    if (InputsAsShown(frame)) {
        r->SkipFrame();
        frame.pixelsDrawn = 0;
        return false;
    }
    frame.next.Clear();
    FrameRecorder recorder(frame.next, *r);
    DrawSceneTo(&recorder);
    const int w = Screen::width(), h = Screen::height();
    FrameDamage damage;
    if (!frame.valid) {
        damage.kind = FrameDamage::Kind::Whole;
    } else {
        damage = frame.next.DamageSince(frame.shown, w, h);
        // What the last frame drew on the fly is drawn again, as a whole redraw would now draw it.
        damage.Add(frame.unsettled, w, h);
    }
    frame.pixelsDrawn = 0;
    if (damage.kind == FrameDamage::Kind::None) {
        r->SkipFrame();
        NoteInputsShown();
        return false;
    }
    if (!r->KeepsPixels()) damage.kind = FrameDamage::Kind::Whole;
    // A partial frame whose areas cut through a picture that cannot be drawn in part is drawn again with
    // wider areas, within the same frame, until none does.
    std::vector<Rect> cut;
    int pass = 0;
    for (; damage.kind == FrameDamage::Kind::Areas; ++pass) {
        frame.next.ReplayIn(*r, damage.areas, pass == 0 ? FrameRecord::Pass::First : FrameRecord::Pass::Again);
        cut.clear();
        r->TakeCut(cut);
        if (cut.empty()) break;
        damage.Add(cut, w, h);
        if (pass == 2) damage.kind = FrameDamage::Kind::Whole;
    }
    if (damage.kind == FrameDamage::Kind::Whole) {
        if (pass == 0) frame.next.Replay(*r);
        else frame.next.ReplayIn(*r, {PixelBox{0, 0, w, h}}, FrameRecord::Pass::Again);
    }
    if (damage.kind == FrameDamage::Kind::Whole) {
        frame.pixelsDrawn = static_cast<long long>(w) * h;
    } else {
        for (const PixelBox& area : damage.areas) frame.pixelsDrawn += area.Area();
    }
    frame.unsettled.clear();
    r->TakeUnsettled(frame.unsettled);
    std::swap(frame.shown, frame.next);
    frame.valid = true;
    NoteInputsShown();
    return true;
}

void SetUnchangedFrames(UnchangedFrames frames) { unchangedFrames = frames; }
long long FramesPassedOver() { return Scene::Current().Kept<InputsOnScreen>().passedOver; }

void ForgetShownFrame() { Shown().valid = false; }
std::vector<QuadCmd> QuadsOfShownFrame() { return Shown().valid ? Shown().shown.PictureQuads() : std::vector<QuadCmd>{}; }
long long PixelsLastDrawn() { return Shown().pixelsDrawn; }
ShownDrawings CountShownDrawings() {
    if (!Shown().valid) return {};
    const FrameRecord::Drawings d = Shown().shown.CountDrawings();
    return {d.count, d.pixels};
}
}  // namespace Draw

}  // namespace eng
