#pragma once
// What the pointer and the keyboard are doing to the interface, shared by its components.
#include "platform/ui.h"

#include <functional>
#include <vector>

namespace eng::detail {

Button* PressedButton();  // the button the held pointer went down on, if any
InputField* FocusedField();

// Runs the listeners from a copy: a listener may add or remove listeners, or destroy the element.
template <class... Args>
void Fire(const std::vector<std::function<void(Args...)>>& listeners, const std::remove_cvref_t<Args>&... args) {
    auto calls = listeners;
    for (auto& call : calls)
        if (call) call(args...);
}

}  // namespace eng::detail
