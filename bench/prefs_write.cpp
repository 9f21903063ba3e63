// The cost of one durable preference write, as the game pays it after every move: a saved game of about
// 3 KB of JSON and a single counter. Each call is timed on its own so the median and the 99th percentile
// (the frame hitch a player could feel) are reported, not only the mean.
#include "platform/prefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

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

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "coral_bench_XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = eng::OpenSqlitePrefStore((dir_ / "prefs.db").string());
    }
    ~TempStore() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    eng::PrefStore& Get() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::PrefStore> store_;
};

template <typename Write>
void TimeEachCall(benchmark::State& state, Write write) {
    TempStore store;
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = write(store.Get(), i++);
        const auto end = std::chrono::steady_clock::now();
        if (!ok) state.SkipWithError("write failed");
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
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
