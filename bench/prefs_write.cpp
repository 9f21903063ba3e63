// The cost of one durable preference write, as the game pays it after every move: a saved game of about
// 3 KB of JSON and a single counter.
#include "store_timing.h"

namespace {

std::string SavedGameText(int variant) {
    std::string text = R"({"dataGameModes":[)";
    while (text.size() < 3000) {
        text += R"({"dataGameMode":3,"currentScore":)" + std::to_string(variant) +
                R"(,"bestScore":412,"blocksModeIndex":[45,46,47,12,13,14,88,89],"List_ChoosePieces":[12,-1,3,-1]},)";
    }
    text.back() = ']';
    return text + "}";
}

void BM_SetString3KB(benchmark::State& state) {
    const std::string texts[2] = {SavedGameText(1), SavedGameText(2)};
    state.SetLabel(std::to_string(texts[0].size()) + " bytes");
    TimeEachCall(state, [&](eng::PrefStore& s, int i) { return s.SetString("DataInGame", texts[i % 2]); });
}

void BM_SetInt(benchmark::State& state) {
    TimeEachCall(state, [](eng::PrefStore& s, int i) { return s.SetInt("Gold", i); });
}

BENCHMARK(BM_SetString3KB)->UseRealTime()->Iterations(20000);
BENCHMARK(BM_SetInt)->UseRealTime()->Iterations(20000);

}  // namespace
