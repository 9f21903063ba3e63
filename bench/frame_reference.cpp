// The least work a frame of the phone's screen can be: one memset of a 1080x2340 frame of 32-bit pixels.
// tools/bench.sh sets the game's time to draw a changed frame beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
void BM_MemsetFrameReference(benchmark::State& state) {
    std::vector<std::uint32_t> frame(std::size_t{1080} * 2340);
    int value = 0;
    for (auto _ : state) {
        std::memset(frame.data(), ++value & 0xff, frame.size() * sizeof frame[0]);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetFrameReference)->Unit(benchmark::kMicrosecond);
}  // namespace
