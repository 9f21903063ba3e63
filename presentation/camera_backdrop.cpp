#include "presentation/camera_backdrop.h"

namespace {
constexpr float kOverscan = 1.01f;
}  // namespace

void CameraBackdrop::LateUpdate() {
    const eng::Camera* camera = eng::Camera::Main();
    auto* picture = GetComponent<eng::SpriteRenderer>();
    if (!camera || !picture) return;
    const eng::Vec3 at = camera->gameObject()->position();
    const eng::Vec3 own = gameObject()->position();
    gameObject()->SetPosition({at.x, at.y, own.z});
    // A hair larger than the view, so that rounding to pixels never leaves an edge uncovered.
    const float height = 2 * camera->orthographicSize * kOverscan;
    picture->useSize = true;
    picture->size = {height * camera->aspect(), height};
}
