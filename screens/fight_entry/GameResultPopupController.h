#pragma once
// The fight result screen's controller. For now the set-up records where the
// result is shown from and how the fight ended, and titles the screen with
// victory or defeat; its go-to-shop and go-to-PvP actions return to the hub
// with the screen the hub opens next. Main thread.

#include <cstdint>

#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/GameResultPopupTweens.h"

namespace Quenthal {

// Where the result screen is shown from; the popup manager declares it opaquely.
enum class EnumGameResultLocation : int32_t {
  Tutorial = 0,
  ArenaBattle = 1,
  QuickMatch = 2,
  RaidBoss = 3,
  SpecialEvent = 4,
  RealTimePvPFriendly = 5,
  WorldBoss = 6,
  SurvivalTower = 7,
  ClanWars = 8,
};

class GameResultPopupController final : public ScreenController<GameResultPopupTweens> {
 public:
  using PopupLocation = ::Quenthal::EnumGameResultLocation;

  void Setup(PopupLocation location, bool won, bool showCutscene);

  // Return to the hub and have its next pass open the shop, or the PvP
  // screen, through the device flags "ForceOpenShop" and "ForceOpenPvp".
  void GoToShop();
  void GoToPvp();

  PopupLocation popupLocation = PopupLocation::ArenaBattle;
  bool isWon = false;
  bool showCutscene = false;
};

}  // namespace Quenthal
