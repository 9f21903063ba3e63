#pragma once
// Frames the board camera for the screen's shape at every game set-up and whenever the screen changes size:
// the taller the screen (height / width), the more world it shows, so the board keeps the screen's width.
#include "platform/math.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

// A world area the view must show clear of the interface bands along the top and bottom screen edges (the
// HUD), whatever the screen's shape. Without an area (top <= bottom) nothing is kept clear.
struct ViewClearance {
    float top = 0, bottom = 0;  // world y of the area's top and bottom edges
    float halfWidth = 0;        // world units either side of the camera
    float margin = 0;           // world units kept free around the area
    float topBand = 0, bottomBand = 0;  // canvas units the interface covers at the top and bottom edges
    bool Empty() const { return top <= bottom; }
};

class CameraSize : public eng::ComponentOf<CameraSize> {
public:
    eng::Ref<eng::Camera> cameraObj;
    float sizeCamera = 1.f;  // world half-height per unit of aspect, before the board's extra
    float aspect = 0;        // height / width to the hundredth, at the last framing
    eng::Vec3 originPosition{};
    float sizeCameraInBoard10x10 = 0;

    ViewClearance clearance;
    eng::Ref<eng::Canvas> hudCanvas;  // the canvas the bands are measured on (none: one pixel a unit)

    // Screen height / width to the nearest hundredth (an exact half goes to the even hundredth).
    static float RoundedAspect(int widthPx, int heightPx);
    // The half-height the screen's shape asks for, before the board's extra.
    static float SizeForAspect(float aspect, float sizeCamera);
    // The smallest half-height that shows the clearance's area clear of its bands on a screen of this size,
    // for a camera at cameraY; 0 without an area.
    static float ClearanceSize(const ViewClearance& clearance, float cameraY, int widthPx, int heightPx, float canvasScale);

    void Start() override;
    void Update() override;
    // The game set-up: back to the recorded position, the board's extra, framed.
    void SetupPlayGame();
    void Frame();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(cameraObj);
        map.Remap(hudCanvas);
    }

private:
    eng::Camera* TargetCamera() const;
    int framedWidth_ = 0, framedHeight_ = 0;
};
