#include "scene/core_sprites.h"

#include "presentation/art/art.h"

eng::SpritePtr CoreSprite(const std::string& name, float worldWidth) {
    if (eng::SpritePtr known = eng::Sprites::Find(name)) return known;
    eng::Image image = art::MakeArt(name);
    if (image.Empty()) eng::Log::Warning("Scene content: no picture named " + name);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    sprite->pixelsPerUnit = image.Empty() || worldWidth <= 0 ? 100.f : image.width / worldWidth;
    const art::SliceBorders slices = art::ArtSlices(name);
    sprite->borderLeft = static_cast<float>(slices.left);
    sprite->borderTop = static_cast<float>(slices.top);
    sprite->borderRight = static_cast<float>(slices.right);
    sprite->borderBottom = static_cast<float>(slices.bottom);
    sprite->image = std::make_shared<const eng::Image>(std::move(image));
    eng::Sprites::Register(sprite);
    return sprite;
}
