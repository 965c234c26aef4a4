// Mutated balance documents, as a broken release or a hostile server would
// publish them, through the remote parameter: each is applied whole or not at
// all, and the cache only ever holds a text that applies.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/calculator/DataHandler.h"
#include "balance/document/BalanceDocument.h"
#include "balance/document/TablesSnapshot.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/json/JsonReader.h"
#include "engine/random/RandomStream.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using GMCalculator::BalanceDocument;
using GMCalculator::DataHandler;
using GMCalculator::TablesSnapshot;

// A fixed count keeps the run the same on every machine; the time cap
// keeps a slow one from running on.
constexpr int kDocuments = 2000;
constexpr auto kTimeCap = std::chrono::seconds(45);
// The two longest sections are cut to a few rows (the rest read as 0), so a
// document reads in a quarter of the time and the run covers more of them.
constexpr size_t kRowsKept = 4;

class Mutator {
 public:
  explicit Mutator(int32_t seed) : random_(seed) {}

  uint32_t Below(uint32_t bound) { return random_.NextBelow(bound); }

  // One change somewhere in the tree: a value of another kind or size, or an
  // element or member gone or doubled.
  void MutateTree(Engine::JsonValue& root) {
    Engine::JsonValue* at = &root;
    for (uint32_t depth = 1 + Below(5); depth > 0; --depth) {
      Engine::JsonValue* next = Child(*at);
      if (!next) break;
      at = next;
    }
    switch (Below(4)) {
      case 0:
        *at = Replacement();
        return;
      case 1:
        if (at->IsArray() && !at->Empty()) {
          at->RemoveAt(Below(static_cast<uint32_t>(at->Size())));
          return;
        }
        if (at->IsObject() && !at->Empty()) {
          at->Remove(at->Members()[Below(static_cast<uint32_t>(at->Size()))].key);
          return;
        }
        *at = Replacement();
        return;
      case 2:
        if (at->IsArray() && !at->Empty()) {
          at->Append(*at->At(Below(static_cast<uint32_t>(at->Size()))));
          return;
        }
        *at = Replacement();
        return;
      default:
        if (at->IsArray()) {
          at->MutableItems()->resize(Below(static_cast<uint32_t>(at->Size()) + 1));
          return;
        }
        *at = Replacement();
        return;
    }
  }

  // Bytes changed, cut or doubled: most such texts do not parse.
  void MutateText(std::string& text) {
    if (text.empty()) return;
    const uint32_t size = static_cast<uint32_t>(text.size());
    const uint32_t at = Below(size);
    switch (Below(4)) {
      case 0: text[at] = static_cast<char>(Below(256)); return;
      case 1: text.erase(at, Below(64)); return;
      case 2: text.insert(at, text.substr(Below(size), Below(64))); return;
      default: text.resize(at); return;
    }
  }

 private:
  Engine::JsonValue* Child(Engine::JsonValue& value) {
    if ((!value.IsArray() && !value.IsObject()) || value.Empty()) return nullptr;
    const uint32_t index = Below(static_cast<uint32_t>(value.Size()));
    return value.IsArray() ? value.At(index) : &(*value.MutableMembers())[index].value;
  }

  Engine::JsonValue Replacement() {
    switch (Below(12)) {
      case 0: return nullptr;
      case 1: return true;
      case 2: return "seven";
      case 3: return "-3.5";
      case 4: return -1;
      case 5: return 0;
      case 6: return *Engine::JsonValue::FromNumberText("3.4e38");
      case 7: return *Engine::JsonValue::FromNumberText("1e300");
      case 8: return *Engine::JsonValue::FromNumberText("99999999999999999999");
      case 9: return Engine::JsonValue::MakeArray();
      case 10: return Engine::JsonValue::MakeObject();
      default: return static_cast<int64_t>(Below(1000000)) - 500000;
    }
  }

  Engine::RandomStream random_;
};

// Whether the document applies whole, leaving the tables as they are.
bool Applies(const std::string& text) {
  const Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read.ok || !read.value.IsObject()) return false;
  const TablesSnapshot live = TablesSnapshot::Take();
  const bool whole = BalanceDocument::Apply(read.value).ok;
  live.Restore();
  return whole;
}

TEST(BalanceDocumentFuzz, EveryMutatedRemoteDocumentAppliesWholeOrNotAtAllAndOnlyGoodOnesAreCached) {
  Engine::TestHost host;
  Testing::RemoteParametersFake plugins;
  // Thousands of refusals are expected: their lines are kept out of the output.
  Testing::LogCapture log;
  DataHandler* loader = DataHandler::Instance();
  const std::string key = DataHandler::jsonPluginManagerKey;
  Engine::JsonValue shipped =
      Engine::JsonReader::Parse(Engine::Resources::LoadText(DataHandler::jsonPath).value_or("")).value;
  ASSERT_TRUE(shipped.IsObject()) << "the built-in balance document is missing";
  for (const char* section : {"difficultyDistributionPerLevel", "skillsData"}) {
    Engine::JsonValue* rows = shipped.Find(section);
    ASSERT_TRUE(rows && rows->IsArray()) << section;
    if (rows->Size() > kRowsKept) rows->MutableItems()->resize(kRowsKept);
  }
  ASSERT_TRUE(Applies(shipped.ToJson()));
  const auto start = std::chrono::steady_clock::now();

  Mutator mutator(48);
  int applied = 0;
  int refused = 0;
  for (int i = 0; i < kDocuments && std::chrono::steady_clock::now() - start < kTimeCap; ++i) {
    Engine::JsonValue tree = shipped;
    for (uint32_t changes = 1 + mutator.Below(3); changes > 0; --changes) mutator.MutateTree(tree);
    // Mostly newer than the cache, so it would win; now and then older, so
    // the cached copy wins and the remote one is only tried.
    const int revision = mutator.Below(8) == 0 ? 1 : i + 2;
    if (tree.IsObject()) tree.Set("jsonRevision", revision);
    std::string text = tree.ToJson();
    if (mutator.Below(4) == 0) mutator.MutateText(text);
    plugins.remote[key] = text;

    const std::string cachedBefore = Engine::PlayerPrefs::GetString(key, "");
    const TablesSnapshot before = TablesSnapshot::Take();
    loader->TryToPrepareData();
    const TablesSnapshot after = TablesSnapshot::Take();
    const std::string cached = Engine::PlayerPrefs::GetString(key, "");

    SCOPED_TRACE("document " + std::to_string(i) + ": " + text.substr(0, 200));
    // Changed tables hold exactly what the loader's document gives over the
    // tables before: no half-written section, nothing left of a trial.
    ASSERT_TRUE(loader->jsonParsed);
    EXPECT_EQ(loader->jsonRevisionNumber, DataHandler::GetRevisionData(&*loader->jsonParsed));
    if (!(after == before)) {
      before.Restore();
      ASSERT_TRUE(BalanceDocument::Apply(*loader->jsonParsed).ok);
      EXPECT_TRUE(TablesSnapshot::Take() == after);
      after.Restore();
    }
    // The cache changes only to a text that applies: the one just applied,
    // or, when the cached copy won, one tried and put back.
    if (cached != cachedBefore && loader->AppliedCopy() != DataSetLoader::Copy::Remote) {
      ASSERT_TRUE(Applies(cached));
    }
    if (cached == text) {
      ++applied;
    } else {
      EXPECT_EQ(cached, cachedBefore);
      ++refused;
    }
    if (HasFailure()) break;
  }
  // Both ways were taken, or the mutations test nothing.
  EXPECT_GT(applied, 20);
  EXPECT_GT(refused, 20);
  RecordProperty("documents", applied + refused);
  log.Clear();
}

}  // namespace
}  // namespace Quenthal
