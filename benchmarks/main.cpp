/*
 * Runs the registered benchmarks, after taking an optional model path from the command line.
 */
#include <exception>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmarks/model.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv, [] {
    fmt::print("brokkel-bench [--model FILE.vox] and the options of\n");
    benchmark::PrintDefaultHelp();
  });
  // Initialize has taken the library's own options out of argv, so just the program, --model and
  // its file are left.
  if (argc == 3 && std::string_view(argv[1]) == "--model") {
    Bench::ModelFile() = argv[2];
  } else if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }

  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    fmt::print(stderr, "brokkel-bench: {}\n", error.what());
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
