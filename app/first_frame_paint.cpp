#include "app/first_frame_paint.h"

#include "platform/draw.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace {
// Behind the game's thread and the renderer's: the work is for later frames, not this one.
void LowerThisThreadsPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); }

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
    if (stage_ != Stage::NotStarted) return;
    stop_ = false;
    stage_ = Stage::Painting;
    // First the copies at their drawn size of what the first frame showed resized on the fly: the next
    // frames would otherwise make them (a full-screen background takes some 20 ms in software).
    eng::Renderer2D* renderer = eng::Draw::Renderer();
    eng::Renderer2D::WorkAhead shown = renderer ? renderer->PrepareAhead(eng::Draw::QuadsOfShownFrame()) : eng::Renderer2D::WorkAhead{};
    worker_ = std::async(std::launch::async, [this, shown = std::move(shown), pictures = Unpainted(eng::IncludeInactive::Yes)] {
        LowerThisThreadsPriority();
        for (const auto& item : shown) {
            if (stop_.load(std::memory_order_relaxed)) return;
            item();
        }
        for (const eng::SpriteImage& picture : pictures) {
            if (stop_.load(std::memory_order_relaxed)) return;
            picture.Pixels();  // painted once however many ask; a frame that asks now waits for this one
        }
    });
}

void PaintAhead::StartResizing() {
    stage_ = Stage::Done;
    eng::Renderer2D* renderer = eng::Draw::Renderer();
    if (!renderer || stop_) return;
    // The layout is known by now (a frame has run), and every switched-off picture is painted, so this walk
    // paints nothing on the game's thread.
    eng::Renderer2D::WorkAhead work = renderer->PrepareAhead(eng::Draw::QuadsOfSwitchedOff());
    if (work.empty()) return;
    stage_ = Stage::Resizing;
    worker_ = std::async(std::launch::async, [this, work = std::move(work)] {
        LowerThisThreadsPriority();
        for (const auto& item : work) {
            if (stop_.load(std::memory_order_relaxed)) return;
            item();
        }
    });
}

void PaintAhead::Frame() {
    if (stage_ != Stage::Painting || worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    StartResizing();
}

void PaintAhead::Finish() {
    if (stage_ == Stage::Painting) {
        worker_.wait();
        StartResizing();
    }
    if (worker_.valid()) worker_.wait();
}

void PaintAhead::Stop() {
    stop_ = true;
    if (worker_.valid()) worker_.wait();
    if (stage_ != Stage::NotStarted) stage_ = Stage::Done;
}
