// What the interface costs each frame on a busy screen: laying out and bringing every element up to date,
// routing a tap through overlapping canvases, and laying out a label whose text changes (a score counter).
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace eng;

namespace {
// Two canvases of 20 rows of 10 buttons with labels, the rows in vertical groups.
void BuildScreen() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, so each build starts from an empty scene instead of adding to the last one.
    Scene::Current().Clear();
    Screen::Set(1080, 2340, {0, 0, 1080, 2340});
    // 2 canvases of 20 × 10 cells make 400 buttons; both are built alike, so a point on a cell of
    // one also lies on a cell of the other.
    for (int c = 0; c < 2; ++c) {
        GameObject* canvas = CreateObject("Canvas" + std::to_string(c));
        canvas->AddComponent<Canvas>()->sortingOrder = c;
        auto* list = CreateObject("List", canvas)->AddComponent<RectTransform>();
        list->Stretch();
        list->gameObject()->AddComponent<VerticalLayoutGroup>()->childControlHeight = true;
        for (int r = 0; r < 20; ++r) {
            auto* row = CreateObject("Row", list->gameObject())->AddComponent<RectTransform>();
            row->gameObject()->AddComponent<HorizontalLayoutGroup>()->childControlWidth = true;
            for (int i = 0; i < 10; ++i) {
                auto* cell = CreateObject("Cell", row->gameObject())->AddComponent<RectTransform>();
                cell->gameObject()->AddComponent<UIImage>();
                cell->gameObject()->AddComponent<Button>();
                auto* label = CreateObject("Label", cell->gameObject())->AddComponent<RectTransform>();
                label->Stretch();
                auto* text = label->gameObject()->AddComponent<Text>();
                // The label stretches over its whole cell; it is left out of the tap test so that
                // the tap meets the button's own image.
                text->raycastTarget = false;
                text->SetText("<b>" + std::to_string(r * 10 + i) + "</b> gold");
            }
        }
    }
}
}  // namespace

static void BM_ApplyLayouts(benchmark::State& state) {
    BuildScreen();
    // Nothing changes between rounds, so past the first one this times going over a screen already
    // laid out.
    for (auto _ : state) UI::ApplyLayouts();
    Scene::Current().Clear();
}
BENCHMARK(BM_ApplyLayouts)->Unit(benchmark::kMicrosecond);

static void BM_DispatchTap(benchmark::State& state) {
    BuildScreen();
    // Laid out once outside the timed loop, so that the taps meet elements that have their places.
    UI::ApplyLayouts();
    for (auto _ : state) {
        Input::BeginFrame();
        // Press and release fall in one frame at the middle of the 1080 × 2340 screen: one
        // complete tap per round.
        Input::PointerDown({540, 1170});
        Input::PointerUp({540, 1170});
        UI::DispatchPointer();
    }
    Input::Reset();
    Scene::Current().Clear();
}
BENCHMARK(BM_DispatchTap)->Unit(benchmark::kMicrosecond);

static void BM_RelayoutChangingLabel(benchmark::State& state) {
    Scene::Current().Clear();
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* rt = CreateObject("Score", canvas)->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 120};
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->bestFit = true;
    int score = 0;
    for (auto _ : state) {
        // The number grows every round (1, 2, 3), so no round repeats the text before it.
        text->SetText("<color=#FFD040>Score</color> " + std::to_string(++score));
        benchmark::DoNotOptimize(text->Runs().data());
    }
    Scene::Current().Clear();
}
BENCHMARK(BM_RelayoutChangingLabel)->Unit(benchmark::kMicrosecond);
