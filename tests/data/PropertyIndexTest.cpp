#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/properties/PropertyData.h"
#include "data/properties/PropertyIndex.h"

namespace {

using Orvandel::Data::PropertyData;
using Orvandel::Data::PropertyIndex;

std::vector<std::shared_ptr<PropertyData>> Records(int count) {
  std::vector<std::shared_ptr<PropertyData>> records;
  for (int i = 0; i < count; ++i) {
    records.push_back(std::make_shared<PropertyData>());
    // Numbered keys share long prefixes, as saved values do.
    records.back()->SetKey("progress.value" + std::to_string(i));
  }
  return records;
}

// Enough records to grow the table several times and to make long runs, so
// removals shift entries across the table's end and over other keys' homes.
TEST(PropertyIndexTest, EveryKeyIsFoundThroughGrowthRemovalsAndReAdds) {
  constexpr int kCount = 3000;
  auto records = Records(kCount);
  PropertyIndex index;
  for (auto& record : records) {
    PropertyData* present = nullptr;
    ASSERT_TRUE(index.TryEmplace(record.get(), present));
    EXPECT_EQ(present, record.get());
  }
  EXPECT_EQ(index.Size(), static_cast<size_t>(kCount));
  for (int i = 0; i < kCount; i += 3) index.Erase("progress.value" + std::to_string(i));
  index.Erase("no such key");
  for (int i = 0; i < kCount; ++i) {
    PropertyData* found = index.Find(records[i]->Key());
    if (i % 3 == 0) {
      EXPECT_EQ(found, nullptr) << records[i]->Key();
    } else {
      EXPECT_EQ(found, records[i].get()) << records[i]->Key();
    }
  }
  for (int i = 0; i < kCount; i += 3) {
    PropertyData* present = nullptr;
    EXPECT_TRUE(index.TryEmplace(records[i].get(), present));
  }
  for (auto& record : records) EXPECT_EQ(index.Find(record->Key()), record.get()) << record->Key();
  EXPECT_EQ(index.Size(), static_cast<size_t>(kCount));
}

TEST(PropertyIndexTest, ATakenKeyKeepsItsRecordAndATakenBackKeyIsFree) {
  auto first = Records(1);
  auto second = Records(1);  // the same key, another record
  PropertyIndex index;
  PropertyData* present = nullptr;
  ASSERT_TRUE(index.TryEmplace(first[0].get(), present));
  EXPECT_FALSE(index.TryEmplace(second[0].get(), present));
  EXPECT_EQ(present, first[0].get());
  EXPECT_EQ(index.Find("progress.value0"), first[0].get());
  index.Erase("progress.value0");
  EXPECT_EQ(index.Find("progress.value0"), nullptr);
  EXPECT_TRUE(index.TryEmplace(second[0].get(), present));
  EXPECT_EQ(index.Find("progress.value0"), second[0].get());
  index.Clear();
  EXPECT_EQ(index.Find("progress.value0"), nullptr);
  EXPECT_EQ(index.Size(), 0u);
}

// Word-wise compares have their edges at 4, 8 and every 8 bytes: a text of
// each length up to 40, differing in each single byte, must not compare equal.
TEST(PropertyIndexTest, SameKeyTellsTextsApartAtEveryLengthAndPosition) {
  for (size_t length = 0; length <= 40; ++length) {
    std::string a;
    for (size_t i = 0; i < length; ++i) a += static_cast<char>('a' + i % 26);
    const std::string copy = a;
    EXPECT_TRUE(PropertyIndex::SameKey(a, copy)) << length;
    EXPECT_FALSE(PropertyIndex::SameKey(a, a + "x")) << length;
    for (size_t at = 0; at < length; ++at) {
      std::string b = a;
      b[at] = 'Z';
      EXPECT_FALSE(PropertyIndex::SameKey(a, b)) << length << " at " << at;
    }
  }
}

}  // namespace
