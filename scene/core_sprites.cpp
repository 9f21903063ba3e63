#include "scene/core_sprites.h"

#include "presentation/art/art.h"

#include <functional>

namespace {
// The sprite of a catalogue picture, registered under its name. Its pixels are painted when something first
// draws it (or reads them); everything before that needs only the size the catalogue knows.
eng::SpritePtr RegisterArt(const std::string& name, const std::function<float(int pixelsWide)>& density) {
    if (eng::SpritePtr known = eng::Sprites::Find(name)) return known;
    const art::ArtSize size = art::ArtPictureSize(name);
    if (size.Empty()) eng::Log::Warning("Scene content: no picture named " + name);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = name;
    sprite->pixelsPerUnit = size.Empty() ? 100.f : density(size.width);
    const art::SliceBorders slices = art::ArtSlices(name);
    sprite->borderLeft = static_cast<float>(slices.left);
    sprite->borderTop = static_cast<float>(slices.top);
    sprite->borderRight = static_cast<float>(slices.right);
    sprite->borderBottom = static_cast<float>(slices.bottom);
    sprite->image = size.Empty() ? eng::SpriteImage(std::make_shared<const eng::Image>())
                                 : eng::SpriteImage::Painted(size.width, size.height, [name] { return art::MakeArt(name); });
    eng::Sprites::Register(sprite);
    return sprite;
}
}  // namespace

eng::SpritePtr CoreSprite(const std::string& name, float worldWidth) {
    return RegisterArt(name, [worldWidth](int pixelsWide) { return worldWidth > 0 ? pixelsWide / worldWidth : 100.f; });
}

eng::SpritePtr CoreSlicedSprite(const std::string& name, float pixelsPerUnit) {
    return RegisterArt(name, [pixelsPerUnit](int) { return pixelsPerUnit; });
}
