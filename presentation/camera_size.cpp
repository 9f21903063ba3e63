#include "presentation/camera_size.h"

#include "core/game_manager.h"
#include "core/playing_manager.h"
#include "platform/log.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kBoard10x10Extra = 2.f;
// Bands that leave less than this share of the screen between them cannot be framed around.
constexpr float kSmallestFreeShare = 0.1f;
// Where even the largest growth cannot reach the floor, the growth stops once the square is this close to
// the largest it can be: past that the view is held by the screen's width, and more growth would only
// shrink the board around a tray that keeps its pixels.
constexpr float kNearlyLargest = 0.99f;
constexpr int kGrowthSteps = 24;
// A hair above the target, so that rounding never leaves the square a hair short of it.
constexpr float kReachedAbove = 1.0005f;
float smallestTraySquarePixels = 0;

// A board measures its block in the tray's frame (the size a dragged piece takes) once a game; a tray that
// changes scale afterwards, as a resized window's does, keeps that measure true.
void KeepBlockMeasures(float factor) {
    PlayingManager* playing = PlayingManager::Instance();
    if (!playing) return;
    for (BoardContainer* board : {playing->boardClassic10x10.get(), playing->boardClassic8x8.get(), playing->boardHexa.get()}) {
        if (!board || !board->blockPrefab || !board->placeBlockPoint) continue;
        eng::GameObject* measure = board->blockPrefab.get();
        if (measure->parent() != board->placeBlockPoint.get()) continue;  // not measured yet: it will be
        measure->SetLocalScale(measure->localScale().x * factor);
        board->blockScale *= factor;
    }
}
}  // namespace

void CameraSize::SetSmallestTraySquarePixels(float pixels) { smallestTraySquarePixels = std::max(0.f, pixels); }
float CameraSize::SmallestTraySquarePixels() { return smallestTraySquarePixels; }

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

float CameraSize::AreaSize(const ViewClearance& bands, float growth, float cameraY, int w, int h, float canvasScale) const {
    ViewClearance c = bands;
    const eng::GameObject* trayObject = tray.object.get();
    if (growth > 1 && trayObject && !c.Empty()) {
        const eng::Vec3 at = trayObject->position();
        const float cameraX = TargetCamera() ? TargetCamera()->gameObject()->position().x : 0.f;
        c.bottom = std::min(c.bottom, at.y - tray.below * growth);
        c.halfWidth = std::max({c.halfWidth, cameraX - (at.x - tray.left * growth), at.x + tray.right * growth - cameraX});
    }
    return std::max(SizeForAspect(aspect, sizeCamera) + sizeCameraInBoard10x10, ClearanceSize(c, cameraY, w, h, canvasScale));
}

float CameraSize::TrayGrowthFor(const ViewClearance& bands, float cameraY, int w, int h, float canvasScale) const {
    const float floor = smallestTraySquarePixels;
    if (floor <= 0 || !tray.Usable() || h <= 0) return 1;
    auto squarePixels = [&](float growth) {
        const float size = AreaSize(bands, growth, cameraY, w, h, canvasScale);
        return size > 0 ? tray.smallestSquare * growth * static_cast<float>(h) / (2 * size) : 0.f;
    };
    if (squarePixels(1) >= floor) return 1;
    // The square's pixels never fall as the tray grows (the view grows at most as fast), so the least
    // growth that reaches the target is found by halving.
    const float target = std::min(floor, squarePixels(tray.largestGrowth) * kNearlyLargest);
    float low = 1, high = tray.largestGrowth;
    for (int step = 0; step < kGrowthSteps; ++step) {
        const float middle = (low + high) / 2;
        (squarePixels(middle) >= target * kReachedAbove ? high : low) = middle;
    }
    return high;
}

void CameraSize::GrowTray(float growth) {
    trayGrowth_ = growth;
    eng::GameObject* trayObject = tray.object.get();
    if (!trayObject || tray.laidOutScale <= 0) return;
    const float scale = tray.laidOutScale * growth, was = trayObject->localScale().x;
    if (scale == was) return;
    trayObject->SetLocalScale(scale);
    if (was > 0) KeepBlockMeasures(was / scale);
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
    const float cameraY = camera->gameObject()->position().y;
    GrowTray(TrayGrowthFor(c, cameraY, w, h, canvasScale));
    const float size = AreaSize(c, trayGrowth_, cameraY, w, h, canvasScale);
    camera->orthographicSize = h > 0 ? size * static_cast<float>(framedHeight_) / static_cast<float>(h) : size;
}
