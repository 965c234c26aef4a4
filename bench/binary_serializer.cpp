// The binary serializer on a container-sized map of 1,000 records shaped like
// saved properties (a polymorphic value handle and a version), written to
// Base64 text and read back; and the capture that the worker-thread form
// runs on the main thread, which should stay a fraction of the whole write.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "data/serialization/BinaryObjectSerializer.h"
#include "data/serialization/BinarySerializer.h"
#include "data/serialization/FormerlyKnownAsSupportingTypeNameConverter.h"

namespace {

using Orvandel::TypeRegistry;
using Orvandel::Serialization::BinaryObjectSerializer;
using Orvandel::Serialization::BinarySerializer;

class IValue {
 public:
  virtual ~IValue() = default;
};
class IntValue : public IValue {
 public:
  int32_t storedValue = 0;
};
class TextValue : public IValue {
 public:
  std::string storedValue;
};
struct Entry {
  std::shared_ptr<IValue> property;
  uint32_t version = 0;
};
using Container = std::map<std::string, std::shared_ptr<Entry>>;

const Container& Records() {
  static const Container records = [] {
    TypeRegistry::Register<IValue>("Bench.IValue").Interface();
    TypeRegistry::Register<IntValue>("Bench.IntValue").Implements<IValue>().Field("storedValue", &IntValue::storedValue);
    TypeRegistry::Register<TextValue>("Bench.TextValue").Implements<IValue>().Field("storedValue", &TextValue::storedValue);
    TypeRegistry::Register<Entry>("Bench.Entry").Field("property", &Entry::property).Field("version", &Entry::version);
    Container made;
    for (int i = 0; i < 1000; ++i) {
      auto entry = std::make_shared<Entry>();
      if (i % 3 == 0) {
        auto text = std::make_shared<TextValue>();
        text->storedValue = "{\"Class\":" + std::to_string(i % 8) + ",\"Level\":" + std::to_string(i) + "}";
        entry->property = text;
      } else {
        auto number = std::make_shared<IntValue>();
        number->storedValue = i * 37;
        entry->property = number;
      }
      entry->version = static_cast<uint32_t>(i % 3);
      made["property_key_" + std::to_string(i)] = entry;
    }
    return made;
  }();
  return records;
}

void BM_SerializeToString(benchmark::State& state) {
  const Container& records = Records();
  for (auto _ : state) benchmark::DoNotOptimize(BinarySerializer::SerializeToString(records));
}
BENCHMARK(BM_SerializeToString)->Unit(benchmark::kMicrosecond);

void BM_DeserializeFromString(benchmark::State& state) {
  const std::string text = BinarySerializer::SerializeToString(Records());
  for (auto _ : state) benchmark::DoNotOptimize(BinarySerializer::Deserialize<Container>(text));
}
BENCHMARK(BM_DeserializeFromString)->Unit(benchmark::kMicrosecond);

void BM_CaptureOnly(benchmark::State& state) {
  const Container& records = Records();
  BinaryObjectSerializer serializer(std::make_shared<Orvandel::Serialization::FormerlyKnownAsSupportingTypeNameConverter>());
  for (auto _ : state) benchmark::DoNotOptimize(serializer.Capture(TypeRegistry::Of<Container>(), &records));
}
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
