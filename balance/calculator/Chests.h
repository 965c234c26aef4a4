#pragma once
// Everything a chest holds: the balance tables of every chest type (item
// count, quantity modifier, currency and rarity chances, guarantees and
// modifiers, skins), the currency dividers and the story levels that unlock
// each rarity; the rolled items with the saved, shuffled deck of (class,
// type) pairs; the rolled gold, diamonds, skip tokens, skins, resource and
// books; and the expected amounts and chances the chest screens show. A
// component of the calculator object, reached through Instance.
//
// Rules it keeps:
//   - the records are created once by the constructor and only ever
//     overwritten in place (the balance document writes into them), so the
//     references the getters hand out stay valid; a key without a record
//     (another currency, chest type Count) is a missing-key error (throws);
//   - draws go through the engine's random stream: integers exclude the top,
//     reals in [0, 1] include both ends;
//   - arithmetic in single floats in the written order; truncation toward
//     zero, saturating at the int range.
//
// The tables, the getters and the currencies, extras and previews are in
// Chests.cpp and ChestCurrencies.cpp; the item rolls and the deck in
// ChestContents.cpp.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "balance/types/EnumChestSlots.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/ItemStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/RunWide.h"

namespace Quenthal::GMCalculator {

class Chests : public Engine::Behaviour, public ::Engine::SceneSingleton<Chests, ::Engine::Registration::WhenFound> {
 public:
  // An upgrade cost divided by min gives the low end of a chest's amount, by
  // max the high end; a smaller divider means more currency.
  struct ValuesCurrencyDividers {
    float min = 0;
    float max = 0;
    bool operator==(const ValuesCurrencyDividers&) const = default;
  };
  struct ValuesItemData {
    int itemsCount = 0;
    float itemsQuantityModifier = 0;
    bool operator==(const ValuesItemData&) const = default;
  };
  // Percent chances (0 to 100) that the chest holds the currency.
  struct ValuesCurrencyChances {
    float gold = 0;
    float diamonds = 0;
    float skiptokens = 0;
    bool operator==(const ValuesCurrencyChances&) const = default;
  };
  // Percent chances of each rarity in a free rarity roll.
  struct ValuesRarityChances {
    float rareItem = 0;
    float epicItem = 0;
    float legendaryItem = 0;
    bool operator==(const ValuesRarityChances&) const = default;
  };
  // How many of the first items are of the rarity: Legendary slots come
  // first, then Epic, then Rare.
  struct ValuesRarityGuarantee {
    float rareItemGuarantee = 0;
    float epicItemGuarantee = 0;
    float legendaryItemGuarantee = 0;
    bool operator==(const ValuesRarityGuarantee&) const = default;
  };
  struct ValuesCurrenciesModifiers {
    float goldModifier = 0;
    float diamondModifier = 0;
    bool operator==(const ValuesCurrenciesModifiers&) const = default;
  };
  struct ValuesChestData {
    ValuesItemData itemData;
    ValuesCurrencyChances currencyChances;
    ValuesRarityChances rarityChances;
    ValuesRarityGuarantee rarityGuarantee;
    ValuesCurrenciesModifiers currenciesModifiers;
    // Percent chance of skins, and how many; the balance document never
    // changes these two.
    float chanceForSkin = 0;
    int skinsInChest = 0;
    bool operator==(const ValuesChestData&) const = default;
  };

  static Chests* Instance();

  // The built-in tables; an empty deck and zero counters.
  Chests();

  // Loads the deck.
  void Start() override;

  std::map<EnumCurrencyType, ValuesCurrencyDividers> currencyDividers;  // Gold and Diamonds
  std::map<EnumChestType, ValuesChestData> chestsData;                  // Regular to ClassShinobi
  // The reward story level from which a rarity may drop.
  std::map<EnumItemRarity, int> itemsRarityUnlocks;
  // The deck: class * 4 + type entries, drawn from the end. Missing after a
  // saved text that is not a JSON array, until the next roll creates it.
  std::optional<std::vector<int>> groupOfItems = std::vector<int>{};
  int legenderyCount = 0;
  int epicCount = 0;

  // Developer switches of the debug menu: every rarity roll gives Legendary;
  // every skin roll gives 50 skins.
  static inline bool forceLegendaryItemsOnly = false;
  static inline bool forceGuaranteedSkinOnly = false;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{forceLegendaryItemsOnly, forceGuaranteedSkinOnly};

  // The live records. A currency other than Gold and Diamonds, or chest
  // type Count, has none: it logs an error and answers a record of zeros.
  ValuesCurrencyDividers& GetCurrencyDividers(EnumCurrencyType currencyType);
  ValuesChestData& GetChestData(EnumChestType chestType);
  ValuesItemData& GetChesItemData(EnumChestType chestType);

  // --- items and the deck ---
  // The chest's items, sorted by rarity, lowest first; saves the deck when
  // entries are left.
  std::vector<ItemStats> GetItemsInChest(EnumChestType chestType, int arenaLevel);
  ItemStats GetItemInChest(EnumChestType chestType, int id, int arenaLevel);
  EnumItemRarity GetItemRarity(EnumChestType chestType, int id);
  // Same rarity, type and class.
  static bool ContainsItem(const std::vector<ItemStats>& items, const ItemStats& item);
  EnumClass GetRandomClassId();
  static EnumClass GetClass(int classAndType);
  static EnumItemType GetType(int classAndType);
  bool CheckClassInUse(EnumClass enumClass);
  EnumClass GetClassInUseInSameType(EnumClass enumClass);
  void LoadGroupOfItems();
  void ResetItemsGroup();
  void SaveGroupOfItems();
  ItemStats GetItemStats(EnumItemRarity itemRarity, EnumItemType itemType, int itemClass, int forcedLevel);
  std::map<EnumChestSlots, ItemStats> GetTestItems(int count, bool isFromGame);
  // Displayed chances, not the rule of the roll.
  float GetChestRarityChances(EnumChestType chestType, EnumItemRarity itemRarity, bool forUI);
  int GetItemRarityProbability(EnumChestType chestType, EnumItemRarity rarity);
  float GetChestRarityGuarantee(EnumChestType chestType, EnumItemRarity itemRarity);

  // --- currencies and extras ---
  // Percent chance; with isHardcoreMode times the currency's remote factor.
  float GetChestCurrencyChances(EnumChestType chestType, EnumCurrencyType currencyType, bool isHardcoreMode);
  int GetGold(int playerLevel, EnumChestType chestType);
  int GetDiamonds(int playerLevel, EnumChestType chestType);
  int GetSkipTokens(int playerLevel, EnumChestType chestType);
  int GetSkinCountInChest(EnumChestType chestType);
  // 0 or 1 item resource.
  int GetResourcesInChest(EnumChestType chestType, bool purchased);
  int GetBooksInChest(EnumChestType chestType, bool purchased);
  // Books by the survival tower's current floor.
  int GetBookQuantity();

  // --- previews: expected amounts, nothing drawn ---
  int GetGoldProbability(int playerLevel, EnumChestType chestType);
  int GetDiamondsProbability(int playerLevel, EnumChestType chestType);
  int GetCardsProbability(EnumChestType chestType, int arenaLevel);

  // Saved keys.
  static constexpr const char* GroupOfItemsKey = "ChestsGroupOfItems";
  static constexpr const char* LastTimeLegendaryKey = "LastTimeLegendaryInChest";
  static constexpr const char* ChestOpenedKey = "ChestOpened";
  static constexpr const char* FirstSkinKey = "FirstSkinInt";

  // Remote values of the currencies and extras: config/tuning/ChestsTunables.h.
  // The displayed gold's own cap, whatever the roll's cap allows.
  static constexpr int PreviewGoldCap = 9000;

  // Books by survival-tower floor: floors from `fromFloor` give `books`.
  struct BookStep {
    int fromFloor;
    int books;
  };
  static constexpr BookStep BookQuantities[] = {
      {0, 1}, {5, 3}, {15, 5}, {25, 10}, {50, 15}, {75, 20}, {100, 25}, {200, 35}, {300, 50},
  };

 private:
  // What the getters answer for a key without a record.
  ValuesCurrencyDividers missingDividers_;
  ValuesChestData missingChestData_;
};

}  // namespace Quenthal::GMCalculator
