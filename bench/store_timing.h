#pragma once
// What the store benchmarks share: a store on a fresh file of this machine's disk, and a loop that times each
// call on its own so the median and the 99th percentile (the frame hitch a player could feel) are reported,
// not only the mean.
#include "platform/prefs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <unistd.h>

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

// `write(store, i)` is the timed call; it returns false when the write failed.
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
