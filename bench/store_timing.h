#pragma once
// What the store benchmarks share: a store on a fresh file of this machine's disk, and a loop that times each
// call on its own so the median and the 99th percentile (the frame hitch a player could feel) are reported,
// not only the mean.
#include "platform/prefs.h"

#include "call_timing.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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
    CallTimes times(state);
    int i = 0;
    for (auto _ : state) {
        if (!times.Time([&] { return write(store.Get(), i++); })) state.SkipWithError("write failed");
    }
}
