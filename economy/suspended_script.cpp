/*
 * Lays out a score as up to three sprites, then starts one tween per glyph for its height and
 * opacity and schedules the object's destruction. The layout depends on the number of digits, and
 * the score is brought into range before it is split, so both digits are valid.
 */
#include "economy/suspended_script.h"

#include "platform/log.h"
#include "platform/tween.h"

#include <algorithm>
#include <string>

eng::SpritePtr SuspendedScript::Digit(int digit) const {
    // A digit without artwork gives null, which leaves that glyph without a sprite.
    return digit >= 0 && digit < static_cast<int>(numberImages.size()) ? numberImages[static_cast<std::size_t>(digit)] : nullptr;
}

void SuspendedScript::showScore(int score) {
    if (score < 0 || score > kMaxScore) {
        eng::Log::Warning("SuspendedScript: a score of " + std::to_string(score) + " does not fit two digits; shown as " +
                          std::to_string(std::clamp(score, 0, kMaxScore)));
        score = std::clamp(score, 0, kMaxScore);
    }
    // 47 shows plus, 4, 7. A single digit such as 5 hides the first glyph and puts the plus in the
    // tens place, so no gap opens before the 5.
    if (score > 9) {
        if (add) {
            add->gameObject()->SetActive(true);
            add->sprite = addImage;
        }
        if (ten) ten->sprite = Digit(score / 10);
        if (single) single->sprite = Digit(score % 10);
    } else {
        if (add) add->gameObject()->SetActive(false);
        if (ten) ten->sprite = addImage;
        if (single) single->sprite = Digit(score);
    }
    for (eng::SpriteRenderer* glyph : {add.get(), ten.get(), single.get()}) {
        if (!glyph) continue;
        eng::GameObject* object = glyph->gameObject();
        // Read before place() first moves the glyph, as every later height is measured from it.
        const eng::Vec3 home = object->localPosition();
        eng::Ref<eng::SpriteRenderer> ref(glyph);
        // Starts kRise low and opaque, and rises to its place as it fades out.
        auto place = [ref, home](float v) {
            eng::SpriteRenderer* g = ref.get();
            if (!g) return;
            g->color = eng::Color::White().WithAlpha(v);
            g->gameObject()->SetLocalPosition({home.x, home.y - kRise * v, home.z});
        };
        // Applied at once, so the glyph does not appear at its final height before the tween's
        // first step.
        place(1.f);
        eng::Tweens::Value(object, 1.f, 0.f, kFadeSeconds, place);
    }
    // The life outlasts the fade by 0.2 seconds, so the tweens can finish first.
    eng::Destroy(gameObject(), kLifeSeconds);
}
