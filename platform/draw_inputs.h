#pragma once
// What the scene drawer reads, found once per change of the scene's structure and read again every frame:
// when none of it changed since the frame the screen shows, drawing would record the very same calls, so
// the frame is neither recorded nor drawn. Transforms are not read one by one: every move of an object
// counts in GameObject::TransformMoves, and the interface's rectangles are read as the layout reads them.
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/ui_layout_inputs.h"

#include <vector>

namespace eng::detail {

class DrawInputs {
public:
    // Walks what the drawer walks: the active world's sprites and bursts, and the active interface.
    void Find(Scene& scene, const std::vector<Canvas*>& canvases);
    // Everything the drawer reads now. True when something moves on its own from frame to frame (a burst's
    // particles), which no value read here shows.
    enum class Animated { No, Yes };
    Animated Read(InputBits& into) const;

private:
    struct Drawn {
        const Graphic* graphic;
        const UIImage* image;
        const Text* text;
        const Button* button;  // the one on the same object, which tints the graphic
    };
    void FindInterface(const GameObject* g);
    LayoutInputs rects_;
    std::vector<const Canvas*> canvases_;
    std::vector<const SpriteRenderer*> sprites_;
    std::vector<const ParticleBurst*> bursts_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<Drawn> drawn_;
};

}  // namespace eng::detail
