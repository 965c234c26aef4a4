#pragma once
// The shop's six daily direct deals, sold for gold or diamonds: slot 1 a
// common item, 2 rare, 3 epic, 4 a legendary item or skin shards (only on a
// legendary day, when slot 1 is off), 5 resources, 6 enchantment tomes. A
// set is rolled at every server-day change and paid refresh, and saved in
// the cloud save, one JSON object per slot under "directDealSlot1" ..
// "directDealSlot6" (members named after the fields, enums as numbers).
//
// Rules it keeps:
//   - nothing is rolled before the fight-and-inventory tutorial is over;
//   - a load with saved slots never rolls: only the day change does;
//   - exactly three of slots 1 to 4 are on sale; slots 5 and 6 follow the
//     potions' and enchantments' unlock levels;
//   - an item deal never grants fewer than one part, also when its amount is
//     refreshed to the player's level.
// Instance is set when created and cleared when destroyed. Main thread.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "screens/shop/ShopSavedNumber.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

class DirectDealsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<DirectDealsManager> {
 public:
  static DirectDealsManager* instance() { return Instance(); }

  enum class DirectDealCostType : int32_t { Gold = 0, Diamonds = 1 };
  enum class DirectDealType : int32_t { Skin = 0, Item = 1, Resources = 2, Books = 3 };

  struct DirectDeal {
    int32_t cost = 14000;
    DirectDealCostType costType = DirectDealCostType::Gold;
    DirectDealType directDealType = DirectDealType::Skin;
    int32_t amount = 0;
    EnumClass skinClass{};
    EnumSkeleton skinType{};
    EnumClass itemClass{};
    EnumItemType itemType{};
    EnumItemRarity itemRarity{};
    bool purchased = false;
    bool available = false;
    ItemResourceType resourceType{};
    EnchantmentType bookType{};

    std::string ToJson() const;
    // None for "null" or a text that is no deal object.
    static std::optional<DirectDeal> FromJson(const std::string& text);
    bool operator==(const DirectDeal&) const = default;
  };

  // "_GAME_DIRECT_DEALS_PARAMS"; a member the document lacks keeps the value
  // a fresh record holds.
  struct DirectDealParams {
    int32_t chanceForLegendary = 30;
    float itemsQuantityCommonModifier = 3;
    float itemsQuantityRareModifier = 3;
    float itemsQuantityEpicModifier = 2;
    float itemsQuantityLegendaryModifier = 2;
    int32_t priceInGoldChanceCommon = 100;
    int32_t priceInGoldChanceRare = 100;
    int32_t priceInGoldChanceEpic = 50;
    int32_t priceInGoldChanceLegendary = 0;
    int32_t priceInGoldSlotCommon = 500;
    int32_t priceInDiamondSlotCommon = 25;
    int32_t priceInGoldSlotRare = 2100;
    int32_t priceInDiamondSlotRare = 100;
    int32_t priceInGoldSlotEpic = 4200;
    int32_t priceInDiamondSlotEpic = 200;
    int32_t priceInGoldSlotLegendary = 14000;
    int32_t priceInDiamondSlotLegendary = 500;
    int32_t skinChance = 30;
    int32_t skinCostInDiamonds = 150;
    int32_t skinAmount = 2;
    int32_t priceInDiamondSlotResource = 500;
    int32_t priceInDiamondSlotBook = 500;
    int32_t resourceAmount = 4;
    int32_t booksAmount = 4;

    static DirectDealParams FromJson(const std::string& text);
  };

  static constexpr int32_t kSlots = 6;
  static std::string SlotKey(int32_t slot) { return "directDealSlot" + std::to_string(slot); }

  // None: no deal in that slot (nothing rolled, or the saved text was null).
  std::optional<DirectDeal> directDealSlot1, directDealSlot2, directDealSlot3, directDealSlot4, directDealSlot5,
      directDealSlot6;
  // Slot 1 to 6; null outside.
  std::optional<DirectDeal>* Slot(int32_t slot);
  DirectDealParams directDealParams;

  // A set of deals exists.
  bool directDealsAreSet = false;
  // New deals were made; the hub announces them with a toast.
  bool showDirectDealToast = false;
  // The hub's shop button shows its new-deals mark; set for the rest of the run.
  bool newDirectDeals = false;

  // Refreshes of the deals left today, as the cloud save holds them.
  ShopSavedNumber<int32_t, ShopStore::Cloud> resetsAvailable{"resetsAvailableDirectDeals", 0};

  // Reads the parameters and today's deals, rolling a set when none is saved.
  void LoadDirectDeals();
  // Rolls a new set, saves it and the game.
  void SetNewDirectDeals();
  // The roll alone: the six slots drawn and priced, nothing saved.
  void RollDirectDeals();
  void SaveDirectDeals();
  // The unbought item deals' amounts at the player's level now; not saved.
  void RefreshDirectDealsAmounts();

  // Shards of a skin deal: k, or the fewer still needed to unlock the skin.
  static int32_t SkinDealAmount(int32_t needed, int32_t owned, int32_t k) { return std::min(k, needed - owned); }
  // The amount of a resources deal of that type.
  static int32_t ResourceAmount(ItemResourceType type, int32_t resourceAmount, float basicModifier);
  // "slot N: kind amount price" for each slot, or "none".
  std::string Describe() const;

 private:
  // Slots 1 to 4: an item of the slot's rarity and its amount at level L.
  void SetItemDeal(DirectDeal& deal, int32_t slot, int32_t level) const;
  // Slot 4's skin shards; false when none can be sold.
  bool SetSkinDeal(DirectDeal& deal) const;
  int32_t ItemAmount(int32_t slot, int32_t level) const;
  void Price(DirectDeal& deal, int32_t slot) const;

  NeighbourEntry<void()> loadDirectDealsEntry_{SharedManagerNeighbours::LoadDirectDeals, [this] { LoadDirectDeals(); }};
};

}  // namespace Quenthal
