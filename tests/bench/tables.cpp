#include <benchmark/benchmark.h>

#include "model/tables/GameTables.h"

namespace {

/// Parses and indexes all packaged tables. Run it from the repository's root; the goal is 50 MB/s.
void ParseTables(benchmark::State& state) {
  const pomble::TableTexts texts = pomble::ReadTableFolder("assets/tables");
  std::int64_t bytes = 0;
  for (const auto& [type, text] : texts) bytes += std::ssize(text);
  for (auto _ : state) benchmark::DoNotOptimize(pomble::GameTables::FromTexts(texts));
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(ParseTables);

}  // namespace
