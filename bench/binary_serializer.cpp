// The binary serializer on a container-sized map of 1,000 records shaped like
// saved properties (a polymorphic value handle and a version), written to
// Base64 text and read back; and the capture that the worker-thread form
// runs on the main thread, which should stay a fraction of the whole write.
//
// Its peer is nlohmann-json's CBOR on the same records, in the same run: the
// map turned into a JSON value (with a type name for each value, as the
// serializer writes one), encoded to CBOR and to Base64 text; and read back
// from the text into a map of new records. Both print serializer/CBOR as
// "ratio": about 0.4 for the write and 0.25 for the read, where they should
// stay (printed in the labels). Each side's last result is checked after the
// timing: a write must read back to the same records, a read must give them.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "core/reflection/TypeRegistry.h"
#include "data/serialization/BinaryObjectSerializer.h"
#include "data/serialization/BinarySerializer.h"
#include "data/serialization/FormerlyKnownAsSupportingTypeNameConverter.h"
#include "engine/crypto/Base64.h"

#include "bench/PeerRatio.h"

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

// The same records: keys, value types, values and versions.
bool SameRecords(const Container& a, const Container& b) {
  if (a.size() != b.size()) return false;
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
    if (x->first != y->first || !x->second || !y->second || x->second->version != y->second->version) return false;
    const IValue* p = x->second->property.get();
    const IValue* q = y->second->property.get();
    if (const auto* n = dynamic_cast<const IntValue*>(p)) {
      const auto* m = dynamic_cast<const IntValue*>(q);
      if (!m || m->storedValue != n->storedValue) return false;
    } else if (const auto* t = dynamic_cast<const TextValue*>(p)) {
      const auto* u = dynamic_cast<const TextValue*>(q);
      if (!u || u->storedValue != t->storedValue) return false;
    } else {
      return false;
    }
  }
  return true;
}

// --- the peer ---------------------------------------------------------------

std::string CborWrite(const Container& records) {
  nlohmann::json map = nlohmann::json::object();
  for (const auto& [key, entry] : records) {
    nlohmann::json value;
    if (const auto* number = dynamic_cast<const IntValue*>(entry->property.get())) {
      value = {{"type", "Bench.IntValue"}, {"storedValue", number->storedValue}};
    } else if (const auto* text = dynamic_cast<const TextValue*>(entry->property.get())) {
      value = {{"type", "Bench.TextValue"}, {"storedValue", text->storedValue}};
    }
    map[key] = {{"property", std::move(value)}, {"version", entry->version}};
  }
  const std::vector<uint8_t> bytes = nlohmann::json::to_cbor(map);
  return Engine::Base64::Encode(Engine::ByteView(bytes));
}

Container CborRead(const std::string& text) {
  const auto bytes = Engine::Base64::Decode(text);
  const nlohmann::json map = nlohmann::json::from_cbor(*bytes);
  Container records;
  for (const auto& [key, stored] : map.items()) {
    auto entry = std::make_shared<Entry>();
    const nlohmann::json& value = stored.at("property");
    if (value.at("type") == "Bench.IntValue") {
      auto number = std::make_shared<IntValue>();
      number->storedValue = value.at("storedValue").get<int32_t>();
      entry->property = number;
    } else {
      auto words = std::make_shared<TextValue>();
      words->storedValue = value.at("storedValue").get<std::string>();
      entry->property = words;
    }
    entry->version = stored.at("version").get<uint32_t>();
    records.emplace(key, std::move(entry));
  }
  return records;
}

void BM_SerializeToStringAgainstCbor(benchmark::State& state) {
  const Container& records = Records();
  std::string ours, peer;
  Bench::RunAgainstPeer(
      state, "serializer", "cbor", [&] { ours = BinarySerializer::SerializeToString(records); },
      [&] { peer = CborWrite(records); });
  const auto readBack = BinarySerializer::Deserialize<Container>(ours);
  if (!readBack || !SameRecords(*readBack, records))
    state.SkipWithError("the serializer's text does not read back to the records");
  else if (!SameRecords(CborRead(peer), records))
    state.SkipWithError("the peer's text does not read back to the records");
  state.SetLabel("goal: ratio <= 0.4");
}
BENCHMARK(BM_SerializeToStringAgainstCbor)->Unit(benchmark::kMicrosecond);

void BM_DeserializeFromStringAgainstCbor(benchmark::State& state) {
  const std::string text = BinarySerializer::SerializeToString(Records());
  const std::string cbor = CborWrite(Records());
  std::shared_ptr<Container> ours;
  Container peer;
  Bench::RunAgainstPeer(
      state, "serializer", "cbor", [&] { ours = BinarySerializer::Deserialize<Container>(text); },
      [&] { peer = CborRead(cbor); });
  if (!ours || !SameRecords(*ours, Records()))
    state.SkipWithError("the serializer read other records");
  else if (!SameRecords(peer, Records()))
    state.SkipWithError("the peer read other records");
  state.SetLabel("goal: ratio <= 0.25");
}
BENCHMARK(BM_DeserializeFromStringAgainstCbor)->Unit(benchmark::kMicrosecond);

void BM_CaptureOnly(benchmark::State& state) {
  const Container& records = Records();
  BinaryObjectSerializer serializer(std::make_shared<Orvandel::Serialization::FormerlyKnownAsSupportingTypeNameConverter>());
  for (auto _ : state) benchmark::DoNotOptimize(serializer.Capture(TypeRegistry::Of<Container>(), &records));
}
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
