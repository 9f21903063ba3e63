#pragma once
// The one small drawing interface every front end implements, and the scene drawer that turns the frame
// (world sprites through the camera, then the interface canvases) into its calls.
#include "platform/image.h"
#include "platform/math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class FontStyle { Regular, Bold };

// A textured quad in screen pixels (origin top-left, y down). Corners go top-left, top-right,
// bottom-right, bottom-left; uv the same order in 0..1 of the image. No image draws a solid colour; a quad
// whose last two corners are equal is a triangle. The image is shared so that a backend can cache its
// upload and notice when the picture is gone (an image's pixels must not change once it has been drawn).
struct QuadCmd {
    std::shared_ptr<const Image> image;
    Vec2 corners[4];
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color tint = Color::White();
};

// One run of text in one style and colour, drawn with its baseline-left at `origin` (screen pixels). The run
// is laid out as the font provider measures it at sizePx, and shown magnified by scale: its glyphs are
// sizePx × scale screen pixels tall and its width is the measured width × scale.
struct TextCmd {
    std::string utf8;
    float sizePx = 16;
    FontStyle style = FontStyle::Regular;
    Color color = Color::White();
    Vec2 origin;
    float scale = 1.f;      // layout units to screen pixels (the canvas scale times tweened label scales)
    float rotationDeg = 0;  // about origin, counter-clockwise as seen (like the scene's transforms)
};

// Text measuring, shared by the layout of labels and by the drawer. The SDL backend measures with real
// fonts (a fallback chain per glyph); the headless one with fixed proportions, so tests are repeatable.
class FontProvider {
public:
    virtual ~FontProvider() = default;
    virtual float Ascent(float sizePx, FontStyle style) = 0;
    virtual float LineHeight(float sizePx, FontStyle style) = 0;
    // The advance of each code point of a run, in pixels, as it will be drawn.
    virtual void Advances(const std::u32string& text, float sizePx, FontStyle style, std::vector<float>& out) = 0;
    // True when some font of the chain has a glyph for the code point.
    virtual bool HasGlyph(char32_t codepoint) = 0;
};

class Renderer2D {
public:
    virtual ~Renderer2D() = default;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawQuad(const QuadCmd& quad) = 0;
    virtual void DrawText(const TextCmd& text) = 0;
    virtual void SetClip(const Rect* screenRect) = 0;  // none = no clipping
    virtual void EndFrame() = 0;
    // The last finished frame, for screenshots; false when the backend keeps no pixels.
    virtual bool ReadFrame(Image& out) = 0;
    virtual FontProvider& Fonts() = 0;

    // Partial frames: a backend whose pixels outlive a frame can redraw only the parts that changed. After
    // BeginFrame, SetArea limits every later draw and the frame's clear to one rectangle of whole pixels
    // until the next SetArea; none lifts the limit. Pixels outside every area keep the last frame's.
    // False when the next frame's pixels start undefined (no kept frame, or it was just made anew).
    virtual bool KeepsPixels() const { return false; }
    virtual void SetArea(const Rect* area) { (void)area; }
    // The screen pixels a run of text can touch; false when the backend cannot tell.
    virtual bool TextBounds(const TextCmd& text, Rect& out) {
        (void)text;
        (void)out;
        return false;
    }
    // Adds the rectangles of the last frame whose pixels the same calls would draw differently next time
    // (a resized copy drawn on the fly, which is kept from its second use on): the next frame draws them
    // again, so that what is kept always equals a whole redraw.
    virtual void TakeUnsettled(std::vector<Rect>& into) { (void)into; }
    // Adds the rectangles of pictures this frame's areas cut through which the backend cannot draw in part
    // exactly as it draws them whole (a picture resized by a scaler that resamples from the clipped part):
    // the frame's areas are drawn again, wide enough to hold them.
    virtual void TakeCut(std::vector<Rect>& into) { (void)into; }
    // A frame passed whose calls were those of the last frame drawn: nothing is drawn, but what the backend
    // keeps for the frame's pictures ages as if it had been.
    virtual void SkipFrame() {}
    // Quads that later frames are likely to draw (what is switched off now, where its layout puts it). A
    // backend that keeps a picture resized per drawn size may make those copies ahead: it returns the work,
    // each item safe to run on any thread while frames are drawn. A frame never waits for that work; one
    // that draws a copy not made yet does what it would have done without it.
    using WorkAhead = std::vector<std::function<void()>>;
    virtual WorkAhead PrepareAhead(const std::vector<QuadCmd>& quads) {
        (void)quads;
        return {};
    }
};

namespace Draw {
// The backend of the run; a headless run without screenshots installs none and draws nothing.
void InstallRenderer(std::unique_ptr<Renderer2D> renderer);
Renderer2D* Renderer();
// The font measuring of the run: the renderer's when one is installed, else the fixed-proportion one.
FontProvider& Fonts();
// A front end whose renderer is still being made says so with the fonts it will draw with (none: it no
// longer is): a scene built meanwhile lays its text out in them, and makes what only a drawing run needs, as
// it would with the renderer installed. Installing a renderer ends it.
void AwaitRenderer(FontProvider* fonts);
// Whether the run draws its frames: a renderer is installed or being made.
bool Draws();
// Draws the current scene: camera background, world sprites and particles, then canvases by order.
void DrawScene();
// Draws the current scene, whole, on the given renderer (a reference frame, a benchmark); the record of
// the shown frame is left alone.
void DrawSceneOn(Renderer2D& renderer);
// The quads of the frame the screen shows that draw a picture (none when no frame is shown).
std::vector<QuadCmd> QuadsOfShownFrame();
// The quads the interface's switched-off objects (closed popups and views) would draw if they were shown
// now as they are laid out: what a backend can prepare ahead of the frame that opens one.
std::vector<QuadCmd> QuadsOfSwitchedOff();
// Draws the scene only when it would differ from the frame last drawn this way; true when it drew (and the
// frame must be shown), false when the screen already holds exactly this frame.
bool DrawSceneIfChanged();
// A frame after which nothing the drawer reads has changed (no object moved, appeared or went, no colour,
// picture, text, size or setting changed, nothing animates by itself) is passed over without even being
// recorded; a check that passing over never misses a change records every frame.
enum class UnchangedFrames { PassedOver, Recorded };
void SetUnchangedFrames(UnchangedFrames frames);
// The frames of this scene DrawSceneIfChanged passed over that way.
long long FramesPassedOver();
// The screen pixels the last frame DrawSceneIfChanged drew covered (its areas, or the whole screen); 0
// when it drew nothing.
long long PixelsLastDrawn();
// The pictures and runs of text of the frame the screen shows, and the pixels they touch all told.
struct ShownDrawings {
    long long count = 0, pixels = 0;
};
ShownDrawings CountShownDrawings();
// The screen no longer holds the last frame (the window was exposed or resized): the next one is drawn.
void ForgetShownFrame();
// Writes the renderer's last finished frame to a PNG file; false (with a log line) when there is none.
bool SaveScreenshot(const std::string& path);
}  // namespace Draw

// Fixed proportions: advance 0.55 em, 1.0 em for the wide East Asian characters (CJK ideographs and
// punctuation, kana, Hangul, Yi, full-width forms), 0 for control characters; ascent 0.8 em, line height
// 1.2 em. Every code point but control characters, surrogates and values past U+10FFFF has a glyph.
std::unique_ptr<FontProvider> MakeFixedFontProvider();

}  // namespace eng
