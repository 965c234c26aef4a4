#pragma once
// What the rules read of the central game state above them: the player's
// progress, the clan's gold factor, the wallet and the inventory. The game
// state sets itself as the current source while it lives (through
// CurrentSource); with none the rules answer as for no progress, no clan and
// an empty wallet. Main thread.

#include <cstdint>
#include <memory>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"

namespace Quenthal {

class JsonEntity_Item;

class ICentralState {
 public:
  virtual ~ICentralState() = default;
  virtual int32_t CurrentArenaLevel() const = 0;
  virtual int32_t GetCurrentTier() const = 0;
  virtual float Clan_IncreaseGoldGained() const = 0;
  virtual int32_t GoldInTutorialChests() const = 0;
  virtual float Gold() const = 0;
  virtual int64_t IngotsBalance() const = 0;
  virtual std::shared_ptr<JsonEntity_Item> GetEntityFromInventory(EnumItemRarity rarity, EnumItemType type,
                                                                  EnumClass enumClass) const = 0;
};

}  // namespace Quenthal
