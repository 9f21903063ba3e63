// What a screen's text method costs when it opens: the row lookup, and the shaping of its right-to-left
// texts, which runs on every opening.
#include "i18n/arabic_shaper.h"
#include "i18n/texts.h"

#include <benchmark/benchmark.h>

static void BM_LookupLeftToRightRow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TurntableTexts().Lookup("Sweden"));
}
BENCHMARK(BM_LookupLeftToRightRow);

static void BM_LookupShapedRow(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TurntableTexts().Lookup("Kuwait"));
}
BENCHMARK(BM_LookupShapedRow);

static void BM_ShapeThreeLines(benchmark::State& state) {
    const std::string text = "بعد الموافقة على سياسة الخصوصية\nوشروط الاستخدام ، هل يمكننا تزويدك\nبخدمات الألعاب 2024";
    for (auto _ : state) benchmark::DoNotOptimize(ShapeArabic(text));
}
BENCHMARK(BM_ShapeThreeLines);
