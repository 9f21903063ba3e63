#pragma once
// Benchmarks that time each call on its own report the median, the 99th percentile (the hitch a player could
// feel) and the worst call as counters, not only Google Benchmark's mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class CallTimes {
public:
    explicit CallTimes(benchmark::State& state) : state_(state) {}
    ~CallTimes() { Report(); }
    CallTimes(const CallTimes&) = delete;
    CallTimes& operator=(const CallTimes&) = delete;

    // Runs call() once and keeps its time, which is also the iteration's time for benchmarks on manual time.
    template <typename Call>
    decltype(auto) Time(Call&& call) {
        const auto start = std::chrono::steady_clock::now();
        struct Stop {
            CallTimes& times;
            std::chrono::steady_clock::time_point start;
            ~Stop() { times.Add(std::chrono::steady_clock::now() - start); }
        } stop{*this, start};
        return call();
    }

private:
    void Add(std::chrono::steady_clock::duration d) {
        const double seconds = std::chrono::duration<double>(d).count();
        micros_.push_back(seconds * 1e6);
        state_.SetIterationTime(seconds);
    }
    void Report() {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        auto at = [&](double q) {
            return micros_[std::min(micros_.size() - 1, static_cast<std::size_t>(q * static_cast<double>(micros_.size())))];
        };
        state_.counters["median_us"] = at(0.5);
        state_.counters["p99_us"] = at(0.99);
        state_.counters["max_us"] = micros_.back();
    }

    benchmark::State& state_;
    std::vector<double> micros_;
};
