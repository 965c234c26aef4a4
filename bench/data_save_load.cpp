// The data service on containers of 1,000 and 10,000 properties: a
// whole-container save (binary and JSON formats), loading one container back
// in a new data service, and one changed property of a container that saves
// on every change, from the set to the committed store write.
//
// Every container starts only when asked, so a load reads exactly the
// container it names; "properties_loaded" counts the new service's records
// of that container afterwards; taking the new service down again is not
// timed. Goals, printed in the labels: 10,000
// properties load in a new service in under 12 ms (binary) and 15 ms (JSON);
// 10,000 properties cost at most 12 times 1,000, saving and loading, in both
// formats, which BM_TenTimesTheProperties prints from the two sizes run side
// by side.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/DataCoreWorld.h"
#include "bench/PeerRatio.h"
#include "core/Core.h"
#include "data/DataService.h"
#include "engine/device/PreferenceStore.h"

namespace {

using Orvandel::Core;
using Orvandel::Data::DataService;

constexpr int kSizes[] = {1000, 10000};

std::string Container(const std::string& key, const std::string& id, int mode, const std::string& formatter,
                      int format) {
  return R"({"key":")" + key + R"(","uniqueDataIdentifier":")" + id + R"(","savingMode":)" + std::to_string(mode) +
         R"(,"initializeAutomatically":false,"serializeOnThread":false,"dataContainerDefinitionHistory":[{"providerTypeName":"Orvandel.Data.PreferencesDataProvider","formatterTypeName":"Orvandel.Data.)" +
         formatter + R"(","serializationFormat":)" + std::to_string(format) + "}]}";
}

// "Json10k": the container of that format and size.
std::string ContainerKey(bool json, int size) {
  return std::string(json ? "Json" : "Binary") + std::to_string(size / 1000) + "k";
}

// Keys of one length at every size, so that both sizes copy the same kind
// of string per property.
std::string PropertyKey(const std::string& container, int i) {
  const std::string digits = std::to_string(i);
  return container + ".property" + std::string(5 - digits.size(), '0') + digits;
}

// One engine and one started core for the whole program, over a store file
// in a folder of its own, with every container filled and saved once.
struct World {
  Bench::DataCoreWorld core{{.name = "data", .containers = Containers(), .dataSettings = "", .preferencesOnDisk = true}};
  Engine::TestHost* host = &core.Host();

  static std::string Containers() {
    std::string containers;
    int id = 0;
    for (bool json : {false, true})
      for (int size : kSizes)
        containers += Container(ContainerKey(json, size), std::to_string(id++), 2,
                                "StringContainerToDictionaryProviderFormatter", json ? 1 : 0) +
                      ",";
    return containers + Container("Eager", std::to_string(id), 1, "DictionaryContainerFormatter", 1);
  }

  World() {
    for (bool json : {false, true})
      for (int size : kSizes) {
        const std::string container = ContainerKey(json, size);
        Service().InitializeDataContainer(container);
        for (int i = 0; i < size; ++i) {
          const std::string key = PropertyKey(container, i);
          if (i % 2 == 0) {
            Service().GetProperty<int32_t>(key, 0, container)->SetValue(i * 7);
          } else {
            Service().GetProperty<std::string>(key, std::string(), container)->SetValue("value " + std::to_string(i));
          }
        }
        Service().SaveImmediately(container);
      }
    Service().InitializeDataContainer("Eager");
    for (int i = 0; i < 100; ++i) Service().GetProperty<int64_t>("Eager.p" + std::to_string(i), 0, "Eager");
  }
  static DataService& Service() { return *dynamic_cast<DataService*>(Core::Data()); }
};

World& TheWorld() {
  static World world;
  return world;
}

// Arguments: 0 binary or 1 JSON, then the number of properties.
std::string ContainerOf(const benchmark::State& state) {
  return ContainerKey(state.range(0) == 1, static_cast<int>(state.range(1)));
}

void Label(benchmark::State& state, const std::string& goal = {}) {
  state.SetLabel(std::string(state.range(0) == 1 ? "Json" : "Binary") + ", " + std::to_string(state.range(1)) +
                 " properties" + (goal.empty() ? "" : ", goal: " + goal));
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int format : {0, 1})
    for (int size : kSizes) b->Args({format, size});
}

// Saves the whole container after changing one of its properties.
class ContainerSave {
 public:
  explicit ContainerSave(const std::string& container)
      : container_(container),
        changing_(World::Service().GetProperty<int32_t>(PropertyKey(container, 0), 0, container)) {}
  bool operator()() {
    changing_->SetValue(++value_);
    bool saved = false;
    World::Service().SaveImmediately(container_, [&](const std::string&, bool ok) { saved = ok; });
    return saved;
  }

 private:
  std::string container_;
  std::shared_ptr<Orvandel::SmartProperty<int32_t>> changing_;
  int32_t value_ = 0;
};

// Loads the container in a new service and checks one value; the service
// is handed back still running.
std::shared_ptr<DataService> LoadInANewService(const std::string& container, int size, bool& ok) {
  auto fresh = std::make_shared<DataService>();
  fresh->Initialize();
  bool started = false;
  fresh->InitializeDataContainer(container, [&](bool done) { started = done; });
  const int last = size - 2;  // an even index holds a number
  auto property = fresh->GetProperty<int32_t>(PropertyKey(container, last), 0, container);
  ok = started && property && property->Value() == last * 7;
  return fresh;
}

void BM_SaveContainer(benchmark::State& state) {
  TheWorld();
  ContainerSave save(ContainerOf(state));
  for (auto _ : state)
    if (!save()) state.SkipWithError("save failed");
  Label(state);
}
BENCHMARK(BM_SaveContainer)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_LoadContainerInANewService(benchmark::State& state) {
  TheWorld();
  const std::string container = ContainerOf(state);
  const int size = static_cast<int>(state.range(1));
  World::Service().SaveImmediately(container);
  bool ok = true;
  for (auto _ : state) {
    auto loaded = LoadInANewService(container, size, ok);
    if (!ok) state.SkipWithError("load failed");
    // Taking the service down again is not part of the load.
    state.PauseTiming();
    loaded->Deinitialize();
    loaded.reset();
    state.ResumeTiming();
  }
  // Counted on one more load outside the timing: the per-container lists
  // are made for the first save, not by a load.
  auto counted = LoadInANewService(container, size, ok);
  state.counters["properties_loaded"] =
      static_cast<double>(counted->PropertyTable()->RecordsOfContainer(container).size());
  counted->Deinitialize();
  Label(state, state.range(1) < 10000 ? "" : state.range(0) == 1 ? "< 15 ms" : "< 12 ms");
}
BENCHMARK(BM_LoadContainerInANewService)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The growth itself: each iteration runs the 10,000-property work and the
// 1,000-property work of one format side by side, so that "ratio" (10k
// over 1k) is taken in one window of this shared machine's load rather
// than from two runs minutes apart. Arguments: 0 save or 1 load, then the
// format.
void BM_TenTimesTheProperties(benchmark::State& state) {
  TheWorld();
  const bool json = state.range(1) == 1;
  const std::string small = ContainerKey(json, kSizes[0]);
  const std::string large = ContainerKey(json, kSizes[1]);
  if (state.range(0) == 0) {
    ContainerSave saveSmall(small), saveLarge(large);
    Bench::RunAgainstPeer(
        state, "10k", "1k",
        [&] {
          if (!saveLarge()) state.SkipWithError("save failed");
        },
        [&] {
          if (!saveSmall()) state.SkipWithError("save failed");
        });
  } else {
    World::Service().SaveImmediately(small);
    World::Service().SaveImmediately(large);
    const auto load = [&](const std::string& container, int size) {
      bool ok = false;
      LoadInANewService(container, size, ok)->Deinitialize();
      if (!ok) state.SkipWithError("load failed");
    };
    Bench::RunAgainstPeer(
        state, "10k", "1k", [&] { load(large, kSizes[1]); }, [&] { load(small, kSizes[0]); });
  }
  state.SetLabel(std::string(state.range(0) == 0 ? "save, " : "load, ") + (json ? "Json" : "Binary") +
                 ", goal: ratio <= 12");
}
BENCHMARK(BM_TenTimesTheProperties)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_ChangedPropertyOfAnEagerContainerUntilCommitted(benchmark::State& state) {
  World& world = TheWorld();
  auto property = world.Service().GetProperty<int64_t>("Eager.p50", 0, "Eager");
  int64_t value = 0;
  for (auto _ : state) property->SetValue(++value);
  if (world.host->GetRuntime().Preferences().Dirty()) state.SkipWithError("the change was not committed");
}
BENCHMARK(BM_ChangedPropertyOfAnEagerContainerUntilCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace
