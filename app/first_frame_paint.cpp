#include "app/first_frame_paint.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace {
// The pictures of the scene's sprites and images not painted yet; `inactive` takes in what is switched off.
std::vector<eng::SpriteImage> Unpainted(eng::IncludeInactive inactive) {
    std::vector<eng::SpriteImage> pictures;
    auto want = [&pictures](const eng::SpritePtr& sprite) {
        if (sprite && !sprite->image.Ready()) pictures.push_back(sprite->image);
    };
    const eng::Scene& scene = eng::Scene::Current();
    const bool all = inactive == eng::IncludeInactive::Yes;
    for (int i = 0; i < scene.rootCount(); ++i) {
        const eng::GameObject* root = scene.GetRoot(i);
        if (!root) continue;
        for (const eng::SpriteRenderer* r : root->GetComponentsInChildren<eng::SpriteRenderer>(inactive))
            if (all || r->isActiveAndEnabled()) want(r->sprite);
        for (const eng::UIImage* image : root->GetComponentsInChildren<eng::UIImage>(inactive))
            if (all || image->isActiveAndEnabled()) want(image->sprite);
    }
    return pictures;
}
}  // namespace

void PaintWhatTheNextFrameShows() {
    // Only what is shown: objects switched off keep their pictures unpainted until they appear.
    eng::SpriteImage::PaintTogether(Unpainted(eng::IncludeInactive::No));
}

void PaintAhead::Start() {
    if (worker_.valid()) return;
    stop_ = false;
    worker_ = std::async(std::launch::async, [this, pictures = Unpainted(eng::IncludeInactive::Yes)] {
        // Behind the game's thread and the renderer's: the paint is for later frames, not this one.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        for (const eng::SpriteImage& picture : pictures) {
            if (stop_.load(std::memory_order_relaxed)) return;
            picture.Pixels();  // painted once however many ask; a frame that asks now waits for this one
        }
    });
}

void PaintAhead::Finish() {
    if (worker_.valid()) worker_.wait();
}

void PaintAhead::Stop() {
    stop_ = true;
    if (worker_.valid()) worker_.wait();
}
