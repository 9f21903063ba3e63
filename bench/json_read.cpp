// What reading the saved game costs at launch, on the largest saved game play can make: the JSON parse alone,
// and the whole read the game does (ParseDataInGame, then Load() of the wrapped copy).
#include "full_board.h"
#include "platform/json.h"
#include "save/saved_json.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParseJsonFullBoard(benchmark::State& state) {
    const std::string text = ToJson(FullBoardGame());
    state.SetLabel(std::to_string(text.size()) + " bytes");
    for (auto _ : state) benchmark::DoNotOptimize(eng::ParseJson(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJsonFullBoard);

void BM_ReadFullBoardSavedGame(benchmark::State& state) {
    const std::string text = ToJson(FullBoardGame());
    std::string error;
    for (auto _ : state) {
        DataInGame game;
        if (!ParseDataInGame(text, game, error) || !game.Load(&error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(game);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullBoardSavedGame);

}  // namespace
