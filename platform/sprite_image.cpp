/*
 * Backs a copyable picture handle with one shared state, so copies of a handle see the same
 * pixels. Given fills that state at once; Painted stores only the size and the painter, which the
 * first Pixels() runs under a once flag while other callers wait. PaintTogether forces that first
 * call early, from worker threads. The atomic ready flag lets Ready() answer without joining the
 * wait.
 */
#include "platform/sprite_image.h"

#include "platform/log.h"
#include "platform/compat.h"

#include <atomic>
#include <future>
#include <mutex>
#include <string>

namespace eng {
namespace {
std::atomic<long long> g_paints{0};
}  // namespace

struct SpriteImage::State {
    int width = 0, height = 0;
    Painter paint;  // dropped once it has painted
    std::once_flag painted;
    std::shared_ptr<const Image> image;
    std::atomic<bool> ready{false};
};

SpriteImage SpriteImage::Given(std::shared_ptr<const Image> image) {
    SpriteImage s;
    if (!image) return s;
    s.state_ = std::make_shared<State>();
    s.state_->width = image->width;
    s.state_->height = image->height;
    // Uses up the flag, so Pixels() hands back the given image. Left unused, the first Pixels()
    // would find no painter and put an empty image in its place.
    std::call_once(s.state_->painted, [] {});
    s.state_->image = std::move(image);
    s.state_->ready = true;
    return s;
}

SpriteImage SpriteImage::Painted(int width, int height, Painter paint) {
    SpriteImage s;
    s.state_ = std::make_shared<State>();
    s.state_->width = width;
    s.state_->height = height;
    s.state_->paint = std::move(paint);
    return s;
}

int SpriteImage::width() const { return state_ ? state_->width : 0; }
int SpriteImage::height() const { return state_ ? state_->height : 0; }

bool SpriteImage::Ready() const { return state_ && state_->ready.load(std::memory_order_acquire); }

const std::shared_ptr<const Image>& SpriteImage::Pixels() const {
    static const std::shared_ptr<const Image> none;
    if (!state_) return none;
    State& s = *state_;
    std::call_once(s.painted, [&s] {
        Image image = s.paint ? s.paint() : Image{};
        g_paints.fetch_add(1, std::memory_order_relaxed);
        // The size was promised before the paint; a picture of another size would be drawn and laid out
        // differently, so it is said plainly and the promised size is kept.
        if (image.width != s.width || image.height != s.height) {
            Log::Error("SpriteImage: painted " + std::to_string(image.width) + "x" + std::to_string(image.height) + " where " +
                       std::to_string(s.width) + "x" + std::to_string(s.height) + " was promised");
        }
        s.image = std::make_shared<const Image>(std::move(image));
        s.paint = nullptr;
        // Set last: whoever reads true through the acquire load in Ready() also sees the finished
        // image.
        s.ready.store(true, std::memory_order_release);
    });
    return s.image;
}

void SpriteImage::PaintTogether(const std::vector<SpriteImage>& images) {
    std::vector<std::future<void>> painting;
    // Each job copies the handle and so keeps the state alive. A picture listed twice waits on the
    // once flag instead of painting twice.
    for (const SpriteImage& image : images)
        if (image && !image.Ready()) painting.push_back(StartWork([image] { image.Pixels(); }));
    for (std::future<void>& p : painting) p.wait();
}

long long SpriteImage::PaintsSoFar() { return g_paints.load(std::memory_order_relaxed); }

}  // namespace eng
