#include "presentation/camera_size.h"

#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kBoard10x10Extra = 2.f;
// Bands that leave less than this share of the screen between them cannot be framed around.
constexpr float kSmallestFreeShare = 0.1f;
}  // namespace

float CameraSize::RoundedAspect(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return 1.f;
    const float raw = static_cast<float>(heightPx) / static_cast<float>(widthPx);
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(raw) * 100.0) / 100.0);
}

float CameraSize::SizeForAspect(float aspect, float sizeCamera) {
    if (aspect <= 1.1f) return (sizeCamera + aspect + 2.5f) * aspect;
    if (aspect <= 1.5f) return (sizeCamera + aspect - 0.3f) * aspect;
    return sizeCamera * aspect;
}

float CameraSize::ClearanceSize(const ViewClearance& c, float cameraY, int widthPx, int heightPx, float canvasScale) {
    if (c.Empty() || widthPx <= 0 || heightPx <= 0) return 0;
    // Each band's share of the screen's height; the view's half-height S must leave the area's top below
    // the top band: cameraY + S - 2 S topShare >= top + margin, and likewise at the bottom.
    const float topShare = c.topBand * canvasScale / static_cast<float>(heightPx);
    const float bottomShare = c.bottomBand * canvasScale / static_cast<float>(heightPx);
    const float topFree = 1 - 2 * topShare, bottomFree = 1 - 2 * bottomShare;
    float size = (c.halfWidth + c.margin) * static_cast<float>(heightPx) / static_cast<float>(widthPx);
    if (topFree >= kSmallestFreeShare) size = std::max(size, (c.top + c.margin - cameraY) / topFree);
    if (bottomFree >= kSmallestFreeShare) size = std::max(size, (cameraY - c.bottom + c.margin) / bottomFree);
    return size;
}

eng::Camera* CameraSize::TargetCamera() const {
    if (eng::Camera* camera = cameraObj.get()) return camera;
    return GetComponent<eng::Camera>();
}

void CameraSize::Start() {
    eng::Camera* camera = TargetCamera();
    if (!camera) {
        eng::Log::Warning("CameraSize: no camera to frame");
        return;
    }
    originPosition = camera->gameObject()->position();
    if (GameManager* game = GameManager::Instance()) game->SetupPlayGame.Add([self = eng::Ref<CameraSize>(this)] {
        if (CameraSize* size = self.get()) size->SetupPlayGame();
    });
    // Framed at once too, so that nothing drawn before the first game is framed for another screen.
    SetupPlayGame();
}

void CameraSize::Update() {
    if (eng::Screen::width() != framedWidth_ || eng::Screen::height() != framedHeight_) Frame();
}

void CameraSize::SetupPlayGame() {
    GameManager* game = GameManager::Instance();
    sizeCameraInBoard10x10 = game && game->boardType == BoardType::Classic_10x10 ? kBoard10x10Extra : 0.f;
    if (eng::Camera* camera = TargetCamera()) camera->gameObject()->SetPosition(originPosition);
    Frame();
}

void CameraSize::Frame() {
    eng::Camera* camera = TargetCamera();
    if (!camera) return;
    framedWidth_ = eng::Screen::width();
    framedHeight_ = eng::Screen::height();
    // The game is framed for its portrait column; a window taller than the column shows more world above
    // and below it, where only the backdrop lies.
    const eng::Rect area = eng::Screen::gameArea();
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    aspect = RoundedAspect(w, h);
    float size = SizeForAspect(aspect, sizeCamera) + sizeCameraInBoard10x10;
    const eng::Canvas* canvas = hudCanvas.get();
    const float canvasScale = canvas ? canvas->scaleFactor() : 1.f;
    // The HUD keeps clear of a notch or rounded corners: its top row comes down and its bottom row comes up
    // by the screen's unsafe length, and the board keeps clear of the HUD.
    ViewClearance c = clearance;
    const eng::Rect safe = eng::Screen::safeArea();
    const float unsafePx = static_cast<float>(std::max(w, h)) - std::trunc(std::max(safe.width, safe.height));
    if (unsafePx > 0 && canvasScale > 0) {
        c.topBand += unsafePx / canvasScale;
        c.bottomBand += unsafePx / canvasScale;
    }
    size = std::max(size, ClearanceSize(c, camera->gameObject()->position().y, w, h, canvasScale));
    camera->orthographicSize = h > 0 ? size * static_cast<float>(framedHeight_) / static_cast<float>(h) : size;
}
