// The installed renderer, the font measuring of the run and screenshots.
#include "platform/draw.h"
#include "platform/log.h"

namespace eng {
namespace {
std::unique_ptr<Renderer2D>& InstalledRenderer() {
    static std::unique_ptr<Renderer2D> renderer;
    return renderer;
}
FontProvider*& AwaitedFonts() {
    static FontProvider* fonts = nullptr;
    return fonts;
}
}  // namespace

namespace Draw {
void InstallRenderer(std::unique_ptr<Renderer2D> renderer) {
    InstalledRenderer() = std::move(renderer);
    AwaitedFonts() = nullptr;
}
Renderer2D* Renderer() { return InstalledRenderer().get(); }
void AwaitRenderer(FontProvider* fonts) { AwaitedFonts() = fonts; }
bool Draws() { return Renderer() || AwaitedFonts(); }
FontProvider& Fonts() {
    if (Renderer2D* r = Renderer()) return r->Fonts();
    if (FontProvider* awaited = AwaitedFonts()) return *awaited;
    static std::unique_ptr<FontProvider> fixed = MakeFixedFontProvider();
    return *fixed;
}
bool SaveScreenshot(const std::string& path) {
    Image frame;
    Renderer2D* r = Renderer();
    if (!r || !r->ReadFrame(frame) || frame.Empty()) {
        Log::Error("screenshot: no frame to save to " + path);
        return false;
    }
    // Checked again at the moment of writing: the path may have changed since the run began.
    if (const std::string problem = PictureTargetProblem(path); !problem.empty()) {
        Log::Error("screenshot: cannot write " + path + ": " + problem);
        return false;
    }
    // Every front end writes its pictures with the game's own encoder, so a headless build needs no image
    // library and a window's screenshot loads none.
    if (!WritePng(frame, path)) {
        Log::Error("screenshot: could not write " + path);
        return false;
    }
    Log::Info("screenshot: wrote " + path);
    return true;
}
}  // namespace Draw

}  // namespace eng
