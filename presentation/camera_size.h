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

// The tray under the board, which the framing may show larger than laid out: on a window whose pixels are
// few (a desktop window on a 1080p display) its smallest squares would be too small to read and to aim
// with. It grows about its origin, down and out, and the view takes the room it needs. Its numbers are
// world units at the laid-out scale, measured from its origin.
struct GrowingTray {
    eng::Ref<eng::GameObject> object;
    float laidOutScale = 0;     // its local scale as laid out
    float smallestSquare = 0;   // the smallest distance between two squares of a piece in it
    float left = 0, right = 0;  // how far its frames reach either side of its origin
    float below = 0;            // how far its frames reach below its origin
    float largestGrowth = 1;    // beyond this it would crowd the board and the buttons
    bool Usable() const { return object && laidOutScale > 0 && smallestSquare > 0 && largestGrowth >= 1; }
};

class CameraSize : public eng::ComponentOf<CameraSize> {
public:
    eng::Ref<eng::Camera> cameraObj;
    float sizeCamera = 1.f;  // world half-height per unit of aspect, before the board's extra
    float aspect = 0;        // height / width to the hundredth, at the last framing
    eng::Vec3 originPosition{};
    float sizeCameraInBoard10x10 = 0;

    ViewClearance clearance;
    GrowingTray tray;
    eng::Ref<eng::Canvas> hudCanvas;  // the canvas the bands are measured on (none: one pixel a unit)

    // Screen height / width to the nearest hundredth (an exact half goes to the even hundredth).
    static float RoundedAspect(int widthPx, int heightPx);
    // The half-height the screen's shape asks for, before the board's extra.
    static float SizeForAspect(float aspect, float sizeCamera);
    // The smallest half-height that shows the clearance's area clear of its bands on a screen of this size,
    // for a camera at cameraY; 0 without an area.
    static float ClearanceSize(const ViewClearance& clearance, float cameraY, int widthPx, int heightPx, float canvasScale);
    // The fewest pixels the tray's smallest square may take on screen before the tray grows; 0 (the
    // default, a phone's layout) keeps the tray as laid out. The desktop window sets it for the run.
    static void SetSmallestTraySquarePixels(float pixels);
    static float SmallestTraySquarePixels();
    // The tray's growth at the last framing (1: as laid out).
    float TrayGrowth() const { return trayGrowth_; }

    void Start() override;
    void Update() override;
    // The game set-up: back to the recorded position, the board's extra, framed.
    void SetupPlayGame();
    void Frame();

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(cameraObj);
        map.Remap(hudCanvas);
        map.Remap(tray.object);
    }

private:
    eng::Camera* TargetCamera() const;
    // The view's half-height over the game's area (w x h pixels) with the tray grown by `growth`.
    float AreaSize(const ViewClearance& bands, float growth, float cameraY, int w, int h, float canvasScale) const;
    // The least growth that shows the tray's smallest square at the floor's pixels, or, where the screen
    // cannot give that at any growth, the least one that shows it as large as the screen allows.
    float TrayGrowthFor(const ViewClearance& bands, float cameraY, int w, int h, float canvasScale) const;
    void GrowTray(float growth);
    int framedWidth_ = 0, framedHeight_ = 0;
    float trayGrowth_ = 1;
};
