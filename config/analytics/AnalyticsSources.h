#pragma once
// What the analytics read of the shop, the VIP state, the chests, the fight
// scene and the tutorial above them. Each of those managers sets itself as the current source while it
// lives (balance/utils/CurrentSource.h); with none the attributes fall back
// as they do without that manager. Main thread.

#include <cstdint>

namespace Quenthal {

// How much the player has spent, and the spender tier it gives.
class IShopSpending {
 public:
  virtual int32_t SpenderValue() const = 0;
  virtual int32_t SpenderLevel() const = 0;

 protected:
  ~IShopSpending() = default;
};

// The player's VIP points and level.
class IVipStanding {
 public:
  virtual int32_t VipPoints() const = 0;
  virtual int32_t VipLevel() const = 0;

 protected:
  ~IVipStanding() = default;
};

// The chests' boost token pool.
class IChestTokens {
 public:
  virtual int32_t ChestTokensBoost() const = 0;

 protected:
  ~IChestTokens() = default;
};

// The fight scene's current opponent.
class IFightOpponent {
 public:
  virtual bool OpponentIsBoss() const = 0;

 protected:
  ~IFightOpponent() = default;
};

// The tutorial's scripted fights the fight events tell apart: the entry
// fight, and the third fight of the fight-and-inventory track.
class ITutorialFights {
 public:
  virtual bool IsEntryFight() const = 0;
  virtual bool IsThirdFight() const = 0;

 protected:
  ~ITutorialFights() = default;
};

}  // namespace Quenthal
