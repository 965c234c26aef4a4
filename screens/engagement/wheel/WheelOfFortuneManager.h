#pragma once
// The wheel of fortune's logic: two wheels of eight reward slots (the
// standard wheel, spun with diamond tokens and one free spin a day, and the
// premium wheel, spun with ruby tokens), built afresh each day from their
// tuning and the story reward level, kept in the save as one JSON object a
// slot; the two token balances and the free spin; the weighted draw and the
// grant of a drawn slot times the bet.
//
// Rules it keeps:
//   - one plain object, made on the first call of instance(); while it lives
//     it answers the game state's set-up (LoadWheelOfFortune) and day change
//     (OnDayChange);
//   - the slots change only through SetNewWheels, never by a spin;
//   - tokens and the free spin are read from the save at every access; the
//     slots are read at set-up and kept until new wheels are built;
//     currentBetMultiplier lives in memory only;
//   - a tuning or chance list too short or unreadable is its built-in list
//     whole, a stored slot that is no slot rebuilds both wheels, an item with
//     no inventory record grants nothing: each with one error line.
// Main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/save/SavedRange.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "config/NeighbourSlot.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class WheelOfFortuneManager {
 public:
  enum class RewardType : int32_t { Item = 0, Resources = 1, Currency = 2, Books = 3 };

  // One reward slot; fields a kind does not use stay 0.
  struct Slot {
    int32_t id = 0;
    float slotChance = 5.0f;
    RewardType type = RewardType::Item;
    int64_t amount = 0;
    EnumItemRarity itemRarity = static_cast<EnumItemRarity>(0);
    EnumItemType itemType = static_cast<EnumItemType>(0);
    EnumClass itemClass = static_cast<EnumClass>(0);
    ItemResourceType resourceType = static_cast<ItemResourceType>(0);
    EnchantmentType bookType = EnchantmentType::None;
    EnumCurrencyType currencyType = static_cast<EnumCurrencyType>(0);

    bool operator==(const Slot&) const = default;

    // The stored form: one compact object with the ten keys in field order,
    // enumerations as integers, the chance in plain decimals.
    std::string ToJson() const;
    // The record a stored text holds; none when the text is no JSON object.
    // Keys it lacks keep their start values.
    static std::optional<Slot> FromJson(std::string_view text);
    // Whether the slot is one the wheel's rules build and grant: a known
    // kind, an amount from 0 to AmountRange's end, and a currency, tome,
    // resource or item the grant knows. A stored slot outside them is a
    // damaged or hand-edited save.
    bool WithinRules() const;
  };
  // What a slot may hold: far enough from the end that the bet's product
  // stays an int64 without saturating for any bet the wheel offers.
  static constexpr SavedRange<int64_t> AmountRange{0, 1'000'000'000};
  // A slot's amount times the bet, from 0 to the int32 end.
  static int64_t Payout(const Slot& slot, int64_t bet);

  // One wheel's tuning, filled by position from its comma list.
  struct WheelOfFortuneParams {
    float itemsAmountModifierCommon = 1;
    float itemsAmountModifierRare = 1;
    float itemsAmountModifierEpic = 1;
    float itemsAmountModifierLegendary = 1;
    float goldModifier = 1;
    float resourceModifierBase = 1;
    float resourceModifierWing = 1;
    float bookModifier = 1;
    int32_t ticketAmountSurvival = 1;
    int32_t ticketAmountColosseum = 1;
    int32_t ticketAmountSpecialEvent = 1;
    int32_t tokenAmount = 1;
    int32_t skillPointsAmount = 1;
    int32_t vipPointsAmount = 1;
    float itemsAmountModifierLegendary2 = 1;
    int32_t diamondsAmount = 1;
    int32_t skipTokensAmount = 1;

    static constexpr size_t Positions = 17;
    // Position 14 is diamondsAmount, 15 itemsAmountModifierLegendary2 and 16
    // skipTokensAmount; whole-number fields take the value truncated.
    static WheelOfFortuneParams FromList(const std::vector<float>& values);
  };

  using Wheel = std::array<Slot, 8>;

  static constexpr const char* DiamondTokensKey = "diamondTokens";
  static constexpr const char* RubyTokensKey = "rubyTokens";
  static constexpr const char* FreeDiamondSpinKey = "freeDiamondSpin";
  static constexpr const char* RewardSource = "WheelOfFortune";

  // The one manager, made on first use (empty wheels, bet 1).
  static WheelOfFortuneManager* instance();

  WheelOfFortuneManager() = default;
  WheelOfFortuneManager(const WheelOfFortuneManager&) = delete;
  WheelOfFortuneManager& operator=(const WheelOfFortuneManager&) = delete;

  // Saved balances: "diamondTokens" and "rubyTokens" (0 while missing),
  // "freeDiamondSpin" (1 while missing).
  int32_t diamondTokens() const;
  void SetdiamondTokens(int32_t tokens);
  int32_t rubyTokens() const;
  void SetrubyTokens(int32_t tokens);
  int32_t freeDiamondSpin() const;
  void SetfreeDiamondSpin(int32_t spins);

  // The slot chances, read from the remote list while fewer than 8 are kept.
  const std::vector<float>& slotChancesDiamond();
  const std::vector<float>& slotChancesRuby();

  // Reads the tuning, then the stored wheels, or builds and saves new ones
  // when the save has none.
  void LoadWheelOfFortune();
  // The day's free spin (back to 1) and new wheels.
  void OnDayChange();
  // Builds the standard wheel, then the premium one, then saves both.
  void SetNewWheels();
  void SetNewWheelDiamond();
  void SetNewWheelRuby();
  // Writes "slotsDiamond0".."slotsDiamond7" and "slotsRuby0".."slotsRuby7".
  void SaveWheels();

  // The weighted draw: slots 0, 1, 2, 3, 5, 6, 7 in turn take their chance;
  // slot 4 takes what they leave.
  int32_t GetSlotIdDiamond();
  int32_t GetSlotIdRuby();
  // Draws, grants the slot's amount times the bet, saves, and returns the slot.
  int32_t DrawDesignatedSlotDiamond();
  int32_t DrawDesignatedSlotRuby();
  // Whether the place's own rule (the standard wheel's, or the premium
  // one's) can build the slot today: one of the kinds and currencies it
  // chooses between, an amount from 1 to the most it gives at the hero's
  // level (0 only where it gives 0), and the tuning's chance for the place.
  bool FitsPlace(const Slot& slot, bool premium, size_t place);

  WheelOfFortuneParams diamondWheelParams;
  WheelOfFortuneParams rubyWheelParams;
  Wheel slotsDiamond{};
  Wheel slotsRuby{};
  // The factor on a spin's token cost and reward; set by the wheel view.
  int64_t currentBetMultiplier = 1;

 private:
  static int32_t WeightedDraw(const Wheel& wheel);
  int32_t DrawAndGrant(const Wheel& wheel, std::string_view name);
  // False when the kind is one the wheel does not grant, or the item has no
  // inventory record: nothing is then granted nor saved.
  bool Grant(const Slot& slot, int64_t amount);
  // Both wheels from the save; false when a stored slot is no slot. A slot
  // outside the rules is built anew by its wheel's rule for that place.
  bool ReadWheels();
  void RebuildSlotsOutsideRules(Wheel& wheel, bool premium, void (WheelOfFortuneManager::*build)(),
                                const char* name);

  std::vector<float> slotChancesDiamond_;
  std::vector<float> slotChancesRuby_;

  NeighbourEntry<void()> loadWheelOfFortuneEntry_{SharedManagerNeighbours::LoadWheelOfFortune,
                                                  [this] { LoadWheelOfFortune(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::WheelOfFortuneOnDayChange,
                                         [this] { OnDayChange(); }};
};

}  // namespace Quenthal
