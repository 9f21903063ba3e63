#include "platform/sdl/sdl_renderer.h"

#include "platform/log.h"
#include "platform/sdl/sdl_resample.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace eng::sdl {
namespace {
constexpr std::size_t kMaxRuns = 1024;
constexpr std::size_t kMaxRunBytes = 64u << 20;
// Past 96 MiB all resized copies are dropped together, while text runs go one at a time, the least
// recently used first.
constexpr std::size_t kMaxScaledBytes = 96u << 20;
constexpr long long kScaledKeptFrames = 120;  // a resized copy not drawn for this long is let go

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps values outside 0 to
// 1 from wrapping round.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// One row of pixels (4 bytes each) blended towards a colour: each byte becomes (byte * keep + add) / 256.
void BlendRow(Uint8* __restrict row, int pixels, std::uint16_t keep, const std::uint16_t (&add)[4]) {
    // Writes through a Uint8 pointer may alias other memory; local copies spare reading the array
    // again for each pixel.
    const std::uint16_t b = add[0], g = add[1], r = add[2], a = add[3];
    for (int i = 0; i < pixels; ++i, row += 4) {
        row[0] = static_cast<Uint8>((row[0] * keep + b) >> 8);
        row[1] = static_cast<Uint8>((row[1] * keep + g) >> 8);
        row[2] = static_cast<Uint8>((row[2] * keep + r) >> 8);
        row[3] = static_cast<Uint8>((row[3] * keep + a) >> 8);
    }
}

// One axis of a picture drawn within a pixel of its source size, copied unscaled: the destination takes the
// source's length. A part of a picture (a slice of a nine-sliced one) drawn a pixel longer takes the texel
// beyond its far end too, so that it still meets the part drawn next to it rather than leaving a seam; a
// whole picture just ends a pixel short. `mirrored`: the source runs backwards on the screen, so its far end
// on the screen is its start in the picture.
void CopyWithinAPixel(int& dstLength, int& start, int& length, int pictureLength, bool mirrored) {
    // A slice of 10 texels from 20 in a picture of 64, drawn 11 long, becomes 20 to 31, or 19 to
    // 30 when mirrored. The whole picture drawn 65 long has no further texel and stays at 64.
    // Drawn one pixel short, at 9, it grows back to 10.
    if (dstLength == length + 1) {
        if (!mirrored && start + length < pictureLength) {
            ++length;
        } else if (mirrored && start > 0) {
            --start;
            ++length;
        }
    }
    dstLength = length;
}

// Corners and uv that make an upright rectangle (possibly mirrored): drawn by the faster blitter.
bool IsUpright(const Vec2 c[4], const Vec2 uv[4]) {
    return Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) &&
           !Near(c[0].x, c[1].x) && !Near(c[0].y, c[3].y) && Near(uv[0].y, uv[1].y) && Near(uv[2].y, uv[3].y) &&
           Near(uv[0].x, uv[3].x) && Near(uv[1].x, uv[2].x);
}

// The screen pixels of an upright quad: edges on whole pixels, so that neighbouring parts (the nine slices)
// neither gap nor overlap.
SDL_Rect UprightDestination(const Vec2 c[4]) {
    int left = static_cast<int>(std::lround(std::min(c[0].x, c[1].x))), right = static_cast<int>(std::lround(std::max(c[0].x, c[1].x)));
    int top = static_cast<int>(std::lround(std::min(c[0].y, c[3].y))), bottom = static_cast<int>(std::lround(std::max(c[0].y, c[3].y)));
    return {left, top, right - left, bottom - top};
}

// The part of a picture of texW x texH an upright quad onto dst shows, and its mirroring; false when it shows
// none. Within a pixel of the source size the pixels are copied as they are, sharp, and dst takes the
// source's size.
bool UprightSource(const Vec2 c[4], const Vec2 uv[4], int texW, int texH, SDL_Rect& dst, SDL_Rect& src, int& flip) {
    int x0 = static_cast<int>(std::lround(std::min(uv[0].x, uv[1].x) * texW));
    int x1 = static_cast<int>(std::lround(std::max(uv[0].x, uv[1].x) * texW));
    int y0 = static_cast<int>(std::lround(std::min(uv[0].y, uv[3].y) * texH));
    int y1 = static_cast<int>(std::lround(std::max(uv[0].y, uv[3].y) * texH));
    if (x1 <= x0 || y1 <= y0) return false;
    src = {x0, y0, x1 - x0, y1 - y0};
    flip = SDL_FLIP_NONE;
    if ((c[1].x < c[0].x) != (uv[1].x < uv[0].x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((c[3].y < c[0].y) != (uv[3].y < uv[0].y)) flip |= SDL_FLIP_VERTICAL;
    if (std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
        CopyWithinAPixel(dst.w, src.x, src.w, texW, (flip & SDL_FLIP_HORIZONTAL) != 0);
        CopyWithinAPixel(dst.h, src.y, src.h, texH, (flip & SDL_FLIP_VERTICAL) != 0);
    }
    return true;
}

Rgba8 TintBytes(Color tint) { return {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)}; }
bool Tinted(Rgba8 mod) { return mod.r != 255 || mod.g != 255 || mod.b != 255; }
// Larger copies are not kept: the picture is scaled as it is drawn.
constexpr long long kMaxScaledPixels = 2048LL * 2048;
// What copies made ahead may hold before any frame draws them.
constexpr std::size_t kMaxAheadBytes = 96u << 20;
// The frames a copy being made ahead is drawn on the fly before the frame makes it itself.
constexpr int kAheadPatienceFrames = 30;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::unique_ptr<FontChain> fonts)
    : renderer_(renderer), target_(target), fonts_(fonts ? std::move(fonts) : std::make_unique<FontChain>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [ptr, entry] : images_) DropImage(entry);
    for (RunTexture& run : runs_) DropRun(run);
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    if (whitePixel_) SDL_DestroyTexture(whitePixel_);
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::OutputSize(int& w, int& h) const {
    w = h = 0;
    SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
    if (drawingInto) SDL_SetRenderTarget(renderer_, nullptr);  // with a target, SDL reports the target's size
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (drawingInto) SDL_SetRenderTarget(renderer_, drawingInto);
}

void SdlRenderer::TargetFrameTexture() {
    // With the frame texture still set as target, the size query would return that texture's own
    // size and a resize would go unnoticed.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!frameTexture_ || w != frameW_ || h != frameH_) {  // first frame, or the window was resized
        if (frameTexture_) SDL_DestroyTexture(frameTexture_);
        frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        frameW_ = w;
        frameH_ = h;
        // Without the texture the window stays the target and drawing goes on; the next frame
        // tries again.
        if (!frameTexture_) Log::Warning(std::string("renderer: drawing straight to the window: ") + SDL_GetError());
        else SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    }
    if (frameTexture_) SDL_SetRenderTarget(renderer_, frameTexture_);
}

void SdlRenderer::Present() {
    // Offscreen the surface already holds the picture, so there is nothing to show.
    if (target_) return;
    if (!frameTexture_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frameTexture_);  // so that the frame shown can still be read
}

void SdlRenderer::BeginFrame(Color clear) {
    ++frame_;
    // The frames skipped since the last one drawn showed its very calls: what it used was in use through
    // them, exactly as if each had been drawn.
    if (lastDrawn_ != frame_ - 1) {
        for (auto& [ptr, entry] : images_)
            for (auto& [key, scaled] : entry.scaled)
                if (scaled.lastFrame == lastDrawn_) scaled.lastFrame = frame_ - 1;
    }
    lastDrawn_ = frame_;
    // Copies not drawn for a while are let go before the frame, so that a frame drawn after skipped ones
    // finds the same copies as one drawn after every frame.
    SweepImages(Sweep::Aged);
    if (!target_) TargetFrameTexture();
    SDL_RenderSetClipRect(renderer_, nullptr);
    area_.reset();
    gameClip_.reset();
    nothingToDraw_ = false;
    unsettled_.clear();
    cut_.clear();
    droppedCopies_ = false;
    clear_ = clear;
    clearPending_ = true;
    SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
}

bool SdlRenderer::KeepsPixels() const {
    // Copies let go of at once are drawn on the fly the next time, everywhere a whole frame would show them.
    if (droppedCopies_) return false;
    if (target_) return true;
    if (!frameTexture_) return false;
    int w = 0, h = 0;
    OutputSize(w, h);
    return w == frameW_ && h == frameH_;
}

void SdlRenderer::SetArea(const Rect* area) {
    Flush();
    if (area_) ClearIfPending();  // an area that nothing was drawn in still takes the clear
    clearPending_ = false;
    if (!area) {
        area_.reset();
        ApplyClip();
        return;
    }
    int x0 = static_cast<int>(std::floor(area->x)), y0 = static_cast<int>(std::floor(area->y));
    int x1 = static_cast<int>(std::ceil(area->xMax())), y1 = static_cast<int>(std::ceil(area->yMax()));
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, targetW_), y1 = std::min(y1, targetH_);
    area_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    clearPending_ = area_->w > 0 && area_->h > 0;
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    nothingToDraw_ = false;
    if (!area_) {
        SDL_RenderSetClipRect(renderer_, gameClip_ ? &*gameClip_ : nullptr);
        return;
    }
    SDL_Rect r = *area_;
    if (r.w <= 0 || r.h <= 0 || (gameClip_ && !SDL_IntersectRect(&r, &*gameClip_, &r))) {
        nothingToDraw_ = true;  // SDL's clip is left as it is: nothing is drawn until this changes
        return;
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::TakeUnsettled(std::vector<Rect>& into) {
    into.insert(into.end(), unsettled_.begin(), unsettled_.end());
    unsettled_.clear();
}

void SdlRenderer::TakeCut(std::vector<Rect>& into) {
    into.insert(into.end(), cut_.begin(), cut_.end());
    cut_.clear();
}

void SdlRenderer::ClearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
    if (!area_) {
        SDL_RenderClear(renderer_);  // the whole target, whatever the clip
        return;
    }
    // Only the area being drawn, whatever the game's clip.
    SDL_RenderSetClipRect(renderer_, &*area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &*area_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

SdlRenderer::ImageTexture* SdlRenderer::TextureFor(const std::shared_ptr<const Image>& image) {
    auto it = images_.find(image.get());
    if (it != images_.end()) {
        // The cache is keyed by address and holds no ownership, so the weak reference tells
        // whether the picture is still the one uploaded. While it lives its texture is reused, so
        // later changes to its pixels would not show.
        if (!it->second.image.expired()) return &it->second;
        DropImage(it->second);  // another picture now lives at this address
        images_.erase(it);
    }
    // A pixel array shorter than width * height would be read past its end by the conversion
    // below.
    if (image->Empty() || image->pixels.size() < static_cast<std::size_t>(image->width) * image->height) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!texture) {
        Log::Warning(std::string("renderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // ARGB is what SDL's blitters and most GPUs take fastest.
    std::vector<Uint32> argb(image->pixels.size());
    SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_RGBA32, image->pixels.data(), image->width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image->width * 4);
    SDL_UpdateTexture(texture, nullptr, argb.data(), image->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ImageTexture& entry = images_[image.get()];
    entry.image = image;
    entry.texture = texture;
    return &entry;
}

SdlRenderer::Coverage SdlRenderer::CoverageOf(ImageTexture& entry, const SDL_Rect& source) {
    // Each source rectangle is scanned once. The entry starts as Mixed and stays so if the picture
    // has gone; that is the cautious answer, as it leads to blending and to a clear underneath.
    auto [it, added] = entry.parts.try_emplace({source.x, source.y, source.w, source.h}, Coverage::Mixed);
    if (!added) return it->second;
    auto image = entry.image.lock();
    if (!image) return Coverage::Mixed;
    bool anyInk = false, allOpaque = true;
    for (int y = source.y; y < source.y + source.h; ++y)
        for (int x = source.x; x < source.x + source.w; ++x) {
            std::uint8_t a = image->At(x, y).a;
            anyInk |= a > 0;
            allOpaque &= a == 255;
        }
    // Clear means that no pixel has any alpha, Opaque that each one has 255.
    it->second = !anyInk ? Coverage::Clear : allOpaque ? Coverage::Opaque : Coverage::Mixed;
    return it->second;
}

void SdlRenderer::DropCopy(const ScaledKey& key, Scaled& scaled) {
    if (!scaled.texture) return;
    SDL_DestroyTexture(scaled.texture);
    scaled.texture = nullptr;
    const std::size_t bytes = static_cast<std::size_t>(key[4]) * key[5] * 4;
    if (scaled.foreseen) {
        std::lock_guard<std::mutex> lock(ahead_->mutex);
        ahead_->bytes -= bytes;
    } else {
        scaledBytes_ -= bytes;
    }
}

void SdlRenderer::DropImage(ImageTexture& entry) {
    SDL_DestroyTexture(entry.texture);
    for (auto& [key, scaled] : entry.scaled) DropCopy(key, scaled);
    entry.scaled.clear();
}

SDL_Texture* SdlRenderer::ScaledTexture(ImageTexture& entry, const SDL_Rect& source, int w, int h, Rgba8 tint,
                                        bool& provisional) {
    provisional = false;
    int rgb = tint.r << 16 | tint.g << 8 | tint.b;
    const ScaledKey key{source.x, source.y, source.w, source.h, w, h, rgb};
    Scaled& scaled = entry.scaled[key];
    // Uses count frames, not draws: a partial frame may draw one call once per area.
    if (scaled.lastFrame != frame_) ++scaled.uses;
    scaled.lastFrame = frame_;
    if (scaled.texture) return scaled.texture;
    if (static_cast<long long>(w) * h > kMaxScaledPixels) return nullptr;
    // A copy a worker made ahead is kept from its first frame on, as it is exactly the one made here.
    if (SDL_Texture* made = TakeAhead(entry, key)) {
        scaled.texture = made;
        scaled.foreseen = true;
        return made;
    }
    // A size or colour asked for in one frame only (a tween passing through) is scaled and tinted on the
    // fly; from its second frame on, the kept copy draws it, which differs a little. One a worker is making
    // is drawn on the fly meanwhile, for a while: a worker held up long (a busy machine) does not leave it
    // unsettled for ever.
    if (scaled.uses < 2 || (scaled.uses < kAheadPatienceFrames && MakingAhead(entry, key))) {
        provisional = true;
        return nullptr;
    }
    auto image = entry.image.lock();
    if (!image) return nullptr;
    std::vector<std::uint32_t> pixels = ResampleArgb(*image, source.x, source.y, source.w, source.h, w, h, {tint.r, tint.g, tint.b, 255});
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    scaled.texture = texture;
    scaledBytes_ += static_cast<std::size_t>(w) * h * 4;
    return texture;
}

namespace {
bool SamePicture(const std::weak_ptr<const Image>& a, const std::weak_ptr<const Image>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
std::size_t CopyBytes(const std::array<int, 7>& key) { return static_cast<std::size_t>(key[4]) * key[5] * 4; }
}  // namespace

SDL_Texture* SdlRenderer::TakeAhead(const ImageTexture& entry, const ScaledKey& key) {
    if (ahead_->madeCount.load(std::memory_order_acquire) == 0) return nullptr;
    std::vector<std::uint32_t> pixels;
    {
        std::lock_guard<std::mutex> lock(ahead_->mutex);
        auto job = ahead_->jobs.find({entry.image.lock().get(), key});
        if (job == ahead_->jobs.end() || !job->second.made) return nullptr;
        // Made from this very picture, not from one gone before it that lived at the same address.
        const bool same = !job->second.image.expired() && SamePicture(job->second.image, entry.image);
        pixels = std::move(job->second.pixels);
        ahead_->jobs.erase(job);
        ahead_->Counted();
        // A copy taken goes on counting against what copies made ahead may hold, until it is let go.
        if (!same) {
            ahead_->bytes -= CopyBytes(key);
            return nullptr;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key[4], key[5]);
    if (!texture) {
        std::lock_guard<std::mutex> lock(ahead_->mutex);
        ahead_->bytes -= CopyBytes(key);
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), key[4] * 4);
    return texture;
}

bool SdlRenderer::MakingAhead(const ImageTexture& entry, const ScaledKey& key) {
    if (ahead_->jobCount.load(std::memory_order_acquire) == 0) return false;
    std::lock_guard<std::mutex> lock(ahead_->mutex);
    auto job = ahead_->jobs.find({entry.image.lock().get(), key});
    return job != ahead_->jobs.end() && !job->second.made && !job->second.image.expired() &&
           SamePicture(job->second.image, entry.image);
}

void SdlRenderer::DropAheadOfGonePictures() {
    if (ahead_->jobCount.load(std::memory_order_acquire) == 0) return;
    // Never waits for a worker: what is gone is let go at a later frame just as well.
    std::unique_lock<std::mutex> lock(ahead_->mutex, std::try_to_lock);
    if (!lock) return;
    for (auto job = ahead_->jobs.begin(); job != ahead_->jobs.end();) {
        if (!job->second.image.expired()) {
            ++job;
            continue;
        }
        ahead_->bytes -= CopyBytes(job->first.second);
        job = ahead_->jobs.erase(job);
    }
    ahead_->Counted();
}

Renderer2D::WorkAhead SdlRenderer::PrepareAhead(const std::vector<QuadCmd>& quads) {
    WorkAhead work;
    if (!software_) return work;  // a GPU scales and tints as it draws
    std::lock_guard<std::mutex> lock(ahead_->mutex);
    for (const QuadCmd& quad : quads) {
        if (!quad.image || quad.image->Empty() || quad.tint.a <= 0 || !IsUpright(quad.corners, quad.uv)) continue;
        // The very rectangles, size and colour the drawing of this quad would ask for.
        SDL_Rect dst = UprightDestination(quad.corners), src{};
        int flip = SDL_FLIP_NONE;
        if (dst.w <= 0 || dst.h <= 0 || !UprightSource(quad.corners, quad.uv, quad.image->width, quad.image->height, dst, src, flip))
            continue;
        const Rgba8 mod = TintBytes(quad.tint);
        if ((dst.w == src.w && dst.h == src.h && !Tinted(mod)) || static_cast<long long>(dst.w) * dst.h > kMaxScaledPixels) continue;
        const ScaledKey key{src.x, src.y, src.w, src.h, dst.w, dst.h, mod.r << 16 | mod.g << 8 | mod.b};
        if (auto kept = images_.find(quad.image.get()); kept != images_.end() && kept->second.image.lock() == quad.image) {
            auto copy = kept->second.scaled.find(key);
            if (copy != kept->second.scaled.end() && copy->second.texture) continue;
        }
        const std::weak_ptr<const Image> picture = quad.image;
        const Ahead::Key at{quad.image.get(), key};
        auto [job, added] = ahead_->jobs.try_emplace(at);
        if (!added && !job->second.image.expired() && SamePicture(job->second.image, picture)) continue;  // asked already
        if (added) {
            if (ahead_->bytes + CopyBytes(key) > kMaxAheadBytes) {
                ahead_->jobs.erase(job);
                continue;
            }
            ahead_->bytes += CopyBytes(key);
        }
        job->second = {picture, {}, false};  // a job left by a picture gone from this address is this one's now
        work.push_back([ahead = ahead_, picture, at] {
            const std::shared_ptr<const Image> image = picture.lock();
            std::vector<std::uint32_t> pixels;
            if (image) {
                const int rgb = at.second[6];
                const Rgba8 tint{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
                pixels = ResampleArgb(*image, at.second[0], at.second[1], at.second[2], at.second[3], at.second[4], at.second[5], tint);
            }
            std::lock_guard<std::mutex> handIn(ahead->mutex);
            auto job = ahead->jobs.find(at);
            if (job == ahead->jobs.end() || !SamePicture(job->second.image, picture)) return;  // not ours any more
            if (!image) {  // gone before its turn: nothing can draw it any more
                ahead->bytes -= CopyBytes(at.second);
                ahead->jobs.erase(job);
            } else {
                job->second.pixels = std::move(pixels);
                job->second.made = true;
            }
            ahead->Counted();
        });
    }
    ahead_->Counted();
    return work;
}

void SdlRenderer::DrawQuad(const QuadCmd& quad) {
    if (quad.tint.a <= 0) return;
    ImageTexture* entry = nullptr;
    if (quad.image) {
        entry = TextureFor(quad.image);
        // A picture that cannot be uploaded is left out, rather than drawn as a plain rectangle of
        // the tint.
        if (!entry) return;
    }
    Textured(entry ? entry->texture : nullptr, quad.corners, quad.uv, quad.tint, quad.image ? quad.image->width : 0,
             quad.image ? quad.image->height : 0, entry);
}

void SdlRenderer::Upright(SDL_Texture* texture, const Vec2 c[4], const Vec2 uv[4], Color tint, int texW, int texH,
                          ImageTexture* entry) {
    SDL_Rect dst = UprightDestination(c);
    if (dst.w <= 0 || dst.h <= 0) return;
    bool opaqueTint = tint.a >= 1.f;
    bool coversTarget = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= targetW_ && dst.y + dst.h >= targetH_ &&
                        !SDL_RenderIsClipEnabled(renderer_);
    Flush();
    if (!texture) {
        if (nothingToDraw_) return;
        if (!(opaqueTint && coversTarget)) ClearIfPending();
        clearPending_ = false;
        if (!opaqueTint && BlendFillOnTarget(dst, tint)) return;
        if (FillWithWhitePixel(dst, tint, opaqueTint)) return;
        SDL_SetRenderDrawBlendMode(renderer_, opaqueTint ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a));
        SDL_RenderFillRect(renderer_, &dst);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect src{};
    int flip = SDL_FLIP_NONE;
    if (!UprightSource(c, uv, texW, texH, dst, src, flip)) return;
    Coverage coverage = entry ? CoverageOf(*entry, src) : Coverage::Mixed;
    if (coverage == Coverage::Clear) return;
    bool copy = coverage == Coverage::Opaque && opaqueTint;
    Rgba8 mod = TintBytes(tint);
    bool provisional = false;
    if (software_ && entry && (dst.w != src.w || dst.h != src.h || Tinted(mod))) {
        // Asked for even when nothing is drawn, so that the kept copies follow the frame's calls exactly as
        // a whole frame's would.
        if (SDL_Texture* scaled = ScaledTexture(*entry, src, dst.w, dst.h, mod, provisional)) {
            texture = scaled;
            src = {0, 0, dst.w, dst.h};
            mod.r = mod.g = mod.b = 255;  // the copy carries the tint
        }
    }
    if (nothingToDraw_) return;
    if (provisional) unsettled_.push_back({static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w), static_cast<float>(dst.h)});
    if (!(copy && coversTarget)) ClearIfPending();
    clearPending_ = false;
    // SDL's software scaler samples a clipped picture from its clipped part, a little differently from the
    // whole: a resized picture that an area cuts (where the game's own clip does not) is reported, and the
    // frame drawn again with the picture inside its areas.
    if (software_ && area_ && (dst.w != src.w || dst.h != src.h)) {
        SDL_Rect shown = dst;
        const SDL_Rect whole{0, 0, targetW_, targetH_};
        if ((!gameClip_ || SDL_IntersectRect(&shown, &*gameClip_, &shown)) && SDL_IntersectRect(&shown, &whole, &shown)) {
            SDL_Rect inside{};
            SDL_IntersectRect(&shown, &*area_, &inside);
            if (inside.x != shown.x || inside.y != shown.y || inside.w != shown.w || inside.h != shown.h)
                cut_.push_back({static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w), static_cast<float>(shown.h)});
        }
    }
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// True means that nothing remains to be done, even when no pixel was touched; false sends the
// caller to SDL's own fill.
bool SdlRenderer::BlendFillOnTarget(SDL_Rect dst, Color tint) {
    if (!target_ || !software_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_Rect bounds{0, 0, target_->w, target_->h};
    // Writing to the surface directly bypasses SDL's clip, so the clip is applied here by hand.
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &bounds);
    if (!SDL_IntersectRect(&dst, &bounds, &dst)) return true;  // nothing of it is on the surface
    // Whatever SDL still holds must land first.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) return false;
    // Each byte becomes (byte * (256 - a) + colour * a) / 256, which never leaves 16 bits, so the loop runs
    // on 16-bit lanes. The surface's bytes are blue, green, red, alpha; its alpha meets an opaque colour.
    const std::uint16_t a = Byte(tint.a), keep = static_cast<std::uint16_t>(256 - a);
    const std::uint16_t add[4] = {static_cast<std::uint16_t>(Byte(tint.b) * a), static_cast<std::uint16_t>(Byte(tint.g) * a),
                                  static_cast<std::uint16_t>(Byte(tint.r) * a), static_cast<std::uint16_t>(255 * a)};
    Uint8* const pixels = static_cast<Uint8*>(target_->pixels);
    const std::ptrdiff_t pitch = target_->pitch;
    const int width = dst.w;
    for (int y = dst.y; y < dst.y + dst.h; ++y) BlendRow(pixels + y * pitch + dst.x * 4, width, keep, add);
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    return true;
}

bool SdlRenderer::FillWithWhitePixel(const SDL_Rect& dst, Color tint, bool opaque) {
    if (software_) return false;
    if (!whitePixel_ && !whitePixelTried_) {
        whitePixelTried_ = true;
        whitePixel_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xffffffff;
        if (!whitePixel_ || SDL_UpdateTexture(whitePixel_, nullptr, &white, 4) != 0) {
            Log::Warning(std::string("renderer: fills are drawn as SDL's own fills: ") + SDL_GetError());
            if (whitePixel_) SDL_DestroyTexture(whitePixel_);
            whitePixel_ = nullptr;
        }
    }
    if (!whitePixel_) return false;
    SDL_SetTextureColorMod(whitePixel_, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(whitePixel_, Byte(tint.a));
    SDL_SetTextureBlendMode(whitePixel_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return SDL_RenderCopy(renderer_, whitePixel_, nullptr, &dst) == 0;
}

void SdlRenderer::Textured(SDL_Texture* texture, const Vec2 c[4], const Vec2 uv[4], Color tint, int texW, int texH,
                           ImageTexture* entry) {
    if (IsUpright(c, uv)) {
        Upright(texture, c, uv, tint, texW, texH, entry);
        return;
    }
    if (nothingToDraw_) return;
    ClearIfPending();
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    SDL_Color color{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({{c[i].x, c[i].y}, color, {uv[i].x, uv[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlRenderer::Flush() {
    if (vertices_.empty()) return;
    if (batchTexture_) {
        // Upright may have left a tint or alpha on this texture; here the colour comes from the
        // vertices and would be multiplied by it.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
        SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

// Leaves the run's list node, its index entry and runBytes_ to the caller.
void SdlRenderer::DropRun(RunTexture& run) {
    for (RunPart& part : run.parts) SDL_DestroyTexture(part.texture);
    run.parts.clear();
}

// The glyphs' colour: white, tinted when drawn, except in software, where tinting takes SDL's slowest path.
SDL_Color SdlRenderer::GlyphColour(const TextCmd& text) const {
    if (!software_) return {255, 255, 255, 255};
    return {Byte(text.color.r), Byte(text.color.g), Byte(text.color.b), 255};
}

SdlRenderer::RunTexture SdlRenderer::BuildRun(const std::string& key, const TextCmd& text, int rasterPx) {
    RunTexture run;
    run.key = key;
    std::u32string codepoints = Utf8::Decode(text.utf8);
    std::vector<FacePiece> pieces;
    fonts_->Split(codepoints, pieces);
    float x = 0;
    for (const FacePiece& piece : pieces) {
        std::string pieceText = fonts_->PieceText(codepoints, piece);
        if (pieceText.empty()) continue;
        float width = fonts_->PieceWidth(pieceText, piece.face, text.sizePx, text.style);
        TTF_Font* font = fonts_->Font(piece.face, text.style, rasterPx);
        SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, pieceText.c_str(), GlyphColour(text)) : nullptr;
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            run.parts.push_back({texture, x, surface->w, surface->h, static_cast<float>(TTF_FontAscent(font))});
            run.bytes += static_cast<std::size_t>(surface->w) * surface->h * 4;
        }
        if (surface) SDL_FreeSurface(surface);
        x += width;
    }
    return run;
}

const SdlRenderer::RunTexture& SdlRenderer::RunFor(const TextCmd& text) {
    int rasterPx = FontChain::RasterPx(text.sizePx * text.scale);
    SDL_Color glyphs = GlyphColour(text);
    // The key holds whatever changes the pixels or the layout. On a GPU the glyph colour is white
    // for all texts, so differently coloured copies of a text share one run. The text comes last,
    // so a '|' inside it cannot be confused with a separator.
    std::string key = std::to_string(static_cast<int>(text.style)) + '|' + std::to_string(text.sizePx) + '|' +
                      std::to_string(rasterPx) + '|' + std::to_string(glyphs.r << 16 | glyphs.g << 8 | glyphs.b) + '|' +
                      text.utf8;
    auto found = runIndex_.find(key);
    if (found != runIndex_.end()) {
        // Moving a list node keeps its iterator valid, so runIndex_ needs no update.
        runs_.splice(runs_.begin(), runs_, found->second);
        return runs_.front();
    }
    runs_.push_front(BuildRun(key, text, rasterPx));
    runIndex_[key] = runs_.begin();
    runBytes_ += runs_.front().bytes;
    // The run just added sits at the front and is kept even if it exceeds the budget alone. The
    // returned reference holds until a later call drops that run.
    while (runs_.size() > 1 && (runs_.size() > kMaxRuns || runBytes_ > kMaxRunBytes)) {
        RunTexture& old = runs_.back();
        runBytes_ -= old.bytes;
        runIndex_.erase(old.key);
        DropRun(old);
        runs_.pop_back();
    }
    return runs_.front();
}

template <class F>
void SdlRenderer::ForEachRunPart(const TextCmd& text, const RunTexture& run, F&& visit) const {
    int rasterPx = FontChain::RasterPx(text.sizePx * text.scale);
    float toScreen = text.sizePx * text.scale / rasterPx;  // raster pixels to screen pixels
    float a = text.rotationDeg * 3.14159265358979f / 180.f, cs = std::cos(a), sn = std::sin(a);
    // Counter-clockwise as seen on a screen whose y points down.
    auto place = [&](float x, float y) { return Vec2{text.origin.x + x * cs + y * sn, text.origin.y - x * sn + y * cs}; };
    for (const RunPart& part : run.parts) {
        // At its own size: the measured width is within a pixel of it, and resampling would blur the glyphs.
        float left = part.x * text.scale, right = left + part.textureW * toScreen;
        float top = -part.ascent * toScreen, bottom = top + part.textureH * toScreen;
        Vec2 corners[4] = {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
        visit(part, corners);
    }
}

bool SdlRenderer::TextBounds(const TextCmd& text, Rect& out) {
    out = {};
    if (text.color.a <= 0 || text.utf8.empty() || text.sizePx <= 0 || text.scale <= 0) return true;  // draws nothing
    if (!std::isfinite(text.origin.x) || !std::isfinite(text.origin.y) || !std::isfinite(text.scale)) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ForEachRunPart(text, RunFor(text), [&](const RunPart&, const Vec2 (&corners)[4]) {
        for (const Vec2& p : corners) {
            if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
            any = true;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    });
    if (any) out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void SdlRenderer::DrawText(const TextCmd& text) {
    if (text.color.a <= 0 || text.utf8.empty() || text.sizePx <= 0 || text.scale <= 0 || nothingToDraw_) return;
    static const Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color tint = software_ ? Color::White().WithAlpha(text.color.a) : text.color;
    ForEachRunPart(text, RunFor(text), [&](const RunPart& part, const Vec2 (&corners)[4]) {
        Textured(part.texture, corners, kUv, tint, part.textureW, part.textureH, nullptr);
    });
}

void SdlRenderer::SetClip(const Rect* screenRect) {
    Flush();
    if (!screenRect) {
        gameClip_.reset();
    } else {
        int x0 = static_cast<int>(std::floor(screenRect->x)), y0 = static_cast<int>(std::floor(screenRect->y));
        int x1 = static_cast<int>(std::ceil(screenRect->xMax())), y1 = static_cast<int>(std::ceil(screenRect->yMax()));
        gameClip_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    ApplyClip();
}

void SdlRenderer::SkipFrame() { ++frame_; }

void SdlRenderer::SweepImages(Sweep sweep) {
    if (sweep == Sweep::Aged) DropAheadOfGonePictures();
    // Copies made ahead have their own bound, set when they were asked for, and are kept while their
    // picture lives: a popup opened again a minute later finds them still.
    bool dropAllScaled = sweep == Sweep::OverMemory && scaledBytes_ > kMaxScaledBytes;
    droppedCopies_ = droppedCopies_ || dropAllScaled;
    for (auto it = images_.begin(); it != images_.end();) {
        ImageTexture& entry = it->second;
        if (entry.image.expired()) {
            DropImage(entry);
            it = images_.erase(it);
            continue;
        }
        for (auto s = entry.scaled.begin(); s != entry.scaled.end();) {
            const bool aged = sweep == Sweep::Aged && s->second.lastFrame < frame_ - kScaledKeptFrames;
            if (!s->second.foreseen && (dropAllScaled || aged)) {
                DropCopy(s->first, s->second);
                s = entry.scaled.erase(s);
            } else {
                ++s;
            }
        }
        ++it;
    }
}

void SdlRenderer::EndFrame() {
    if (!area_ || (area_->w > 0 && area_->h > 0)) ClearIfPending();
    Flush();
    area_.reset();
    SDL_RenderFlush(renderer_);
    SweepImages(Sweep::OverMemory);
}

// Offscreen the surface is read directly; otherwise the current render target is, which is the
// frame texture where there is one, even after Present. Call it after EndFrame, when the batch has
// been drawn. With an empty size it returns false and leaves out as it was.
bool SdlRenderer::ReadFrame(Image& out) {
    int w = 0, h = 0;
    if (target_) {
        w = target_->w;
        h = target_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return false;
    }
    if (w <= 0 || h <= 0) return false;
    out = Image(w, h);
    if (target_) {
        SDL_LockSurface(target_);
        // The surface's rows may be padded, so its own pitch is passed, while the rows of out are
        // exactly w * 4 bytes.
        int rc = SDL_ConvertPixels(w, h, target_->format->format, target_->pixels, target_->pitch, SDL_PIXELFORMAT_RGBA32,
                                   out.pixels.data(), w * 4);
        SDL_UnlockSurface(target_);
        return rc == 0;
    }
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) == 0;
}

}  // namespace eng::sdl
