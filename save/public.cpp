#include "save/public.h"

#include "economy/currency.h"
#include "platform/random.h"
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {
std::unique_ptr<Public>& Slot() {
    static std::unique_ptr<Public> instance;
    return instance;
}
}  // namespace

Public& Public::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Public());
    return *slot;
}

void Public::Reset() {
    // In place: references taken before stay good and see the fresh state.
    Public& state = Instance();
    state.~Public();
    new (&state) Public();
    hasShowAgreement = false;
    isATTUser = false;
    showScoreMark = 0;
    loadingPolicyAgree = true;
    loadingPolicyShow = 0;
}

float Public::GetRandom(float min, float max, int decimals) { return GetRandomAt(eng::Random::Value(), min, max, decimals); }

float Public::GetRandomAt(float r, float min, float max, int decimals) {
    // Past nine decimals a float has no digits left to step through.
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 9));
    // Count in whole steps. A float bound such as 0.64f is a hair off 64 steps; the tolerance keeps it on
    // its step instead of dropping to the one below.
    auto tolerance = [](double steps) { return 1e-6 * std::max(1.0, std::abs(steps)); };
    const double lowSteps = scale * min, highSteps = scale * max;
    const double low = std::ceil(lowSteps - tolerance(lowSteps));
    const double high = std::floor(highSteps + tolerance(highSteps));
    if (high < low) return min;
    // floor(low + r * count) reaches high + 1 when r is exactly 1: that draw belongs to the top step.
    const double step = std::min(std::floor(low + static_cast<double>(r) * (high - low + 1)), high);
    return static_cast<float>(step / scale);
}

float Public::countryMoneyConvert() const { return ConvertTokens(Language, MoreIntMoney.TokenMoney()); }

std::string Public::SubFloatToString(float number, int startX, int length) {
    std::string text = FormatGeneral(number);
    const std::size_t start = static_cast<std::size_t>(std::max(startX, 0));
    if (start >= text.size()) return "";
    text = text.substr(start, static_cast<std::size_t>(std::max(length, 0)));
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

float Public::tokenTextWidth(const eng::Text* text) {
    if (!text) return 0;
    // Labels are laid out in canvas units, one unit a pixel of the reference canvas.
    return text->preferredWidth() * text->gameObject()->localScale().x;
}
