#pragma once
// Picking up tray pieces is held off while a popup is open, a view that is not a popup shows (the lucky
// wheel, the rating view) or the wait overlay shows, and allowed again when the last of them goes away.
#include "platform/scene.h"

namespace PieceInput {
void Block();
// Allows piece input unless a popup is still open, a blocking view still shows or the wait overlay still shows.
void AllowWhenNothingOpen();
}  // namespace PieceInput

// Put on a view that is not a popup: while its object is active, tray pieces cannot be picked up.
class PieceInputBlocker : public eng::ComponentOf<PieceInputBlocker> {
public:
    static bool AnyOpen();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Uncount(); }
    // A copy is built closed: it is not counted among the open views.
    void OnCloned(const eng::CloneMap&) override { counted_ = false; }

private:
    bool Uncount();
    bool counted_ = false;
};
