#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/formatters/DictionaryProviderFormatter.h"
#include "data/formatters/StringContainerToDictionaryProviderFormatter.h"
#include "data/providers/PreferencesDataProvider.h"
#include "engine/device/PreferenceStore.h"
#include "engine/testing/TestHost.h"

namespace {

using Orvandel::Data::DataEntries;
using Orvandel::Data::DictionaryContainerFormatter;
using Orvandel::Data::StringContainerToDictionaryProviderFormatter;
constexpr size_t kMax = StringContainerToDictionaryProviderFormatter::MaxStringLength;

TEST(ChunkFormatter, CutsAtExactlyTheChunkLength) {
  struct Case {
    size_t length;
    std::vector<size_t> chunks;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{kMax - 1, {kMax - 1}}, Case{kMax, {kMax}},
                        Case{kMax + 1, {kMax, 1}}, Case{2 * kMax + 5, {kMax, kMax, 5}}}) {
    SCOPED_TRACE(c.length);
    StringContainerToDictionaryProviderFormatter formatter;
    std::string text(c.length, 'A');
    for (size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + (i / 7) % 26);
    formatter.PushData(text, "D");
    const DataEntries& stored = formatter.GetAllData();
    ASSERT_EQ(stored.size(), c.chunks.size());
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      const std::string* chunk = stored.Find("chunk_D_" + std::to_string(i));
      ASSERT_NE(chunk, nullptr);
      EXPECT_EQ(chunk->size(), c.chunks[i]);
    }
    EXPECT_EQ(formatter.PullData(), text);
  }
}

TEST(ChunkFormatter, ReassemblesByIndexWhateverTheEntryOrder) {
  StringContainerToDictionaryProviderFormatter formatter;
  DataEntries entries;
  entries.Set("chunk_D_10", "k");
  entries.Set("chunk_D_2", "c");
  entries.Set("chunk_D_0", "a");
  entries.Set("chunk_D_1", "b");
  formatter.SetAllData(entries);
  EXPECT_EQ(formatter.PullData(), "abck");
  EXPECT_EQ(StringContainerToDictionaryProviderFormatter().PullData(), "");
}

TEST(ChunkFormatter, APushOverHeldChunksHoldsExactlyTheNewText) {
  // Chunks the second text leaves as they were are kept, not copied again;
  // every other one must come from the new text.
  const std::string a(kMax, 'a'), b(kMax, 'b'), c(kMax, 'c');
  struct Case {
    const char* name;
    std::string first, second;
  };
  for (const Case& t : {Case{"same text", a + b + "tail", a + b + "tail"},
                        Case{"first chunk changed", a + b + "tail", c + b + "tail"},
                        Case{"last chunk changed", a + b + "tail", a + b + "TAIL"},
                        Case{"text shifted by one", a + b, "x" + a + b},
                        Case{"one chunk more", a + b, a + b + c}}) {
    SCOPED_TRACE(t.name);
    StringContainerToDictionaryProviderFormatter formatter;
    formatter.PushData(t.first, "D");
    formatter.PushData(t.second, "D");
    EXPECT_EQ(formatter.PullData(), t.second);
    const DataEntries& stored = formatter.GetAllData();
    ASSERT_EQ(stored.size(), (t.second.size() + kMax - 1) / kMax);
    for (size_t i = 0; i < stored.size(); ++i) {
      const std::string* chunk = stored.Find("chunk_D_" + std::to_string(i));
      ASSERT_NE(chunk, nullptr);
      EXPECT_EQ(*chunk, t.second.substr(i * kMax, kMax));
    }
    EXPECT_TRUE(formatter.KeysToRemove().empty());
  }
}

TEST(ChunkFormatter, ShrinkingFromThreeChunksToOneDeletesTheStaleChunksFromTheStore) {
  Engine::TestHost host;
  auto provider = std::make_shared<Orvandel::Data::PreferencesDataProvider>();
  auto formatter = std::make_shared<StringContainerToDictionaryProviderFormatter>();
  provider->SetFormatter(formatter);
  provider->SetDataIdentifier("0");
  bool saved = false;
  formatter->PushData(std::string(2 * kMax + 1, 'x'), "0");
  provider->SaveAll([&](bool ok) { saved = ok; });
  ASSERT_TRUE(saved);
  auto& store = host.GetRuntime().Preferences();
  EXPECT_EQ(store.GetString("dict_formatter_meta_0"), "chunk_0_0;chunk_0_1;chunk_0_2");

  formatter->PushData("short", "0");
  EXPECT_EQ(formatter->KeysToRemove(), (std::vector<std::string>{"chunk_0_1", "chunk_0_2"}));
  provider->SaveAll([&](bool ok) { saved = ok; });
  ASSERT_TRUE(saved);
  EXPECT_EQ(store.GetString("chunk_0_0"), "short");
  EXPECT_FALSE(store.HasKey("chunk_0_1"));
  EXPECT_FALSE(store.HasKey("chunk_0_2"));
  EXPECT_EQ(store.GetString("dict_formatter_meta_0"), "chunk_0_0");
  EXPECT_TRUE(formatter->KeysToRemove().empty());
}

TEST(DictionaryFormatter, DroppedKeysAreScheduledForDeletion) {
  DictionaryContainerFormatter formatter;
  DataEntries first;
  first.Set("a", "1");
  first.Set("b", "2");
  formatter.PushAllData(first);
  DataEntries second;
  second.Set("b", "3");
  formatter.PushAllData(second);
  formatter.PushAllData(second);
  formatter.DeleteKey("b");
  formatter.DeleteKey("missing");
  EXPECT_EQ(formatter.KeysToRemove(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(formatter.PullAllData().empty());

  DataEntries selected;
  selected.Set("c", "4");
  formatter.PushSelectedData(selected);
  formatter.PushData("c", "5");
  EXPECT_EQ(formatter.PullData("c"), "5");
  EXPECT_EQ(formatter.PullData("a"), std::nullopt);
}

}  // namespace
