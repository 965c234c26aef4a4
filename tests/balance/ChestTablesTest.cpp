/*
 * Checks the chest tables that the Chests singleton holds: their built-in values, what the getters
 * hand out, and how DataHandler overwrites them from a JSON document. The fixture parses a text
 * into the loader's jsonParsed and then calls SetChestData or SetCurrencyDividers; the tests read
 * the outcome back through Chests, so the parsed document must be in place before either call.
 * Entry and FromPosition describe the same record twice, once as document text and once as the
 * expected struct, and Zeroed describes what a missing entry leaves. Expected records start from a
 * snapshot of the built-in table, because the skin values stay as they were.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "balance/calculator/Chests.h"
#include "balance/calculator/DataHandler.h"
#include "engine/json/JsonReader.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using GMCalculator::Chests;
using GMCalculator::DataHandler;
using C = EnumChestType;

// The document's chest positions; 6 is never read.
const std::map<C, int> kPositionOf = {
    {C::Regular, 0},         {C::Big, 1},          {C::Sponsor, 2},         {C::SmallItems, 3},
    {C::MediumItems, 4},     {C::BigItems, 5},     {C::ClassWarrior, 7},    {C::ClassArcher, 8},
    {C::ClassMage, 9},       {C::ChampionsChest, 10}, {C::ChestForGold, 11}, {C::ClassAssassin, 12},
    {C::ClassSpearman, 13},  {C::ClassReaper, 14}, {C::Grand, 15},          {C::Sparking, 16},
    {C::Boss, 17},           {C::ClassPaladin, 18}, {C::ClassShinobi, 19},
};

// An entry whose every number tells its position: itemsCount 100 + p, the
// floats p + 0.25, p + 1 ... p + 11.
std::string Entry(int p) {
  auto f = [p](int k) { return std::to_string(p + k); };
  // Entry(3) gives [[103,3.25],[4,5,6],[7,8,9],[10,11,12],[13,14]]. A value read from a
  // neighbouring position or from the wrong group therefore shows up as a mismatch.
  return "[[" + std::to_string(100 + p) + "," + std::to_string(p) + ".25],[" + f(1) + "," + f(2) + "," + f(3) +
         "],[" + f(4) + "," + f(5) + "," + f(6) + "],[" + f(7) + "," + f(8) + "," + f(9) + "],[" + f(10) + "," +
         f(11) + "]]";
}

// The array holds exactly count entries, for positions 0 to count - 1. Position 6 gets one as
// well, so that the index in the array stays equal to the position.
std::string Entries(int count) {
  std::string text = "[";
  for (int p = 0; p < count; ++p) text += (p ? "," : "") + Entry(p);
  return text + "]";
}

// The struct counterpart of Entry: the groups and offsets here must change together with the text
// built there.
Chests::ValuesChestData FromPosition(int p, const Chests::ValuesChestData& builtIn) {
  Chests::ValuesChestData data = builtIn;  // the skin values never come from the document
  const auto f = [p](int k) { return static_cast<float>(p + k); };
  // Quarters and small whole numbers are exact in binary floating point, so values parsed from the
  // text can be compared with == and need no tolerance.
  data.itemData = {100 + p, static_cast<float>(p) + 0.25f};
  data.currencyChances = {f(1), f(2), f(3)};
  data.rarityChances = {f(4), f(5), f(6)};
  data.rarityGuarantee = {f(7), f(8), f(9)};
  data.currenciesModifiers = {f(10), f(11)};
  return data;
}

// Expected record for a position that is reached but has no entry. It starts from a default
// record, not from a copy of builtIn, so only the two skin values carry over.
Chests::ValuesChestData Zeroed(const Chests::ValuesChestData& builtIn) {
  Chests::ValuesChestData data;
  data.chanceForSkin = builtIn.chanceForSkin;
  data.skinsInChest = builtIn.skinsInChest;
  return data;
}

class ChestTables : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE may only stand in a void function. On a parse error it
  // returns before the assignment and jsonParsed stays as it was.
  void Apply(const std::string& document) {
    auto read = Engine::JsonReader::Parse(document);
    ASSERT_TRUE(read.ok) << read.error;
    // Filling jsonParsed directly bypasses TryToPrepareData, so a test runs one section's setter
    // alone.
    loader->jsonParsed = std::move(read.value);
  }
  // The entries text may be any JSON value, not only an array, which lets a test put a wrong type
  // in the section. The result is SetChestData's own: false when the section could not be read.
  bool ApplyChests(const std::string& entries) {
    Apply(R"({"jsonRevision":1,"chestsData":)" + entries + "}");
    return loader->SetChestData();
  }

  // Members are initialised in the order they are declared: the host exists before the Instance
  // calls, and builtIn is copied once chests is set.
  Engine::TestHost host;
  Chests* chests = Chests::Instance();
  DataHandler* loader = DataHandler::Instance();
  // A copy by value, taken before the test body runs, so later writes to the live table do not
  // reach it.
  const std::map<C, Chests::ValuesChestData> builtIn = chests->chestsData;
};

TEST_F(ChestTables, BuiltInRowsAsShipped) {
  struct Row {
    C type;
    int itemsCount;
    float modifier, gold, diamonds, skiptokens, rare, epic, legendary, rareG, epicG, legendaryG, skinChance;
    int skins;
  };
  // The eight class chests share these numbers. Count only fills the type field until the loop
  // below replaces it.
  const Row classRow{C::Count, 4, 1.5f, 0, 0, 0, 20, 6, 0, 1, 1, 0, 0, 0};
  std::vector<Row> rows = {
      {C::Regular, 2, 1, 100, 20, 5, 10, 4, 1, 0, 0, 0, 5, 1},
      {C::Big, 3, 1.1f, 100, 30, 10, 20, 6, 2, 0, 0, 0, 10, 1},
      {C::Sponsor, 4, 1.5f, 100, 40, 15, 50, 16, 1, 0, 0, 0, 15, 1},
      {C::SmallItems, 2, 1.5f, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},
      {C::MediumItems, 4, 2.5f, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0},
      {C::BigItems, 6, 5, 0, 0, 0, 0, 0, 0, 3, 2, 1, 0, 0},
      {C::ChampionsChest, 4, 1.5f, 100, 40, 0, 50, 16, 1, 0, 0, 0, 15, 1},
      {C::ChestForGold, 2, 1.5f, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
      {C::Grand, 4, 1.5f, 100, 40, 0, 50, 16, 1, 0, 0, 0, 15, 1},
      {C::Sparking, 4, 1.5f, 100, 40, 0, 50, 16, 1, 0, 0, 0, 15, 1},
      {C::Boss, 4, 1.5f, 100, 40, 0, 50, 16, 1, 0, 0, 0, 15, 1},
  };
  for (C type : {C::ClassWarrior, C::ClassArcher, C::ClassMage, C::ClassAssassin, C::ClassSpearman, C::ClassReaper,
                 C::ClassPaladin, C::ClassShinobi}) {
    rows.push_back(classRow);
    rows.back().type = type;
  }
  // Eleven rows above plus eight class rows make 19. The loop below looks up only the types it
  // lists, so this size check is what catches an additional record in the table.
  ASSERT_EQ(chests->chestsData.size(), 19u);  // every type but Count
  for (const Row& r : rows) {
    Chests::ValuesChestData expected;
    expected.itemData = {r.itemsCount, r.modifier};
    expected.currencyChances = {r.gold, r.diamonds, r.skiptokens};
    expected.rarityChances = {r.rare, r.epic, r.legendary};
    expected.rarityGuarantee = {r.rareG, r.epicG, r.legendaryG};
    expected.currenciesModifiers = {1, 1};
    expected.chanceForSkin = r.skinChance;
    expected.skinsInChest = r.skins;
    EXPECT_EQ(chests->GetChestData(r.type), expected) << static_cast<int>(r.type);
  }

  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Gold), (Chests::ValuesCurrencyDividers{2, 1}));
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Diamonds), (Chests::ValuesCurrencyDividers{4, 2}));
  const std::map<EnumItemRarity, int> unlocks = {{EnumItemRarity::Common, 0},
                                                 {EnumItemRarity::Rare, 2},
                                                 {EnumItemRarity::Epic, 5},
                                                 {EnumItemRarity::Legendary, 10},
                                                 {EnumItemRarity::Mythic, 60}};
  EXPECT_EQ(chests->itemsRarityUnlocks, unlocks);
  // An ASSERT, since the next line dereferences the optional. The list is expected to be present
  // but empty, which is not the same as absent.
  ASSERT_TRUE(chests->groupOfItems.has_value());
  EXPECT_TRUE(chests->groupOfItems->empty());
  EXPECT_EQ(chests->legenderyCount, 0);
  EXPECT_EQ(chests->epicCount, 0);
}

TEST_F(ChestTables, GettersHandOutTheLiveRecordAndAnswerZerosForKeysWithoutOne) {
  // The write goes through the returned reference into the table itself, so another getter sees
  // the 9.
  chests->GetChesItemData(C::Boss).itemsCount = 9;
  EXPECT_EQ(Chests::Instance()->GetChestData(C::Boss).itemData.itemsCount, 9);
  chests->GetCurrencyDividers(EnumCurrencyType::Diamonds).max = 7;
  EXPECT_EQ(Chests::Instance()->currencyDividers.at(EnumCurrencyType::Diamonds).max, 7);

  // A key without a record answers zeros with one error line each time,
  // and what a caller writes into that answer reaches no table.
  const auto chestsBefore = chests->chestsData;
  // Both copies are taken after the writes above, so the final comparison covers only what the
  // lookups without a record do.
  const auto dividersBefore = chests->currencyDividers;
  // The second round repeats the lookups after the first has written 100, 5 and 3 into the
  // answers. If a shared record were handed out without being reset, those numbers would come back
  // here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Testing::LogCapture log;
    EXPECT_EQ(chests->GetChestData(C::Count), Chests::ValuesChestData{});
    EXPECT_EQ(chests->GetChesItemData(C::Count), Chests::ValuesItemData{});
    for (EnumCurrencyType currency : {EnumCurrencyType::Rubies, EnumCurrencyType::SkipTokens})
      EXPECT_EQ(chests->GetCurrencyDividers(currency), Chests::ValuesCurrencyDividers{});
    // One line for the chest data, one for the item data and two for the currencies. The count is
    // taken before the three writes below, whose lookups fail too.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
    chests->GetChestData(C::Count).currencyChances.gold = 100;
    chests->GetChesItemData(C::Count).itemsCount = 5;
    chests->GetCurrencyDividers(EnumCurrencyType::Rubies).min = 3;
  }
  // Map equality also compares the keys, so a lookup that inserted an empty record for Count would
  // fail here.
  EXPECT_EQ(chests->chestsData, chestsBefore);
  EXPECT_EQ(chests->currencyDividers, dividersBefore);
  // The rolls over them go on: a chest type without a record holds no gold.
  EXPECT_EQ(chests->GetChestCurrencyChances(C::Count, EnumCurrencyType::Gold, false), 0.0f);
}

// Positions 0 to 11 are always read; the later chest types only when the
// array reaches their block, and then missing entries in the block are zeros.
TEST_F(ChestTables, DocumentLengthDecidesWhichChestTypesAreWritten) {
  struct Case {
    int length;
    std::set<C> zeroed;  // reached but beyond the array's end
  };
  // The lengths bring out the blocks 0 to 11, 12 to 14, 15 to 17, then 18 and 19 each on its own.
  // Length 13 reaches the second block: 12 is read, 13 and 14 become zeros, and 15 onwards is left
  // alone. Length 19 reads 18 and leaves 19 untouched.
  const Case cases[] = {
      {11, {C::ChestForGold}},
      {12, {}},
      {13, {C::ClassSpearman, C::ClassReaper}},
      {16, {C::Sparking, C::Boss}},
      {19, {}},
      {20, {}},
  };
  for (const Case& c : cases) {
    // Starting each case from the built-in table keeps the cases independent of their order, since
    // unreached positions keep whatever they held before.
    chests->chestsData = builtIn;
    ASSERT_TRUE(ApplyChests(Entries(c.length))) << c.length;
    for (const auto& [type, position] : kPositionOf) {
      const Chests::ValuesChestData& actual = chests->GetChestData(type);
      const Chests::ValuesChestData& before = builtIn.at(type);
      if (position < c.length)
        EXPECT_EQ(actual, FromPosition(position, before)) << c.length << " sets " << position;
      else if (c.zeroed.count(type))
        EXPECT_EQ(actual, Zeroed(before)) << c.length << " zeroes " << position;
      else
        EXPECT_EQ(actual, before) << c.length << " leaves " << position;
    }
  }
}

TEST_F(ChestTables, PositionSixIsSkippedButKeepsTheLaterPositionsInPlace) {
  // Whatever stands at 6, even a bare number, reaches no chest type.
  std::string text = "[";
  // Eight entries, with 42 in place of the one at 6. In a position that is read, a value that is
  // not an array would end the section with false.
  for (int p = 0; p < 8; ++p) text += std::string(p ? "," : "") + (p == 6 ? "42" : Entry(p));
  ASSERT_TRUE(ApplyChests(text + "]"));
  EXPECT_EQ(chests->GetChestData(C::BigItems), FromPosition(5, builtIn.at(C::BigItems)));
  // Expects itemsCount 107: the entry after the 42 still counts as position 7.
  EXPECT_EQ(chests->GetChestData(C::ClassWarrior), FromPosition(7, builtIn.at(C::ClassWarrior)));
  // Position 8 lies beyond this array but within the first twelve, so it is zeroed and not left
  // alone.
  EXPECT_EQ(chests->GetChestData(C::ClassArcher), Zeroed(builtIn.at(C::ClassArcher)));
}

TEST_F(ChestTables, NumbersFollowTheDocumentValueRules) {
  struct Case {
    const char* group0;  // [itemsCount, itemsQuantityModifier]
    int itemsCount;
    float modifier;
  };
  // The integer field takes whole numbers only: 2.0, "2.0" and "1e3" all give 0, while " 4 " with
  // spaces gives 4. The float field accepts an exponent, so "1.5e1" is 15, but a decimal comma
  // makes "1,5" read as 0. Booleans, nulls, words and missing elements give 0 without failing the
  // section.
  const Case cases[] = {
      {R"([2, 1.5])", 2, 1.5f},         {R"([2.0, 1])", 0, 1},          {R"(["2.0", "1"])", 0, 1},
      {R"(["3", " 2.5 "])", 3, 2.5f},   {R"([" 4 ", "1,5"])", 4, 0},    {R"(["1e3", "1.5e1"])", 0, 15},
      {R"(["-2", "-0.5"])", -2, -0.5f}, {R"([true, "abc"])", 0, 0},      {R"([7])", 7, 0},
      {R"([])", 0, 0},                  {R"([null, null])", 0, 0},
  };
  for (const Case& c : cases) {
    // For the first case the text is [[[2, 1.5],[1,2,3]]]: the array, one entry for position 0,
    // and its first two groups.
    ASSERT_TRUE(ApplyChests(std::string("[[") + c.group0 + ",[1,2,3]]]")) << c.group0;
    const auto& data = chests->GetChestData(C::Regular);
    EXPECT_EQ(data.itemData.itemsCount, c.itemsCount) << c.group0;
    EXPECT_EQ(data.itemData.itemsQuantityModifier, c.modifier) << c.group0;
    // The second group is read in full whatever the first one held.
    EXPECT_EQ(data.currencyChances, (Chests::ValuesCurrencyChances{1, 2, 3})) << c.group0;
    // Missing groups read as zeros.
    EXPECT_EQ(data.rarityChances, Chests::ValuesRarityChances{}) << c.group0;
    EXPECT_EQ(data.currenciesModifiers, Chests::ValuesCurrenciesModifiers{}) << c.group0;
  }
}

TEST_F(ChestTables, AShorterLaterDocumentKeepsTheEarlierDocumentsLateValues) {
  ASSERT_TRUE(ApplyChests(Entries(20)));
  // The second document has other numbers at the positions it holds.
  std::string second = "[";
  // Twelve entries stop just short of the block that starts at 12. The shift by 50 gives Regular
  // an itemsCount of 150, which cannot be confused with the 100 from the first document.
  for (int p = 0; p < 12; ++p) second += std::string(p ? "," : "") + Entry(p + 50);
  ASSERT_TRUE(ApplyChests(second + "]"));

  EXPECT_EQ(chests->GetChestData(C::Regular), FromPosition(50, builtIn.at(C::Regular)));
  // Expects the 112 of the first document, not the built-in 4: positions that are not reached keep
  // the current table and do not return to the defaults.
  EXPECT_EQ(chests->GetChestData(C::ClassAssassin), FromPosition(12, builtIn.at(C::ClassAssassin)));
  EXPECT_EQ(chests->GetChestData(C::ClassShinobi), FromPosition(19, builtIn.at(C::ClassShinobi)));
  for (const auto& [type, data] : chests->chestsData) {
    EXPECT_EQ(data.chanceForSkin, builtIn.at(type).chanceForSkin);
    EXPECT_EQ(data.skinsInChest, builtIn.at(type).skinsInChest);
  }
}

// A document without the section behaves like one with an empty array and still counts as success.
// ChestForGold at 11 is the last position zeroed; Grand at 15 lies in a block that is not reached.
TEST_F(ChestTables, AMissingSectionZeroesTheFirstTwelvePositions) {
  Apply(R"({"jsonRevision":3})");
  ASSERT_TRUE(loader->SetChestData());
  EXPECT_EQ(chests->GetChestData(C::Regular), Zeroed(builtIn.at(C::Regular)));
  EXPECT_EQ(chests->GetChestData(C::ChestForGold), Zeroed(builtIn.at(C::ChestForGold)));
  EXPECT_EQ(chests->GetChestData(C::Grand), builtIn.at(C::Grand));
}

TEST_F(ChestTables, AValueWhereAnArrayBelongsStopsTheSectionAfterWhatItWrote) {
  Testing::LogCapture log;
  // The string stands at position 2, between entries that are well formed.
  std::string text = "[" + Entry(0) + "," + Entry(1) + R"(,"oops",)" + Entry(3) + "]";
  EXPECT_FALSE(ApplyChests(text));
  // There is no rollback: positions 0 and 1 keep the new values, while 3 is never reached although
  // its entry is good.
  EXPECT_EQ(chests->GetChestData(C::Big), FromPosition(1, builtIn.at(C::Big)));
  EXPECT_EQ(chests->GetChestData(C::Sponsor), builtIn.at(C::Sponsor));
  EXPECT_EQ(chests->GetChestData(C::SmallItems), builtIn.at(C::SmallItems));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("\"chestsData\" cannot be read"));

  // Restores what the partial read above changed, so that the next comparison shows whether
  // anything was written.
  chests->chestsData = builtIn;
  EXPECT_FALSE(ApplyChests(R"("not an array")"));
  EXPECT_EQ(chests->chestsData, builtIn);

  // No document at all, or one that is not an object, writes nothing.
  for (auto document : {std::optional<Engine::JsonValue>(), std::optional<Engine::JsonValue>(Engine::JsonValue(3))}) {
    // Assigned without Apply, because the empty optional stands for no document and has no text to
    // parse.
    loader->jsonParsed = document;
    EXPECT_FALSE(loader->SetChestData());
    EXPECT_FALSE(loader->SetCurrencyDividers());
    EXPECT_EQ(chests->chestsData, builtIn);
    EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Gold), (Chests::ValuesCurrencyDividers{2, 1}));
  }
}

TEST_F(ChestTables, CurrencyDividersReadInOrderAndKeepTheOldOneForZeroOrBelow) {
  Testing::LogCapture log;
  // The first pair goes to Gold and the second to Diamonds; the third has no currency and is
  // ignored without an error. Numbers given as text are accepted.
  Apply(R"({"currencyDividers":[[3, "1.5"], [5, 2.5], [9, 9]]})");
  ASSERT_TRUE(loader->SetCurrencyDividers());
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Gold), (Chests::ValuesCurrencyDividers{3, 1.5f}));
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Diamonds), (Chests::ValuesCurrencyDividers{5, 2.5f}));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

  // Zero, negative, absent and unparsable dividers would divide the chest
  // amounts by nothing: the earlier ones stay, each with an error line.
  Apply(R"({"currencyDividers":[[0, -1], ["x"]]})");
  // Refused numbers do not fail the section; only a wrong structure does, as in the last document
  // below.
  ASSERT_TRUE(loader->SetCurrencyDividers());
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Gold), (Chests::ValuesCurrencyDividers{3, 1.5f}));
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Diamonds), (Chests::ValuesCurrencyDividers{5, 2.5f}));
  // Four refused values: 0, -1, "x" and the missing second element of the second pair. The first
  // document logged none, so all four come from this one.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);

  log.Clear();
  // Bare numbers stand where the pairs belong, so the whole section is refused, even though 4 and
  // 2 would be valid dividers.
  Apply(R"({"currencyDividers":[4, 2]})");
  EXPECT_FALSE(loader->SetCurrencyDividers());
  EXPECT_EQ(chests->GetCurrencyDividers(EnumCurrencyType::Gold), (Chests::ValuesCurrencyDividers{3, 1.5f}));
  EXPECT_TRUE(log.Contains("\"currencyDividers\" cannot be read"));
}

}  // namespace
}  // namespace Quenthal
