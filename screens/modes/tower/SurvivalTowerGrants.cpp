/*
 * Connects the survival tower manager and the fight result code to the functions that do their
 * work. The tower's own entries lead outward, to the wallet, the stored chest and the chest popup.
 * The fight result's entries lead to the tower manager, for the best floor, the current floor, a
 * passed floor and the gold of a floor not passed. RegisterSurvivalTowerGrants has to run before
 * those calls can reach the functions here.
 */
#include "screens/modes/tower/SurvivalTowerGrants.h"

#include <cstdint>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "combat/fight/FightResultNeighbours.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using Tower = SurvivalTowerManager;
using N = FightResultNeighbours;

void GrantCurrency(EnumCurrencyType currency, int32_t amount, const std::string& source) {
  SharedManager* wallet = SharedManager::Instance();
  // Without a wallet the grant is dropped, and so is a currency other than the three below.
  if (!wallet) return;
  switch (currency) {
    case EnumCurrencyType::Gold: wallet->SetGold(wallet->Gold() + static_cast<float>(amount), source, true); break;
    // Widening to 64 bits before the addition keeps a large balance plus the amount from
    // overflowing 32 bits.
    case EnumCurrencyType::Diamonds: wallet->SetDiamonds(int64_t{wallet->Diamonds()} + amount, source, true); break;
    case EnumCurrencyType::Ingots: wallet->SetIngots(wallet->ingots() + amount, source, true); break;
    default: break;
  }
}

void ShowChestOpen(EnumChestType chest) {
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowChestOpen(chest, {}, {}, false, false, false, 0, false);
}

}  // namespace

void RegisterSurvivalTowerGrants() {
  // The entries are static locals, so they are built on the first call, last until the program
  // ends, and are not built again by a second call.
  static const NeighbourEntry<void(EnumCurrencyType, int32_t, const std::string&)> currency{Tower::GrantCurrency,
                                                                                            &GrantCurrency};
  static const NeighbourEntry<void(EnumChestType)> chest{
      Tower::SetChestFromSurvival,
      [](EnumChestType type) { SharedManager::SetchestFromSurvival(static_cast<int32_t>(type)); }};
  static const NeighbourEntry<void(EnumChestType)> chestOpen{Tower::ShowChestOpen, &ShowChestOpen};

  // The manager is found or made at each call, so these always answer.
  static const NeighbourEntry<int32_t()> best{N::SurvivalTowerFloorBest, [] { return Tower::Instance()->floorBest(); }};
  static const NeighbourEntry<void(int32_t)> setBest{N::SetSurvivalTowerFloorBest,
                                                     [](int32_t value) { Tower::Instance()->SetfloorBest(value); }};
  static const NeighbourEntry<int32_t()> floor{N::SurvivalTowerCurrentFloor,
                                               [] { return Tower::Instance()->currentFloor(); }};
  static const NeighbourEntry<void()> pass{N::SurvivalTowerFloorPass, [] { Tower::Instance()->OnFloorPass(); }};
  static const NeighbourEntry<float()> goldNotPassed{
      N::SurvivalTowerGoldNotPassed,
      [] { return static_cast<float>(Tower::Instance()->GetGoldFromCurrentFloorNotPassed()); }};
}

}  // namespace Quenthal
