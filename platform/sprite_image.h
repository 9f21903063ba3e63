#pragma once
// A sprite's picture: either given at once, or painted the first time its pixels are asked for. The size
// of a painted picture is known before it is painted, so layout and world sizes never wait for pixels,
// and a picture that nothing draws (every picture of a headless run) costs nothing.
#include "platform/image.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

class SpriteImage {
public:
    using Painter = std::function<Image()>;

    SpriteImage() = default;
    SpriteImage(std::nullptr_t) {}
    // A picture already in memory (none for a null pointer).
    template <class T, class = std::enable_if_t<std::is_convertible_v<T*, const Image*>>>
    SpriteImage(std::shared_ptr<T> image) : SpriteImage(Given(std::move(image))) {}

    // A picture of this size, painted by `paint` on the first call of Pixels(). Copies share the picture,
    // so it is painted once however many sprites show it. Safe to ask from several threads.
    static SpriteImage Painted(int width, int height, Painter paint);

    // Whether there is a picture at all (an empty one counts); never paints.
    explicit operator bool() const { return state_ != nullptr; }
    int width() const;
    int height() const;
    // Whether the pixels exist yet: always for a given picture, after the first Pixels() for a painted one.
    bool Ready() const;

    // The pixels, painted now if they were not yet.
    const std::shared_ptr<const Image>& Pixels() const;
    const Image* operator->() const { return Pixels().get(); }
    const Image& operator*() const { return *Pixels(); }

    friend bool operator==(const SpriteImage& a, const std::shared_ptr<const Image>& b) { return a.Pixels() == b; }

    // Paints those of the pictures not painted yet at once, each on a worker thread, and returns when all
    // are: what a frame about to draw several new pictures waits for is the slowest, not their sum.
    static void PaintTogether(const std::vector<SpriteImage>& images);

    // How many painted pictures have been painted in this process: what tests count to see that a run
    // paints only what it draws.
    static long long PaintsSoFar();

private:
    struct State;
    static SpriteImage Given(std::shared_ptr<const Image> image);
    std::shared_ptr<State> state_;
};

}  // namespace eng
