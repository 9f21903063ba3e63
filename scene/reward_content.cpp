#include "scene/reward_content.h"

#include "presentation/art/palette.h"
#include "scene/core_sprites.h"

#include <string>

std::vector<eng::SpritePtr> CurrencyNoteSprites() {
    std::vector<eng::SpritePtr> notes;
    for (std::size_t i = 0; i < art::CurrencyNoteColors().size(); ++i) notes.push_back(CoreSprite("banknote_" + std::to_string(i), 1.f));
    return notes;
}
