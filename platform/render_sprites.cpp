// The sprite registry and the orthographic camera.
#include "platform/log.h"
#include "platform/render.h"
#include "platform/screen.h"

#include <unordered_map>

namespace eng {
namespace {
// Built on first use, so sprites can be registered while other files' static objects are still
// being set up.
std::unordered_map<std::string, SpritePtr>& Registry() {
    static std::unordered_map<std::string, SpritePtr> sprites;
    return sprites;
}
}  // namespace

namespace Sprites {
SpritePtr Register(const std::string& name, Image image, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->image = std::make_shared<const Image>(std::move(image));
    // A zero or negative density falls back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    sprite->pivot = pivot;
    Register(sprite);
    return sprite;
}
void Register(SpritePtr sprite) {
    if (!sprite || sprite->name.empty()) {
        Log::Warning("Sprites: a sprite without a name cannot be registered");
        return;
    }
    // A name already taken is overwritten; whoever holds the earlier pointer keeps that sprite
    // alive. The key is read before the pointer is moved from.
    Registry()[sprite->name] = std::move(sprite);
}
SpritePtr Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}
void Clear() { Registry().clear(); }
}  // namespace Sprites

Camera* Camera::Main() {
    // Asked many times a frame; the search runs again only when the scene's structure has changed.
    static std::uint64_t cachedVersion = 0;
    static Ref<Camera> cached;
    Scene& scene = Scene::Current();
    if (cachedVersion == scene.structureVersion()) return cached.get();
    cached = nullptr;
    for (int i = 0; i < scene.rootCount() && !cached; ++i)
        for (Camera* c : scene.GetRoot(i)->GetComponentsInChildren<Camera>())
            if (c->enabled()) {
                cached = c;
                break;
            }
    // Recorded even when no enabled camera was found, so a null answer is cached as well.
    cachedVersion = scene.structureVersion();
    return cached.get();
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.f;
}

// orthographicSize is half the visible height: size 5 on a screen 1000 pixels high gives 1000 / 10
// = 100. Zero means no usable scale, which ScreenToWorld tests before dividing.
float Camera::PixelsPerUnit() const {
    if (orthographicSize <= 0 || Screen::height() <= 0) return 0;
    return Screen::height() / (2 * orthographicSize);
}

// The camera looks down the z axis from its world position; its rotation is not used.
Vec2 Camera::ScreenToWorld(Vec2 screenPx) const {
    Vec2 eye = gameObject() ? gameObject()->position().xy() : Vec2{};
    float ppu = PixelsPerUnit();
    if (ppu <= 0) return eye;
    // Screen y grows downwards and world y upwards, hence the minus. At 100 pixels per unit on an
    // 800x1000 screen with the eye at the origin, pixel (500, 400) becomes (1, 1).
    return {eye.x + (screenPx.x - Screen::width() * 0.5f) / ppu, eye.y - (screenPx.y - Screen::height() * 0.5f) / ppu};
}

// Undoes ScreenToWorld while the scale is positive; at scale zero each finite point lands on the
// screen centre.
Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 eye = gameObject() ? gameObject()->position().xy() : Vec2{};
    float ppu = PixelsPerUnit();
    return {Screen::width() * 0.5f + (world.x - eye.x) * ppu, Screen::height() * 0.5f - (world.y - eye.y) * ppu};
}

}  // namespace eng
