// What the synthesised art and sounds cost to make: the game draws the whole art catalogue before its first
// frame (start-up has 300 ms in all, so the catalogue should stay well under half of it) and makes each
// sound once.
#include "presentation/art/art.h"
#include "presentation/art/sounds.h"

#include <benchmark/benchmark.h>

static void BM_DrawWholeArtCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : art::ArtNames()) benchmark::DoNotOptimize(art::MakeArt(name));
    }
}
BENCHMARK(BM_DrawWholeArtCatalogue)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

static void BM_MakeSound(benchmark::State& state) {
    const std::string& id = art::SoundNames()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(id);
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSound(id));
}
BENCHMARK(BM_MakeSound)->DenseRange(0, static_cast<int>(art::SoundNames().size()) - 1)->Unit(benchmark::kMillisecond);
