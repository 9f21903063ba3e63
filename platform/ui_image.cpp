/*
 * Sizes an image's rectangle to its sprite's dimensions, whatever its anchors are.
 */
#include "platform/ui.h"

namespace eng {

void UIImage::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = GetComponent<RectTransform>()) rt->SetSize({float(sprite->width()), float(sprite->height())});
}

}  // namespace eng
