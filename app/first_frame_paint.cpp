#include "app/first_frame_paint.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <vector>

void PaintWhatTheNextFrameShows() {
    std::vector<eng::SpriteImage> pictures;
    auto want = [&pictures](const eng::SpritePtr& sprite) {
        if (sprite && !sprite->image.Ready()) pictures.push_back(sprite->image);
    };
    const eng::Scene& scene = eng::Scene::Current();
    for (int i = 0; i < scene.rootCount(); ++i) {
        const eng::GameObject* root = scene.GetRoot(i);
        if (!root) continue;
        // Only what is shown: objects switched off keep their pictures unpainted until they appear.
        for (const eng::SpriteRenderer* r : root->GetComponentsInChildren<eng::SpriteRenderer>())
            if (r->isActiveAndEnabled()) want(r->sprite);
        for (const eng::UIImage* image : root->GetComponentsInChildren<eng::UIImage>())
            if (image->isActiveAndEnabled()) want(image->sprite);
    }
    eng::SpriteImage::PaintTogether(pictures);
}
