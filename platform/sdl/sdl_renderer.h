#pragma once
// The desktop renderer: textured, tinted quads through SDL's renderer and text through the font chain.
#include "platform/draw.h"
#include "platform/sdl/sdl_fonts.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng::sdl {

class SdlRenderer final : public Renderer2D {
public:
    // Takes ownership of the renderer. With a target surface (offscreen), frames are read from it; in a
    // window, frames are drawn into a texture that Present shows, so the last one can always be read.
    // Fonts already found may be handed over (the front end looks for them while the window opens).
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::unique_ptr<FontChain> fonts = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawQuad(const QuadCmd& quad) override;
    void DrawText(const TextCmd& text) override;
    void SetClip(const Rect* screenRect) override;
    void EndFrame() override;
    bool ReadFrame(Image& out) override;
    FontProvider& Fonts() override { return *fonts_; }
    bool KeepsPixels() const override;
    void SetArea(const Rect* area) override;
    bool TextBounds(const TextCmd& text, Rect& out) override;
    void TakeUnsettled(std::vector<Rect>& into) override;
    void TakeCut(std::vector<Rect>& into) override;
    void SkipFrame() override;
    // In software: the resized copies of the quads' pictures not kept yet, each made by one item of work.
    WorkAhead PrepareAhead(const std::vector<QuadCmd>& quads) override;
    void Present();
    // The size of what is shown: the window's drawable pixels, or the offscreen surface.
    void OutputSize(int& w, int& h) const;

    std::size_t cachedImageCount() const { return images_.size(); }
    std::size_t cachedRunCount() const { return runs_.size(); }
    // Copies made ahead that no frame has drawn yet.
    std::size_t readyAheadCount() const { return ahead_->madeCount.load(); }

private:
    // The software renderer scales with nearest pixels on every draw and tints through its slowest path; a
    // part of a picture drawn at one size and colour again and again is resampled and tinted once instead,
    // which is both faster and smoother.
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int uses = 0;
        long long lastFrame = 0;
        bool foreseen = false;  // made ahead by a worker; counted with what copies made ahead may hold
    };
    // What a part of a picture holds: nothing to draw, pixels to copy, or pixels to blend.
    enum class Coverage { Clear, Opaque, Mixed };
    // A resized copy's source rectangle, drawn size and tint colour (0xRRGGBB).
    using ScaledKey = std::array<int, 7>;
    struct ImageTexture {
        std::weak_ptr<const Image> image;  // expired: the picture is gone and the texture is stale
        SDL_Texture* texture = nullptr;
        std::map<std::array<int, 4>, Coverage> parts;  // by source rectangle, found when first drawn
        std::map<ScaledKey, Scaled> scaled;
    };
    // Resized copies made ahead by workers, waiting for the first frame that draws them. The work handed out
    // shares it, so it may outlive the renderer; a worker holds the lock only to hand in a finished copy.
    struct Ahead {
        struct Job {
            std::weak_ptr<const Image> image;  // the picture it is made from
            std::vector<std::uint32_t> pixels;
            bool made = false;
        };
        using Key = std::pair<const Image*, ScaledKey>;
        std::mutex mutex;
        std::map<Key, Job> jobs;  // handed out and not yet drawn, made or not
        std::size_t bytes = 0;    // of the jobs, and of the copies taken from them and still kept
        // Read without the lock: most frames find no job at all.
        std::atomic<std::size_t> jobCount{0}, madeCount{0};
        void Counted() {  // with the lock held, after a change
            std::size_t made = 0;
            for (const auto& [key, job] : jobs) made += job.made;
            jobCount.store(jobs.size(), std::memory_order_release);
            madeCount.store(made, std::memory_order_release);
        }
    };
    // A laid-out run: one texture per face piece, placed along the baseline.
    struct RunPart {
        SDL_Texture* texture;
        float x;  // layout units from the run's start
        int textureW, textureH;
        float ascent;    // raster pixels from the texture's top to the baseline
    };
    struct RunTexture {
        std::string key;
        std::vector<RunPart> parts;
        std::size_t bytes = 0;
    };
    ImageTexture* TextureFor(const std::shared_ptr<const Image>& image);
    // provisional: drawn on the fly now, from a kept copy the next time.
    SDL_Texture* ScaledTexture(ImageTexture& entry, const SDL_Rect& source, int w, int h, Rgba8 tint, bool& provisional);
    // The copy made ahead for the key, as a texture; none when no worker has made it.
    SDL_Texture* TakeAhead(const ImageTexture& entry, const ScaledKey& key);
    // Whether a worker was asked for that copy and has not handed it in or had it drawn.
    bool MakingAhead(const ImageTexture& entry, const ScaledKey& key);
    void DropAheadOfGonePictures();
    Coverage CoverageOf(ImageTexture& entry, const SDL_Rect& source);
    void ClearIfPending();
    void DropImage(ImageTexture& entry);
    // Lets a resized copy's texture go, and its bytes from the bound it counts against.
    void DropCopy(const ScaledKey& key, Scaled& scaled);
    const RunTexture& RunFor(const TextCmd& text);
    SDL_Color GlyphColour(const TextCmd& text) const;
    RunTexture BuildRun(const std::string& key, const TextCmd& text, int rasterPx);
    void DropRun(RunTexture& run);
    // entry: the picture's cache entry, none for text.
    void Textured(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color tint, int texW, int texH,
                  ImageTexture* entry);
    void Upright(SDL_Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color tint, int texW, int texH,
                 ImageTexture* entry);
    void Flush();
    // A see-through colour over a rectangle of the offscreen surface, blended by our own loop: SDL's software
    // fill blends a pixel at a time through its generic path, which makes a popup's full-screen dimming cost
    // more than the rest of the frame. False when there is no surface to draw on (in a window).
    bool BlendFillOnTarget(SDL_Rect dst, Color tint);
    // A fill on a GPU renderer, drawn as one white pixel stretched and tinted: the pictures' own program
    // then draws it, so a first frame builds one program fewer (a tenth of its drawing under llvmpipe).
    // False in software, whose fills are its fastest path, or without the pixel.
    bool FillWithWhitePixel(const SDL_Rect& dst, Color tint, bool opaque);
    // Aged: copies not drawn for a while and pictures gone; OverMemory: every copy when they hold too much.
    enum class Sweep { Aged, OverMemory };
    void SweepImages(Sweep sweep);
    void TargetFrameTexture();
    // The game's clip within the area being drawn, as SDL's clip; false when the two do not meet.
    void ApplyClip();
    // Each of a run's pieces, placed on the screen.
    template <class F>
    void ForEachRunPart(const TextCmd& text, const RunTexture& run, F&& visit) const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SDL_Texture* frameTexture_ = nullptr;  // window mode: the frame being drawn, then shown
    SDL_Texture* whitePixel_ = nullptr;    // the fills' picture on a GPU renderer, made at the first fill
    bool whitePixelTried_ = false;         // once it could not be made, fills stay SDL's
    int frameW_ = 0, frameH_ = 0;
    bool software_ = false;
    long long frame_ = 0;      // frames drawn or skipped
    long long lastDrawn_ = 0;  // the last frame drawn
    // The frame's clear waits for the first draw: a first picture that covers the whole screen opaquely
    // makes it needless.
    bool clearPending_ = false;
    Color clear_;
    // A partial frame: the area being drawn (empty: calls only keep the caches as a whole frame would),
    // the game's own clip, and whether the two leave anything to draw.
    std::optional<SDL_Rect> area_;
    std::optional<SDL_Rect> gameClip_;
    bool nothingToDraw_ = false;
    std::vector<Rect> unsettled_;  // this frame's copies resized on the fly
    bool droppedCopies_ = false;   // every resized copy was let go at the end of the last frame
    std::vector<Rect> cut_;        // resized pictures this frame's areas cut through
    int targetW_ = 0, targetH_ = 0;
    std::size_t scaledBytes_ = 0;
    std::unique_ptr<FontChain> fonts_;
    std::unordered_map<const Image*, ImageTexture> images_;
    std::shared_ptr<Ahead> ahead_ = std::make_shared<Ahead>();
    std::list<RunTexture> runs_;  // most recently used first
    std::unordered_map<std::string, std::list<RunTexture>::iterator> runIndex_;
    std::size_t runBytes_ = 0;
    // Consecutive geometry with one texture goes out in one call.
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng::sdl
