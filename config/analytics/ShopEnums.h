/*
 * Numbers the shop's special offers and diamond packs and pairs the values of both enums with
 * their member names. The tables are EnumNames specialisations built at compile time; a macro
 * makes the enumerator and its text from one token, so the two cannot drift apart. A new kind
 * needs an enumerator with an unused number, a table row and, when it becomes the last one, a new
 * template argument for EnumTable.
 */
#pragma once
// The shop's offer and pack kinds. Analytics send the member names as
// "offerName" and the store maps key their product ids by them, so values
// and names never change.

#include <array>
#include <cstdint>

#include "config/EnumNames.h"

namespace Quenthal {

// A big offer's number cannot be computed from its small one: warrior has 2 and 5, spearman 28 and
// 31, but paladin 34 and 35. New offers go after 37, which leaves the existing numbers alone.
enum class EnumSpecialOffers : int32_t {
  welcomeOfferSmall = 0,
  welcomeOfferBig = 1,
  offerHelpWarriorSmall = 2,
  offerHelpArcherSmall = 3,
  offerHelpMageSmall = 4,
  offerHelpWarriorBig = 5,
  offerHelpArcherBig = 6,
  offerHelpMageBig = 7,
  offerNewLandSpender1 = 8,
  offerNewLandSpender2 = 9,
  offerNewLandSpender3 = 10,
  offerNewLandSpender4 = 11,
  offerNewLandSpender5 = 12,
  offerUpgradeSpender1 = 13,
  offerUpgradeSpender2 = 14,
  offerUpgradeSpender3 = 15,
  offerUpgradeSpender4 = 16,
  offerUpgradeSpender5 = 17,
  offerItemsAndCurrencySpender1 = 18,
  offerItemsAndCurrencySpender2 = 19,
  offerItemsAndCurrencySpender3 = 20,
  offerItemsAndCurrencySpender4 = 21,
  offerItemsAndCurrencySpender5 = 22,
  offerEventSpender1 = 23,
  offerEventSpender2 = 24,
  offerEventSpender3 = 25,
  offerEventSpender4 = 26,
  offerEventSpender5 = 27,
  offerHelpSpearmanSmall = 28,
  offerHelpAssassinSmall = 29,
  offerHelpReaperSmall = 30,
  offerHelpSpearmanBig = 31,
  offerHelpAssassinBig = 32,
  offerHelpReaperBig = 33,
  offerHelpPaladinSmall = 34,
  offerHelpPaladinBig = 35,
  offerHelpShinobiSmall = 36,
  offerHelpShinobiBig = 37,
};

// A doubled pack is its plain pack plus 7: small 0 and smallDouble 7, biggerWhale 6 and
// biggerWhaleDouble 13. The free pack, 14, has no doubled form, and adding 7 to it gives a number
// outside the enum.
enum class EnumDiamondPackTypes : int32_t {
  small = 0,
  medium = 1,
  large = 2,
  monstrous = 3,
  infinite = 4,
  whale = 5,
  biggerWhale = 6,
  smallDouble = 7,
  mediumDouble = 8,
  largeDouble = 9,
  monstrousDouble = 10,
  infiniteDouble = 11,
  whaleDouble = 12,
  biggerWhaleDouble = 13,
  free = 14,
};

// #name turns the token itself into the text, so renaming an enumerator also changes the text in
// the table. The macro is undefined after the table, which keeps it out of the files that include
// this header.
#define QUENTHAL_OFFER(name) EnumEntry<EnumSpecialOffers>{EnumSpecialOffers::name, #name}
template <>
struct EnumNames<EnumSpecialOffers> {
  // The template argument names the highest enumerator, 37, and the rows run from 0 to 37 in value
  // order. An offer added at the end changes the argument and the list together.
  static constexpr auto entries = EnumTable<EnumSpecialOffers::offerHelpShinobiBig>({
      QUENTHAL_OFFER(welcomeOfferSmall),
      QUENTHAL_OFFER(welcomeOfferBig),
      QUENTHAL_OFFER(offerHelpWarriorSmall),
      QUENTHAL_OFFER(offerHelpArcherSmall),
      QUENTHAL_OFFER(offerHelpMageSmall),
      QUENTHAL_OFFER(offerHelpWarriorBig),
      QUENTHAL_OFFER(offerHelpArcherBig),
      QUENTHAL_OFFER(offerHelpMageBig),
      QUENTHAL_OFFER(offerNewLandSpender1),
      QUENTHAL_OFFER(offerNewLandSpender2),
      QUENTHAL_OFFER(offerNewLandSpender3),
      QUENTHAL_OFFER(offerNewLandSpender4),
      QUENTHAL_OFFER(offerNewLandSpender5),
      QUENTHAL_OFFER(offerUpgradeSpender1),
      QUENTHAL_OFFER(offerUpgradeSpender2),
      QUENTHAL_OFFER(offerUpgradeSpender3),
      QUENTHAL_OFFER(offerUpgradeSpender4),
      QUENTHAL_OFFER(offerUpgradeSpender5),
      QUENTHAL_OFFER(offerItemsAndCurrencySpender1),
      QUENTHAL_OFFER(offerItemsAndCurrencySpender2),
      QUENTHAL_OFFER(offerItemsAndCurrencySpender3),
      QUENTHAL_OFFER(offerItemsAndCurrencySpender4),
      QUENTHAL_OFFER(offerItemsAndCurrencySpender5),
      QUENTHAL_OFFER(offerEventSpender1),
      QUENTHAL_OFFER(offerEventSpender2),
      QUENTHAL_OFFER(offerEventSpender3),
      QUENTHAL_OFFER(offerEventSpender4),
      QUENTHAL_OFFER(offerEventSpender5),
      QUENTHAL_OFFER(offerHelpSpearmanSmall),
      QUENTHAL_OFFER(offerHelpAssassinSmall),
      QUENTHAL_OFFER(offerHelpReaperSmall),
      QUENTHAL_OFFER(offerHelpSpearmanBig),
      QUENTHAL_OFFER(offerHelpAssassinBig),
      QUENTHAL_OFFER(offerHelpReaperBig),
      QUENTHAL_OFFER(offerHelpPaladinSmall),
      QUENTHAL_OFFER(offerHelpPaladinBig),
      QUENTHAL_OFFER(offerHelpShinobiSmall),
      QUENTHAL_OFFER(offerHelpShinobiBig),
  });
};
#undef QUENTHAL_OFFER

#define QUENTHAL_PACK(name) EnumEntry<EnumDiamondPackTypes>{EnumDiamondPackTypes::name, #name}
template <>
struct EnumNames<EnumDiamondPackTypes> {
  // Fifteen rows for the values 0 to 14, read across and then down; free is the last enumerator
  // and so the template argument.
  static constexpr auto entries = EnumTable<EnumDiamondPackTypes::free>({
      QUENTHAL_PACK(small),           QUENTHAL_PACK(medium),          QUENTHAL_PACK(large),
      QUENTHAL_PACK(monstrous),       QUENTHAL_PACK(infinite),        QUENTHAL_PACK(whale),
      QUENTHAL_PACK(biggerWhale),     QUENTHAL_PACK(smallDouble),     QUENTHAL_PACK(mediumDouble),
      QUENTHAL_PACK(largeDouble),     QUENTHAL_PACK(monstrousDouble), QUENTHAL_PACK(infiniteDouble),
      QUENTHAL_PACK(whaleDouble),     QUENTHAL_PACK(biggerWhaleDouble), QUENTHAL_PACK(free),
  });
};
#undef QUENTHAL_PACK

}  // namespace Quenthal
