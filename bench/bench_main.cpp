#include <benchmark/benchmark.h>

#include "ControlPanel/FieldText.h"

static void BM_ReadField(benchmark::State& st) {
    for (auto _ : st) {
        benchmark::DoNotOptimize(readField("-30"));
        benchmark::DoNotOptimize(readField("1.5"));
        benchmark::DoNotOptimize(readField("16"));
    }
}
BENCHMARK(BM_ReadField);

BENCHMARK_MAIN();
