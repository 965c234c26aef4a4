#pragma once
// The item part of the game-mechanics calculator. A component of the
// calculator object, reached through Instance; its rows come from
// BalanceTables. So far it answers when items unlock.

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal::GMCalculator {

class Items : public Engine::Behaviour {
 public:
  static Items* Instance();

  // The highest passed story level from which items of the class, slot and
  // rarity are available; the class picks one of the row's three class
  // groups. 0 for a slot outside 0 to 3 or a class outside 0 to 7.
  int GetUnlockLevel(EnumClass enumClass, EnumItemType itemType, EnumItemRarity rarity) const;

 private:
  static inline Engine::Handle<Items> instance_;
};

}  // namespace Quenthal::GMCalculator
