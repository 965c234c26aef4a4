#pragma once
// The coins of betting: balances in the core store service, and the pot of
// the match in progress (both players' stakes after tax), in memory only.
// The first bet of a run is free. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/RunWide.h"

namespace OPLUX::Betting {

class CoinsManager {
 public:
  // The store's balance of the betting currency; 0 without a store.
  static int64_t coins();
  static void SetCoins(int64_t value);
  static int64_t secondaryCoins();
  static void SetSecondaryCoins(int64_t value);
  static std::string coinsName();
  static std::string secondaryCoinsName();
  static void AddCoins(int32_t amount);
  static void TakeCoins(int32_t amount);
  static void AddSecondaryCoins(int32_t amount);

  // Takes the stake (none for a free bet) and makes the pot of both.
  static void BetMoney(int32_t amount, float tax);
  // The pot, with the currency boost, goes to the player.
  static void WinBetMoney(const std::string& opponentId);
  // The bet safety's share of the player's half comes back.
  static void LoseBetMoney();
  // The player's half comes back.
  static void TakeBackPlayersBet();

  static void MakeFreeBet() { isBetFree = true; }
  static void CancelFreeBet() { isBetFree = false; }
  static bool IsBetFree() { return isBetFree; }

  static inline int32_t stakedMoney = 0;
  static inline bool isBetFree = true;

  static inline ::Engine::RunWide runWide_{stakedMoney, isBetFree};
};

}  // namespace OPLUX::Betting
