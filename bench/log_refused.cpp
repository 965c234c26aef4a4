// The cost of a log entry that no output takes: it should be a filter check
// only (goal: under 20 ns), whether refused by severity or by a category's
// minimum priority, and whatever its arguments would cost to turn into text
// (the cloud cache's line for a 100 KB value stands for it by a digest).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "core/logging/LoggingTypes.h"
#include "core/reflection/TypeRegistry.h"
#include "data/datapoints/CachedDataPointDataProvider.h"

namespace Orvandel::Bench {
// A caller with a dotted category of its own ("Orvandel.Bench.Caller.Log").
struct Caller {
  static void Log() { Orvandel::Log::Info("below the category's priority"); }
};
}  // namespace Orvandel::Bench

namespace {

using namespace Orvandel;

// Counts what it is given: every benchmark below expects nothing.
int64_t written = 0;
class NullOutput : public FilteredLogger::ILoggerOutput {
 public:
  void Log(std::string_view, uint32_t, Severity, const Engine::Object*) override { ++written; }
  void Log(std::string_view, uint32_t, Severity) override { ++written; }
};

class BenchConfig : public FilteredLogger::ILoggerOutputConfig {
 public:
  BenchConfig(Severity filter, std::vector<FilteredLogger::CategoryConfig> categories)
      : filter_(filter), categories_(std::move(categories)) {}
  const std::vector<FilteredLogger::CategoryConfig>* Categories() const override { return &categories_; }
  Severity TypeFilter() const override { return filter_; }
  const TypeInfo* OutputProviderType() const override { return &TypeRegistry::Of<NullOutput>(); }
  bool DisableBuiltInOutput() const override { return true; }

 private:
  Severity filter_;
  std::vector<FilteredLogger::CategoryConfig> categories_;
};

std::shared_ptr<BenchConfig> Install(Severity filter, std::vector<FilteredLogger::CategoryConfig> categories) {
  FilteredLogger::RegisterLoggingTypes();
  TypeRegistry::Register<NullOutput>("Bench.NullOutput").Implements<FilteredLogger::ILoggerOutput>();
  auto config = std::make_shared<BenchConfig>(filter, std::move(categories));
  Log::AddConfig(config);
  Log::SetAutogenerateCategories(true);
  return config;
}

void RefusedBySeverity_Message(benchmark::State& state) {
  auto config = Install(Severity::Error, {});
  for (auto _ : state) Log::Info("a message nobody reads");
  Log::RemoveConfig(config);
  state.counters["written"] = static_cast<double>(written);
  state.SetLabel("goal: < 20 ns");
}
BENCHMARK(RefusedBySeverity_Message);

void RefusedBySeverity_Builder(benchmark::State& state) {
  auto config = Install(Severity::Error, {});
  int value = 42;
  for (auto _ : state) {
    Log::Info([&] { return "value " + std::to_string(value); });
    benchmark::DoNotOptimize(value);
  }
  Log::RemoveConfig(config);
  state.counters["written"] = static_cast<double>(written);
  state.SetLabel("goal: < 20 ns");
}
BENCHMARK(RefusedBySeverity_Builder);

void RefusedBySeverity_Format(benchmark::State& state) {
  auto config = Install(Severity::Error, {});
  int value = 42;
  std::string name = "name";
  for (auto _ : state) Log::InfoFormat("{0} is {1}", name, value);
  Log::RemoveConfig(config);
  state.counters["written"] = static_cast<double>(written);
  state.SetLabel("goal: < 20 ns");
}
BENCHMARK(RefusedBySeverity_Format);

// The cache's own line as it writes a 100 KB value (no engine runs, so no
// store is written): only the refused line is left to cost anything.
void RefusedBySeverity_CachedValueDigest(benchmark::State& state) {
  auto config = Install(Severity::Error, {});
  DataPoints::CachedDataPointDataProvider provider;
  const std::string key = "Cloud_profile_counter";
  const std::string value(100 * 1024, 'x');
  for (auto _ : state) provider.SetCacheString(key, value);
  Log::RemoveConfig(config);
  state.counters["written"] = static_cast<double>(written);
  state.SetLabel("goal: < 20 ns");
}
BENCHMARK(RefusedBySeverity_CachedValueDigest);

// Refused by the caller's category: the category path is derived once per
// call site and then reused.
void RefusedByCategoryPriority(benchmark::State& state) {
  auto config = Install(EverySeverity, {{"Orvandel", EverySeverity, 5}});
  for (auto _ : state) Bench::Caller::Log();
  Log::RemoveConfig(config);
  state.counters["written"] = static_cast<double>(written);
  state.SetLabel("goal: < 20 ns");
}
BENCHMARK(RefusedByCategoryPriority);

}  // namespace
