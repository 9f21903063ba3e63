/*
 * SetupImage fills the two show lists from the containers, and the static getters read them
 * through the manager's instance, giving null when the manager or the entry is missing.
 */
#include "presentation/sprite_manager.h"

#include "platform/log.h"

namespace {
eng::SpritePtr Entry(const std::vector<eng::SpritePtr>& list, int entry) {
    return entry >= 0 && entry < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(entry)] : nullptr;
}
}  // namespace

void SpriteManager::SetupImage() {
    // Checked before either list is assigned, so a failed setup leaves both as they were.
    if (blocksContainer2D.size() < 2 || blocksContainer3D.size() < 2) {
        eng::Log::Error("SpriteManager needs two block sprites in each container");
        return;
    }
    blockShow2D = {blocksContainer2D[0], blocksContainer2D[1]};
    blockShow3D = {blocksContainer3D[0], blocksContainer3D[1]};
}

eng::SpritePtr SpriteManager::Show2D(int entry) {
    SpriteManager* sprites = Instance();
    return sprites ? Entry(sprites->blockShow2D, entry) : nullptr;
}

eng::SpritePtr SpriteManager::Show3D(int entry) {
    SpriteManager* sprites = Instance();
    return sprites ? Entry(sprites->blockShow3D, entry) : nullptr;
}

eng::SpritePtr SpriteManager::ColourLook(int colour) {
    SpriteManager* sprites = Instance();
    if (!sprites) return nullptr;
    // Colour -1 fails Entry's range check and a null sprite fails this test; both fall through to
    // the normal look.
    if (eng::SpritePtr look = Entry(sprites->blockColours, colour)) return look;
    return Entry(sprites->blockShow3D, 0);
}
