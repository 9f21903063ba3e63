// What saving the game costs after a placement, on the largest saved game play can make: refreshing the
// wrapped copies, writing the JSON, and the durable write to the store.
#include "full_board.h"
#include "save/saved_json.h"
#include "store_timing.h"

namespace {

void BM_SaveFullBoard(benchmark::State& state) {
    DataInGame game = FullBoardGame();
    DataMode& mode = *game.FindDataMode(DataGameMode::TIME_10X10);
    state.SetLabel(std::to_string(ToJson(game).size()) + " bytes");
    TimeEachCall(state, [&](eng::PrefStore& store, int i) {
        mode.currentScore = i;  // every save after a placement carries a new score
        game.SaveDataMode(mode);
        return store.SetString("DataInGame", ToJson(game));
    });
}
BENCHMARK(BM_SaveFullBoard)->UseRealTime()->Iterations(20000);

void BM_WriteFullBoardJson(benchmark::State& state) {
    DataInGame game = FullBoardGame();
    DataMode& mode = *game.FindDataMode(DataGameMode::TIME_10X10);
    for (auto _ : state) {
        game.SaveDataMode(mode);
        benchmark::DoNotOptimize(ToJson(game));
    }
}
BENCHMARK(BM_WriteFullBoardJson);

}  // namespace
