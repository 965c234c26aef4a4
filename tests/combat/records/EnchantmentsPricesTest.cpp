// The enchantment prices by the three remote lists (the defaults, a remote
// list read once a run, a broken list falling back), the tome balances and
// the random tome draws, and the tome-kind translations.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/records/EnchantmentsManager.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

using E = EnchantmentType;
using B = EnchantmentBookType;
using M = EnchantmentsManager;

// The remote fake is a member, so it exists before SetUp runs and is already in place when the
// core starts. The base SetUp has to come first, because StartCore builds on what it prepared. The
// tests talk to the one shared manager, so a test that changes a remote list after a lookup must
// call ForgetPriceLists to see the change.
class EnchantmentPrices : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
  }
  M& manager = M::Instance();
  Testing::RemoteParametersFake remote;
};

// Costs are asked for by the level the item has now, so 19 prices the step to 20. A level past the
// end takes the last entry: gold has 23 entries, index 0 to 22, and level 25 therefore answers
// 2400000. The refund for level 1 equals the first tome price, 1. The refund stops growing at
// level 21, one below the 22 tome entries, so level 60 gives what level 21 gives.
TEST_F(EnchantmentPrices, TheDefaultListsPriceEachLevel) {
  struct Case {
    const char* name;
    int got, expected;
  };
  // The capture has to stand before the array, since the lookups run while the array is being
  // filled. Declared later, it would miss the errors they log.
  Testing::LogCapture log;
  const Case cases[] = {
      {"gold, first enchanting", manager.GetEnchantCostInGold(0), 20000},
      {"tomes, first enchanting", manager.GetEnchantCostInTom(0), 1},
      {"gold, 19 to 20", manager.GetEnchantCostInGold(19), 1800000},
      {"tomes, 19 to 20", manager.GetEnchantCostInTom(19), 6000},
      {"gold past the list's end", manager.GetEnchantCostInGold(25), 2400000},
      {"tomes past the list's end", manager.GetEnchantCostInTom(25), 7000},
      {"disenchanting level 1", manager.GetDisenchantCostInDiamonds(1), 100},
      {"disenchanting level 10", manager.GetDisenchantCostInDiamonds(10), 4000},
      {"disenchanting past the list's end", manager.GetDisenchantCostInDiamonds(40), 11500},
      {"refund of level 0", manager.GetInvestedTomsInItem(0), 0},
      {"refund of level 1", manager.GetInvestedTomsInItem(1), 1},
      {"refund of level 5", manager.GetInvestedTomsInItem(5), 96},
      {"refund of level 10", manager.GetInvestedTomsInItem(10), 2496},
      {"refund of level 20", manager.GetInvestedTomsInItem(20), 39896},
      {"the refund stops at the list's length - 1", manager.GetInvestedTomsInItem(60),
       manager.GetInvestedTomsInItem(21)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
  // Running past the end of a list is an ordinary case and logs nothing, unlike disenchanting
  // level 0.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(manager.pricesListInGold().size(), 23u);
  EXPECT_EQ(manager.pricesListInToms().size(), 22u);
  EXPECT_EQ(manager.disenchantPricesListInDiamonds().size(), 23u);
}

// Level 0 has no enchantment to remove, so it is answered with 0 instead of an entry of the list,
// and the mistake is logged exactly once.
TEST_F(EnchantmentPrices, DisenchantingLevel0CostsNothingAndIsLogged) {
  Testing::LogCapture log;
  EXPECT_EQ(manager.GetDisenchantCostInDiamonds(0), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Unexpected Enchant Level: 0"), 1u);
}

// Read once a run: a later remote change waits for the next run.
TEST_F(EnchantmentPrices, ARemoteListIsReadOnceARun) {
  // The level is the index into the list: level 1 reads the second entry, 8, and level 5 is past
  // the end and reads the last one, 9.
  remote.remote["_GAME_ENCHANT_COSTS_IN_GOLD"] = "7,8,9";
  EXPECT_EQ(manager.GetEnchantCostInGold(1), 8);
  EXPECT_EQ(manager.GetEnchantCostInGold(5), 9);
  remote.remote["_GAME_ENCHANT_COSTS_IN_GOLD"] = "1,2,3";
  EXPECT_EQ(manager.GetEnchantCostInGold(1), 8);
  // Dropping the kept lists makes the next lookup read the remote text again, so level 1 now gives
  // 2 from "1,2,3".
  manager.ForgetPriceLists();
  EXPECT_EQ(manager.GetEnchantCostInGold(1), 2);
}

// One bad entry discards the whole list: "100,abc,300" does not keep its 100 or its 300. Empty
// entries, blank text and fractions count as broken too. The refund is checked beside the price
// because both read the tome list and must fall back together.
TEST_F(EnchantmentPrices, ABrokenRemoteListIsItsDefaultWithOneErrorLine) {
  for (const char* text : {"100,abc,300", ",", " ", "1,,2", "1.5,2"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // Without this the lists kept from the previous text would answer, and the new text would
    // never be parsed.
    manager.ForgetPriceLists();
    remote.remote["_GAME_ENCHANT_COSTS_IN_TOMS"] = text;
    remote.remote["_GAME_DISENCHANT_COSTS_IN_DIAMONDS"] = text;
    Testing::LogCapture log;
    EXPECT_EQ(manager.GetEnchantCostInTom(19), 6000);
    EXPECT_EQ(manager.GetInvestedTomsInItem(10), 2496);
    EXPECT_EQ(manager.GetDisenchantCostInDiamonds(10), 4000);
    EXPECT_EQ(manager.GetDisenchantCostInDiamonds(23), 11500);
    // One line for each broken list, however often it is used.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  }
}

// The draw picks the element in the order ice, fire, poison, lightning, which is the reverse of
// the order the loops here use. A change to that order would hand the same draw to another
// element.
TEST_F(EnchantmentPrices, AChestsTomesGoToOneDrawnElement) {
  struct Case {
    int draw;
    E element;
  };
  for (const Case& c : {Case{0, E::Ice}, Case{1, E::Fire}, Case{2, E::Poison}, Case{3, E::Lightning}}) {
    SCOPED_TRACE(c.draw);
    // The counts live in the shared manager, so each round starts them again at 10. The three
    // tomes of the chest then show as 13 on one element only.
    for (E element : {E::Lightning, E::Poison, E::Fire, E::Ice}) manager.SetTomCount(element, 10);
    auto random = std::make_shared<Engine::ScriptedRandom>();
    // Two numbers are queued because the chest and the direct deal each take one draw.
    random->PushInts({c.draw, c.draw});
    Engine::ScopedRandomSource scoped(random);

    EXPECT_EQ(manager.GetEnchantmentTypeForChest(3), c.element);
    for (E element : {E::Lightning, E::Poison, E::Fire, E::Ice})
      EXPECT_EQ(manager.TomCount(element), element == c.element ? 13 : 10);
    EXPECT_EQ(manager.GetEnchantmentTypeForDirectDeal(), c.element);
    EXPECT_EQ(manager.TomCount(c.element), 13) << "a deal's draw adds nothing";
  }
  // The accessors named after an element read and write the same counts as TomCount. Lightning
  // holds 13 here from the last round.
  EXPECT_EQ(manager.lightningTomCount(), manager.TomCount(E::Lightning));
  manager.SeticeTomCount(42);
  EXPECT_EQ(manager.iceTomCount(), 42);
}

// The two translations undo each other for the four elements only. None and values outside the
// enum, such as 9, come out as fire in both directions, so a caller that must tell "no
// enchantment" from fire has to check before translating.
TEST(EnchantmentTranslations, ElementsAndTomeKindsMatchAndNoneIsFire) {
  struct Case {
    E element;
    B book;
  };
  for (const Case& c : {Case{E::Lightning, B::Electricity}, Case{E::Poison, B::Toxicity}, Case{E::Fire, B::Fire},
                        Case{E::Ice, B::Ice}}) {
    EXPECT_EQ(M::TranslateEnchantmentTypeToBookType(c.element), c.book);
    EXPECT_EQ(M::TranslateBookTypeToEnchantmentType(c.book), c.element);
  }
  EXPECT_EQ(M::TranslateEnchantmentTypeToBookType(E::None), B::Fire);
  EXPECT_EQ(M::TranslateEnchantmentTypeToBookType(static_cast<E>(9)), B::Fire);
  EXPECT_EQ(M::TranslateBookTypeToEnchantmentType(B::None), E::Fire);
  EXPECT_EQ(M::TranslateBookTypeToEnchantmentType(static_cast<B>(9)), E::Fire);
}

}  // namespace
}  // namespace Quenthal
