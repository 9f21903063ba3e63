/*
 * Turns pictures drawn by name into registered sprites that later calls share. The two entry
 * points differ only in how pixels per unit is set: from a wanted world width, or given directly.
 */
#include "scene/core_sprites.h"

#include "presentation/art/art.h"

#include <functional>

namespace {
eng::SpritePtr RegisterArt(const std::string& name, const std::function<float(const eng::Image&)>& density) {
    // The name alone is the key, so a later call with another width or density gets the first
    // sprite unchanged.
    if (eng::SpritePtr known = eng::Sprites::Find(name)) return known;
    eng::Image image = art::MakeArt(name);
    if (image.Empty()) eng::Log::Warning("Scene content: no picture named " + name);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    sprite->pixelsPerUnit = image.Empty() ? 100.f : density(image);
    const art::SliceBorders slices = art::ArtSlices(name);
    sprite->borderLeft = static_cast<float>(slices.left);
    sprite->borderTop = static_cast<float>(slices.top);
    sprite->borderRight = static_cast<float>(slices.right);
    sprite->borderBottom = static_cast<float>(slices.bottom);
    // This empties the local image, so its density has to be worked out before.
    sprite->image = std::make_shared<const eng::Image>(std::move(image));
    eng::Sprites::Register(sprite);
    return sprite;
}
}  // namespace

eng::SpritePtr CoreSprite(const std::string& name, float worldWidth) {
    // A picture 220 pixels wide asked for at 1.1 units gets 200 pixels per unit.
    return RegisterArt(name, [worldWidth](const eng::Image& image) { return worldWidth > 0 ? image.width / worldWidth : 100.f; });
}

eng::SpritePtr CoreSlicedSprite(const std::string& name, float pixelsPerUnit) {
    return RegisterArt(name, [pixelsPerUnit](const eng::Image&) { return pixelsPerUnit; });
}
